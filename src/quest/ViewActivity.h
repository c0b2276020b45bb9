// The home city's events button (window 202): shown from the citadel level "event_castle_min";
// a tap fetches the activities and opens their list.
#pragma once

#include "platform/engine/Delegate.h"
#include "ui/PopupPanel.h"

namespace widgets {
class UIButton;
}

class ViewActivity : public PopupPanel {
 public:
  ViewActivity() = default;
  ViewActivity(const ViewActivity& other) : PopupPanel(other) {}

  static void Show();
  static void CloseView();

  // Shows the button exactly when the highest citadel is at least m_castleMin.
  void RefreshButton();
  void RefreshButtonAt(int) { RefreshButton(); }  // a building changed
  void OnActivityClick(engine::GameObject& go);

  engine::Ref<engine::GameObject> m_activityBtn;  // "ActivityBtn"
  int m_castleMin = 0;                            // read once, at the first show

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::DelegateToken m_buildChange;
};
