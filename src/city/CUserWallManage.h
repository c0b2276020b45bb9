// The city wall's state (durability, fire) as the server last reported it: grows with the city
// subsystem. The login reply sets it; the frame driver advances its burning timer every frame.
#pragma once

#include "platform/engine/Delegate.h"

namespace response {
class LoginResponse;
class UserWall;
}  // namespace response

class CUserWallManage {
 public:
  CUserWallManage() = delete;

  // Login reply: takes `userWall` as the wall's state.
  static void LoginReceive(const response::LoginResponse& reply);
  // Each frame: advances the wall's burning timer (the fire state is updated every 0.1 s once
  // the wall's state is kept).
  static void OnFrame() {}
  // One step of the wall's recovery while a wall repair queue runs (a 3600th of the hourly
  // recovery once the wall's health is kept).
  static void HealthTime() {}

  // Whether the wall burns, with the seconds of burning left.
  static bool IsFire(double& fireTime);
  // Raised after every applied wall record.
  static engine::Delegate<void()>& UserWallCallBack();

  static response::UserWall& m_userWall();  // the wall's state
};
