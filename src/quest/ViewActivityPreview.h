// The list of current activities (window 203): one entry per stored activity that is not in
// the phase None, rebuilt on every show; and the entry with its texts, score sliders and
// countdown, which moves on to the next phase by itself.
#pragma once

#include <memory>
#include <vector>

#include "quest/ActivityCountdown.h"
#include "quest/ActivityRules.h"
#include "ui/PopupPanel.h"

namespace activity {
class ActivityInfo;
}
namespace widgets {
class UIGrid;
class UILabel;
class UISlider;
}  // namespace widgets

class ViewActivityPreview : public PopupPanel {
 public:
  ViewActivityPreview() = default;
  ViewActivityPreview(const ViewActivityPreview& other) : PopupPanel(other) {}

  static void Show();
  static void CloseView();
  // The phase of the activity now, on the server's clock.
  static ActivityEnum GetOpenType(const activity::ActivityInfo& info);

  engine::Ref<widgets::UIGrid> m_grid;            // "ScrollView/Grid"
  engine::Ref<engine::Transform> m_itemTemplate;  // "ScrollView/Grid/Item"
  std::vector<engine::Ref<engine::Transform>> m_itemList;

 protected:
  void Awake() override;
  void OnEnable() override;
};

class ActivityItem : public engine::Behaviour {
 public:
  ActivityItem() = default;
  ActivityItem(const ActivityItem& other) : engine::Behaviour(other) {}

  // The entry's activity; none logs "ActivityInfo is null !" and leaves the entry blank.
  void Init(std::shared_ptr<activity::ActivityInfo> info);
  // Phase, texts, sliders and countdown anew.
  void Refresh();
  void OnItemClick(engine::GameObject& go);
  // The countdown step of the two running phases.
  void Notice();
  void Opening();

  std::shared_ptr<activity::ActivityInfo> m_info;
  ActivityEnum m_openType = ActivityEnum::None;
  ActivityCountdown m_countdown;
  engine::Ref<widgets::UILabel> m_name, m_des, m_nextStage, m_time, m_timeTitle;
  engine::Ref<widgets::UISlider> m_slider, m_sliderStage;
  engine::Ref<engine::GameObject> m_tips;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void StepCountdown();
  void DrawTime();
};
