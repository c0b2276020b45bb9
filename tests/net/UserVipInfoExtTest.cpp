/*
 * Checks that a new ClientUserVipInfo has -1 streak points and no rows, even after its record gets
 * a login streak.
 */
#include <gtest/gtest.h>

#include "net/records/UserVipInfoExt.h"

namespace {

TEST(UserVipInfoExt, TheStreakPointsStartNotWorkedOutAndTheRowsAbsent) {
  response::ClientUserVipInfo vip;
  vip.record.set_loginstreak(4);
  EXPECT_EQ(vip._vipStreakPoint, -1);
  EXPECT_EQ(vip._vipWillStreakPoint, -1);
  EXPECT_FALSE(vip._vipExpData);
  EXPECT_FALSE(vip._vipExpDataWill);
  EXPECT_EQ(vip.record.loginstreak(), 4);
}

}  // namespace
