/*
 * Works out login-streak points for today and tomorrow from rows of the VIP-experience table. Both
 * methods find the row, compute the capped points and keep row and result in the struct. Once
 * kept, they are not recomputed when the streak in the record changes.
 */
#include "net/records/UserVipInfoExt.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "core/Global.h"
#include "data/ItemTables.h"
#include "data/TableTool.h"

namespace response {

namespace {

// base_points + add_points x streak, capped at the daily maximum. base_points is a text column:
// text that is no whole number counts as 0.
int32_t Points(const VipExpData& row, int64_t streak, int32_t dailyMax) {
  int64_t base = 0;
  const std::string& text = row.base_points;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), base);
  // Parsing stops at the first non-digit, so "12a" reads 12 without an error; only the end check
  // turns it into 0.
  if (error != std::errc() || end != text.data() + text.size()) base = 0;
  const int64_t points = base + static_cast<int64_t>(row.add_points) * streak;
  // The cap is applied in 64 bits before narrowing: base 10, add 5 and streak 3 make 25, which a
  // maximum of 20 cuts to 20.
  return static_cast<int32_t>(std::min<int64_t>(points, dailyMax));
}

std::shared_ptr<const VipExpData> Row(int64_t streak) {
  // Keeps the cast below from turning a streak such as 2147483648 into a different key.
  if (streak < std::numeric_limits<int>::min() || streak > std::numeric_limits<int>::max()) return nullptr;
  return TableTool<VipExpData>::GetTableDataRow(TableType::VipExpClientData, static_cast<int>(streak));
}

}  // namespace

int32_t ClientUserVipInfo::StreakPoint() {
  if (!_vipExpData) _vipExpData = Row(record.loginstreak());
  // A missing row is not remembered, so the next call looks it up again.
  if (!_vipExpData) return 0;
  if (_vipStreakPoint != -1) return _vipStreakPoint;
  _vipStreakPoint =
      Points(*_vipExpData, record.loginstreak(), Global::getIntConstantConfigParam("daily_vip_max"));
  return _vipStreakPoint;
}

int32_t ClientUserVipInfo::WillStreakPoint() {
  const int64_t tomorrow = static_cast<int64_t>(record.loginstreak()) + 1;
  if (!_vipExpDataWill) _vipExpDataWill = Row(tomorrow);
  const int32_t dailyMax = Global::getIntConstantConfigParam("daily_vip_max");
  if (!_vipExpDataWill) return dailyMax;
  if (_vipWillStreakPoint != -1) return _vipWillStreakPoint;
  _vipWillStreakPoint = Points(*_vipExpDataWill, tomorrow, dailyMax);
  return _vipWillStreakPoint;
}

}  // namespace response
