// The player's last VIP record; its push also sets the profile's VIP level and points.
#pragma once

#include <optional>

#include "net/records/UserVipInfoExt.h"

class UserVipInfoManager {
 public:
  UserVipInfoManager() = delete;

  // Push 10120: keeps the record, copies vipLevel and vipPoint into the profile and raises
  // UserProfileChange (through CUserProfile::UpdateData).
  static void OnRecvVipInfo(const response::UserVipInfo& info);

  // The last record with its streak points (worked out afresh for each push); none before the
  // first push.
  static std::optional<response::ClientUserVipInfo>& VipInfo();
};
