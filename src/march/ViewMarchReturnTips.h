// The march tips window (window 89): the name, target and arrival countdown of one march, the
// map camera kept on that march's figure, and recall and speed-up for the player's own marches.
#pragma once

#include "net/proto/world.pb.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/PopupPanel.h"

class ViewMarchReturnTips : public PopupPanel {
 public:
  ViewMarchReturnTips() = default;
  ViewMarchReturnTips(const ViewMarchReturnTips& other) : PopupPanel(other) {}  // finds its own widgets

  // The march shown, set before the window opens.
  static world::MarchInfo& m_marchInfo();
  // Keeps the march and opens window 89 under the centre anchor (kept 5 s after it closes).
  static void ShowViewMarchReturnTips(const world::MarchInfo& marchInfo);

  // Name, target and the buttons the march offers; closes for a march that has arrived.
  void Refresh();
  // Recall with an item; either use closes the window.
  void BackOnClick();
  // Opens the speed-up window for the march's mirrored queue and closes; nothing without one.
  void UpSpeedOnClick();

  float intervalTime = -1.0f;                 // seconds to the next refresh of the arrival label
  engine::Ref<widgets::UILabel> _nameLabel;   // "NameLabel"
  engine::Ref<widgets::UILabel> _target;      // "Target"
  engine::Ref<widgets::UILabel> _arriveTime;  // "ArriveTime"
  engine::Ref<engine::GameObject> _march;     // "March": recall and speed-up on the way out
  engine::Ref<engine::GameObject> _upSpeed;   // "UpSpeed": speed-up on the way home

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void CloseTips();
};
