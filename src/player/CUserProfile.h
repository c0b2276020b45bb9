// The player's profile (name, VIP, alliance id, flag, zombie-attack end) as the server last
// reported it, and the rename and the name checks.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Delegate.h"

namespace response {
class LoginResponse;
class UserProfile;
}  // namespace response

class CUserProfile {
 public:
  CUserProfile() = delete;

  // The answer of a name check: valid, else the reason ("repeat").
  using NameCheck = std::function<void(bool valid, const std::string& reason)>;

  // Login reply: when it has a profile, logs its zombieAtkEndTime and takes it (UpdateData).
  static void LoginReceive(const response::LoginResponse& reply);
  // Replaces the profile, then raises UserProfileChange.
  static void UpdateData(const response::UserProfile& profile);
  // Push 10170: takes only the record's zombieAtkEndTime, then ZombieAtkEndTimeChange.
  static void OnReceiveUserProfile_zombieAtkEndTime(const response::UserProfile& profile);
  static std::string UserName();
  static int UserNationFlag();

  // Command 501 with one rename item; the reply's name becomes the profile's (UserProfileChange)
  // and the item's use is logged.
  static void SendChangeName(int itemId, const std::string& name, bool isImmediately);
  // Command 502: valid when the reply returns the very name sent (not empty).
  static void SendUserNameRepeat(const std::string& name, NameCheck callback);
  // Command 302 (a name) or 303 (a short name, isSuoxie): valid when the reply's statusCode is 0.
  static void SendAlianceNameRepeat(const std::string& name, NameCheck callback, bool isSuoxie);

  static response::UserProfile& m_userProfile();              // the profile; empty before the first
  static engine::Delegate<void()>& UserProfileChange();       // after the profile, name or VIP changed
  static engine::Delegate<void()>& ZombieAtkEndTimeChange();  // after the zombie-attack end changed
};
