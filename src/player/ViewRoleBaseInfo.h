// The player-info views of the HUD under the top-left anchor of the UI root: the full view and
// the compact bar shown while a one-at-a-time window is open. This holds what the UI root and
// the window registry use of them.
#pragma once

#include "platform/engine/GameObject.h"

class ViewRoleBaseInfo : public engine::Behaviour {};

class ViewRoleBaseInfoSmall : public engine::Behaviour {
 public:
  bool IsHideChat = false;  // the chat button is hidden
  bool showEnery = true;    // the energy display is shown
};
