#include "player/CUserProfile.h"

#include "core/ClientContext.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"

namespace {
struct UserProfileState {
  response::UserProfile profile;
  engine::Delegate<void()> profileChange;
};
}  // namespace

response::UserProfile& CUserProfile::m_userProfile() {
  return ClientState<UserProfileState>().profile;
}

engine::Delegate<void()>& CUserProfile::UserProfileChange() {
  return ClientState<UserProfileState>().profileChange;
}

std::string CUserProfile::UserName() {
  return m_userProfile().name();
}

int CUserProfile::UserNationFlag() {
  return m_userProfile().nationalflag();
}

void CUserProfile::LoginReceive(const response::LoginResponse& reply) {
  if (!reply.has_profile()) return;
  engine::Debug::Log("zombieAtkEndTime:" + std::to_string(reply.profile().zombieatkendtime()));
  UpdateData(reply.profile());
}

void CUserProfile::UpdateData(const response::UserProfile& profile) {
  m_userProfile() = profile;
  UserProfileChange().Invoke();
}
