// The player's last VIP record; its push also sets the profile's VIP level and points.
#pragma once

#include <optional>

namespace response {
class UserVipInfo;
}

class UserVipInfoManager {
 public:
  UserVipInfoManager() = delete;

  // Push 10120: keeps the record, copies vipLevel and vipPoint into the profile and raises
  // UserProfileChange (through CUserProfile::UpdateData).
  static void OnRecvVipInfo(const response::UserVipInfo& info);

  static std::optional<response::UserVipInfo>& VipInfo();  // none before the first push
};
