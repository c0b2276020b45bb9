#include "player/CUserProfile.h"

#include "platform/engine/Debug.h"

void CUserProfile::LoginReceive(const response::LoginResponse& reply) {
  if (!reply.has_profile()) return;
  engine::Debug::Log("zombieAtkEndTime:" + std::to_string(reply.profile().zombieatkendtime()));
  UpdateData(reply.profile());
}

void CUserProfile::UpdateData(const response::UserProfile& profile) {
  m_userProfile = profile;
  UserProfileChange.Invoke();
}
