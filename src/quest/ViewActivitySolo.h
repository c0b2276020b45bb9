// One activity's window (204): title and countdown, the score with the points to the next stage
// and the two sliders, a tile per category of the ways to earn score with their description
// panel, and the reward rows of every score stage; its buttons open the introduction and the
// ranking rewards of the same activity.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "quest/ActivityAwardRows.h"
#include "quest/ActivityCountdown.h"
#include "quest/ActivityRules.h"
#include "ui/PopupPanel.h"

namespace activity {
class ActivityInfo;
}
namespace widgets {
class UIGrid;
class UISlider;
}  // namespace widgets

class ViewActivitySolo : public PopupPanel {
 public:
  ViewActivitySolo() = default;
  ViewActivitySolo(const ViewActivitySolo& other) : PopupPanel(other) {}

  static void Show(const activity::ActivityInfo& activityInfo);
  static void CloseView();
  static std::shared_ptr<activity::ActivityInfo>& m_activityInfo();  // the activity shown

  // Builds the window anew for m_activityInfo.
  void Refresh();
  // Puts the text into the description panel and shows it.
  void ShowDescription(const std::string& text);
  void OnInfoClick(engine::GameObject& go);
  void OnAwardClick(engine::GameObject& go);

  ActivityEnum m_openType = ActivityEnum::None;
  ActivityCountdown m_countdown;
  engine::Ref<widgets::UISlider> m_slider, m_sliderStage;
  engine::Ref<widgets::UIGrid> m_typeGrid;
  engine::Ref<engine::Transform> m_typeTemplate;
  engine::Ref<engine::GameObject> m_descriptionPanel;
  std::vector<engine::Ref<engine::Transform>> m_typeItems;
  std::set<int> m_placedTypes;  // categories with a tile
  ActivityAwardRows m_awardRows;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void QuestTypeTiles(const activity::ActivityInfo& info);
  void StageRewards(int score, int rewardId);
  void DrawTime();
};

// A tile of one category of the ways to earn score.
class ActivityQuestTypeItem : public engine::Behaviour {
 public:
  ActivityQuestTypeItem() = default;
  ActivityQuestTypeItem(const ActivityQuestTypeItem& other) : engine::Behaviour(other) {}

  void SetQuestTypeData(int type, std::vector<int> questTypeList, std::function<void(std::string)> CallBack);
  // The names of every way of the category, in list order, one to a line.
  std::string Description() const;
  void OnBgClick(engine::GameObject& go);

  int m_type = 0;
  std::vector<int> m_questTypeList;
  std::function<void(std::string)> m_callBack;

 protected:
  void Awake() override;
  void OnEnable() override;
};
