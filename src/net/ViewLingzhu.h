// The lord account window (window id 196), opened by the role HUD's head button. This holds
// what the UI root uses of it: opening it, and restoring the HUD menu when it closes.
#pragma once

#include "ui/PopupPanel.h"

class ViewLingzhu : public PopupPanel {
 public:
  static engine::Ref<ViewLingzhu>& Instance();  // the window while it exists

  // Hides the HUD option menu and shows the window under the centre anchor (remove time 0).
  static engine::Ref<ViewLingzhu> ShowView();
  // Clears the menu mark, closes as every window does and shows the HUD option menu.
  void Close() override;

 protected:
  void Awake() override { Instance() = engine::Ref<ViewLingzhu>(this); }
};
