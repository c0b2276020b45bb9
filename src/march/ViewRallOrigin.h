// The wait-time window that starts a rally (window 122): the target, a toggle per wait time (the
// toggle's object name is the wait in seconds) and the button that opens the send window for the
// rally with the chosen wait.
#pragma once

#include <functional>
#include <optional>

#include "march/ViewMarchTroops.h"
#include "net/proto/world.pb.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/PopupPanel.h"

class ViewRallOrigin : public PopupPanel {
 public:
  ViewRallOrigin() = default;
  ViewRallOrigin(const ViewRallOrigin& other) : PopupPanel(other) {}  // finds its own widgets

  // Window 122 (destroyed when closed) with the target and the send callback of the rally.
  static engine::Ref<ViewRallOrigin> ShowRallTimeChose(const world::PointInfo& target,
                                                       ViewMarchTroops::OnClickMarch callBack);
  // The wait of a toggle's object name; none when the name is no positive number.
  static std::optional<int> WaitOf(const std::string& name);

  // Without a readable wait time nothing is sent (logged); else the send window for the rally.
  void SureOnClick();

  world::PointInfo PointTarget;
  ViewMarchTroops::OnClickMarch MarchCallBack;
  int _timeRall = 0;
  engine::Ref<widgets::UILabel> m_labTarget;  // "Lab_Target"

 protected:
  void Awake() override;
  void Start() override;
};
