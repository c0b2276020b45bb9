// The fold-out main option menu of the HUD, under the bottom-right anchor of the UI root. This
// holds what the UI root uses of it: the click-catching background shown when the menu is
// brought in front, and whether a feature window was opened from the menus.
#pragma once

#include "platform/engine/GameObject.h"

class ViewMainOptionMenu : public engine::Behaviour {
 public:
  // Activates or deactivates the background button (the child "BackGround", when there is one).
  void ShowBackGround(bool show);
  bool BackGroundShown() const { return m_backGroundShown; }

 private:
  bool m_backGroundShown = false;  // as last set
};

class ViewNotifyOptionMenu {
 public:
  ViewNotifyOptionMenu() = delete;
  // Set when a feature window was opened from one of the HUD menus.
  static bool& IsMenuOpen();
};
