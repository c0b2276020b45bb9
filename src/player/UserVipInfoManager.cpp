/*
 * Replaces the kept VIP record on each push and carries its level and points into the user
 * profile.
 */
#include "player/UserVipInfoManager.h"

#include "core/ClientContext.h"
#include "net/proto/response.pb.h"
#include "player/CUserProfile.h"

namespace {
struct VipState {
  std::optional<response::ClientUserVipInfo> vipInfo;
};
}  // namespace

std::optional<response::ClientUserVipInfo>& UserVipInfoManager::VipInfo() {
  return ClientState<VipState>().vipInfo;
}

void UserVipInfoManager::OnRecvVipInfo(const response::UserVipInfo& info) {
  // Starts from a fresh value, so nothing worked out for the previous record survives.
  VipInfo() = response::ClientUserVipInfo{};
  VipInfo()->record = info;
  response::UserProfile& profile = CUserProfile::m_userProfile();
  profile.set_viplevel(info.viplevel());
  profile.set_vippoints(info.vippoint());
  CUserProfile::UpdateData(response::UserProfile(profile));
}
