// The reinforcement tips window (window 128): how much of a member's reinforcement room is taken,
// and the button that opens the send window for the reinforcement with the room left.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "march/ViewMarchTroops.h"
#include "net/proto/common.pb.h"
#include "net/proto/world.pb.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "ui/PopupPanel.h"

class ViewReinforceTips : public PopupPanel {
 public:
  ViewReinforceTips() = default;
  ViewReinforceTips(const ViewReinforceTips& other) : PopupPanel(other) {}  // finds its own widgets

  // Window 128 with the member, its room and the send callback of the reinforcement.
  static engine::Ref<ViewReinforceTips> ShowView(int64_t uid, const world::ReinforceInfo& info,
                                                 ViewMarchTroops::OnClickMarch callBack);
  static void CloseView();
  // The room left of the last shown member: the troop limit of a reinforcement (never below 0).
  static int64_t& ReinforceNum();

  // Shows and publishes the numbers of this showing.
  void Refresh();
  // Closes and opens the send window for the reinforcement at the member's city.
  void SureOnClick();

  int64_t _partnerUid = 0;
  int64_t _curNum = 0;
  int64_t _totalNum = 0;
  common::Position _position;
  ViewMarchTroops::OnClickMarch MarchCallBack;
  engine::Ref<widgets::UIButton> m_btnSure;     // "Btn_Sure"
  engine::Ref<widgets::UIProgressBar> m_bar;    // "Bar_Capacity"
  engine::Ref<widgets::UILabel> m_labCapacity;  // "Lab_Capacity"
  engine::Ref<widgets::UILabel> m_labTips;      // "Lab_Tips"

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }
};
