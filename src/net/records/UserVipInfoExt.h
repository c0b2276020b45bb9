// The VIP record with the client-side members the VIP feature fills: the login-streak points
// worked out once and the rows of the VIP-experience table they came from.
#pragma once

#include <cstdint>
#include <memory>

#include "net/proto/response.pb.h"

class VipExpData;

namespace response {

struct ClientUserVipInfo {
  // VIP points of today's login streak: base_points + add_points x loginStreak of the streak's
  // row, at most the constant daily_vip_max; 0 without a row. Worked out once.
  int32_t StreakPoint();
  // The same for tomorrow (loginStreak + 1); daily_vip_max when the table has no such row.
  int32_t WillStreakPoint();

  UserVipInfo record;
  int32_t _vipStreakPoint = -1;                   // points of today's login streak; -1 until worked out
  int32_t _vipWillStreakPoint = -1;               // points of tomorrow's login streak; -1 until worked out
  std::shared_ptr<const VipExpData> _vipExpData;  // the row of loginStreak; absent until found
  std::shared_ptr<const VipExpData> _vipExpDataWill;  // the row of loginStreak + 1; absent until found
};

}  // namespace response
