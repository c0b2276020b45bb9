// The head view over one building of the home city: a status icon (a building with work of its
// own that has nothing running, or one that needs care) and the building's name, shown while
// the player drags the city view. BuildInfoViewManage owns the views.
#pragma once

#include <array>
#include <string_view>

#include "city/BuildInfoViewManage.h"
#include "platform/engine/GameObject.h"

namespace widgets {
class UILabel;
class UISprite;
}  // namespace widgets

class CBuilding;
class UIFollowTarget;

class BuildInfoView : public engine::Behaviour {
 public:
  BuildInfoView() = default;
  BuildInfoView(const BuildInfoView& other) = default;

  // Shows the building: its icon, and the view follows the building's model when it has one.
  void SetBuilding(CBuilding* building);
  // Shows the view, then the icon the building's state asks for (or none), the running queues
  // asked of `running` (a fresh one asks the queue list).
  void ReSetIcon(const BuildInfoViewManage::RunningKinds& running = {});
  void Show(bool value);
  // The name label: shown with the description row's name when asked and the row exists.
  void ShowName(bool value);

  engine::Ref<engine::Transform> tr;
  engine::Ref<UIFollowTarget> uiFollowTarget;
  engine::Ref<widgets::UISprite> m_icon;
  engine::Ref<widgets::UILabel> m_buildName;
  CBuilding* m_cBuilding = nullptr;
  // The status icons' sprites by BuildTypeIcon's icon: one table for every view, so that a copy
  // of the view copies no names.
  static constexpr std::array<std::string_view, 3> iconArr{"img_tip_kongxian", "img_tip_suo",
                                                           "img_tip_yiyuan"};

 protected:
  void Awake() override;
  void RemapReferences(const engine::InstanceMap& map) override;
};
