// The player's city wall as the server last reported it: its health and the maximum the buffs
// allow, the fire that burns it, the local recovery while a wall repair queue runs, the five
// slots of defending heroes and the request that sets them. Every record from the server
// replaces the local one; the countdown and the recovery only move the display in between.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Delegate.h"

namespace common {
struct ClientUserHero;
}  // namespace common
namespace response {
class LoginResponse;
class UserWall;
}  // namespace response

class CUserWallManage {
 public:
  CUserWallManage() = delete;

  static constexpr float intervalTime = 0.1f;  // one step of the fire countdown, in seconds
  static constexpr int kDefendSlots = 5;       // hero1 ... hero5

  // The current record, the one object the manager keeps (local recovery writes its health);
  // null before the login reply brought one.
  static std::shared_ptr<const response::UserWall> UserWall();
  // Whether the wall burns; fireTime = the seconds of burning left.
  static bool IsFire(double& fireTime);
  // The record's health; 0 without a record.
  static int64_t GetWallHealth();
  // The flat HEALTH_BOOST buffs of the wall ("ArmyType" 8) times their percent factor, in single
  // precision, truncated toward zero. 0 means the buffs set no maximum.
  static int64_t GetWallMaxHealth();
  // The defending-hero slots open: the HERO_SLOTS buffs, computed as the maximum health is.
  static int64_t MaxDefendHero();
  // Slots among hero1 ... hero5 holding an id above 0; 0 without a record.
  static int HeroCount();

  // Keeps the record, restarts the fire countdown from its fire end, then UserWallCallBack.
  static void UpdateUserWall(const response::UserWall& record);
  // Login reply: its userWall, when it carries one.
  static void LoginReceive(const response::LoginResponse& reply);
  // Push 10025 and the reply to 243.
  static void OnReceiveUserWall(const response::UserWall& record);
  // Command 243 with the ids of the heroes in list order (null entries skipped), filled up with 0
  // to five ids; the reply is applied as a push.
  static void SendDefendHeroMessage(const std::vector<std::shared_ptr<common::ClientUserHero>>& heroes);

  // Each frame, after the queue tick: FireTime.
  static void OnFrame();
  // At most one 0.1 s step of the fire countdown per frame, once the frame's own countdown ran
  // out; the overshoot is dropped.
  static void FireTime();
  // One step of the recovery, from the queue tick while a wall repair queue runs: recover / 3600
  // more health, held between 0 and the maximum (no cap while the maximum is 0), then
  // UserWallHealthCallBack with the new health.
  static void HealthTime();

  static engine::Delegate<void()>& UserWallCallBack();                  // after every record
  static engine::Delegate<void(int health)>& UserWallHealthCallBack();  // after every recovery step
};
