// The player's profile (name, VIP, flag, zombie-attack end) as the server last reported it.
#pragma once

#include <string>

#include "platform/engine/Delegate.h"

namespace response {
class LoginResponse;
class UserProfile;
}  // namespace response

class CUserProfile {
 public:
  CUserProfile() = delete;

  // Login reply: when it has a profile, logs its zombieAtkEndTime and takes it (UpdateData).
  static void LoginReceive(const response::LoginResponse& reply);
  // Replaces the profile, then raises UserProfileChange.
  static void UpdateData(const response::UserProfile& profile);
  static std::string UserName();
  static int UserNationFlag();

  static response::UserProfile& m_userProfile();         // the profile; empty before the first
  static engine::Delegate<void()>& UserProfileChange();  // after the profile or the name changed
};
