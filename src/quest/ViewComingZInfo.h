// The floating marker over the home city's event zombie: it follows the zombie, counts the event
// down, points a hand while the observation tower can claim, and taps through to the zombie.
#pragma once

#include <functional>

#include "platform/engine/GameObject.h"

class UIFollowTarget;
namespace widgets {
class UIButton;
class UILabel;
}  // namespace widgets

class ViewComingZInfo : public engine::Behaviour {
 public:
  ViewComingZInfo() = default;
  ViewComingZInfo(const ViewComingZInfo& other) : engine::Behaviour(other) {}  // a copy starts bare

  // Makes a marker from its template and passes it to the callback (not called without one).
  static void ShowComingZUI(const std::function<void(const engine::Ref<ViewComingZInfo>&)>& callback);
  // The marker follows the node (when it has its follow component).
  void SetTarget(const engine::Ref<engine::Transform>& node);
  // The marker's button: runs Onclick when set.
  void OnBtnClick();

  engine::Ref<engine::GameObject> _GuideHand;  // child "GuideHand"
  engine::Ref<widgets::UILabel> _Timer;        // label "MonsterInfo/Timer"
  engine::Ref<UIFollowTarget> _follow;
  engine::Ref<widgets::UIButton> _button;  // "MonsterInfo": its click runs OnBtnClick
  std::function<void()> Onclick;

 protected:
  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  void FindParts();
};
