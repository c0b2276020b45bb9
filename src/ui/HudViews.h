// The HUD views of features that the UI root finds below its anchors and switches, as the UI
// root knows them: the login view, the player info, the compact player info and the march
// queue. Each feature's view derives from its base here, so the root names no feature.
#pragma once

#include "platform/engine/GameObject.h"
#include "ui/PopupPanel.h"

namespace world {
class UserMarchInfo;
}

// The login view under the root (ViewLogin); the root only shows and hides it.
class LoginHud : public PopupPanel {};

// The full player info under the top-left anchor (ViewRoleBaseInfo); the root only shows and
// hides it.
class RoleBaseInfoHud : public PopupPanel {};

// The compact player info under the top-left anchor (ViewRoleBaseInfoSmall), with what the root
// sets before it shows it.
class RoleBaseInfoSmallHud : public engine::Behaviour {
 public:
  bool IsHideChat = false;  // set with each showing; not read
  bool showEnery = true;    // the energy (or move power) and diamond groups may show
};

// The list of the player's marches under the top-left anchor (ViewMarchQue).
class MarchQueHud : public engine::Behaviour {
 public:
  // Sets the active state of the queue list.
  void Show(bool show) { gameObject().SetActive(show); }
  // Updates the list entry of a march.
  virtual void UpdateMarchQue(const world::UserMarchInfo& march) = 0;
};
