// The player record and its small records: the own-city test, the user id the battle engine
// shares, a timed state's record, the VIP login-streak points, and the home city moved by the
// server.
#include <gtest/gtest.h>

#include <string>

#include "battle/GlobalRPG.h"
#include "data/LoadTableData.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/world.pb.h"
#include "net/records/UserVipInfoExt.h"
#include "player/BackpackerPanel.h"
#include "player/RoleInfo.h"
#include "player/StateData.h"
#include "player/UserInfo.h"
#include "tests/data/TableFixture.h"
#include "tests/net/LoginFixture.h"
#include "ui/UINodeManager.h"

namespace {

using namespace logintest;

common::Position Position(int k, int x, int y) {
  common::Position position;
  position.set_k(k);
  position.set_x(x);
  position.set_y(y);
  return position;
}

TEST(RoleInfo, ItsOwnCityIsTheCellInTheKingdomShown) {
  RoleInfo role;
  role.ServerLine = 7;
  role.X = 120;
  role.Y = 342;
  // Each false case below changes one value and keeps the other two right, so leaving any one of
  // the three comparisons out of IsSelfCity fails exactly one line.
  EXPECT_TRUE(role.IsSelfCity(Position(7, 120, 342)));
  EXPECT_FALSE(role.IsSelfCity(Position(8, 120, 342)));  // the same cell of another kingdom
  EXPECT_FALSE(role.IsSelfCity(Position(7, 121, 342)));
  EXPECT_FALSE(role.IsSelfCity(Position(7, 120, 340)));
}

TEST(UserInfo, TheBattleEngineSeesTheSameUserId) {
  UserInfo user;
  user.SetUserID(123);
  EXPECT_EQ(user.userID(), 123);
  // Read through GlobalRPG's static accessor, not through user, so SetUserID has to reach the
  // engine's side as well.
  EXPECT_EQ(GlobalRPG::m_userInfo().userID, 123);
}

TEST(StateData, TheRecordCanBeReplacedAndNoRecordMatchesNoEffect) {
  StateData state;
  EXPECT_EQ(state.EffectID(), -1);
  EXPECT_EQ(state.UserState(), nullptr);
  response::UserState record;
  record.set_effectid(4);
  state.InitState(record);
  EXPECT_EQ(state.EffectID(), 4);
  record.set_effectid(9);
  state.SetUserState(record);
  EXPECT_EQ(state.UserState()->effectid(), 9);
}

// Streak rows 0 to 5 of 10 base points and 5 per day, a daily maximum of 30.
class VipStreakTest : public testing::Test {
 protected:
  void SetUp() override {
    tables = tabletest::UseSampleTablesInMemory();
    std::string rows;
    for (int streak = 0; streak <= 5; ++streak)
      rows += "<Data id=\"" + std::to_string(streak) +
              "\" base_points=\"10\" add_points=\"5\" points_needed=\"0\"/>";
    tables->SetTable("vip_exp", rows);
    // A reference into the table source, so the replacement changes what the next load reads. If
    // the sample no longer held this text, find would give npos and replace would throw
    // std::out_of_range, so the cases cannot run unnoticed against 500.
    std::string& constants = tables->files["Table/data_config.xml"];
    const std::string from = "name=\"daily_vip_max\" value=\"500\"";
    constants.replace(constants.find(from), from.size(), "name=\"daily_vip_max\" value=\"30\"");
    LoadTableData::Instance().LoadAllTable();
  }
  static response::ClientUserVipInfo Vip(int streak) {
    response::ClientUserVipInfo vip;
    vip.record.set_loginstreak(streak);
    return vip;
  }
  std::shared_ptr<tabletest::MemoryTableSource> tables;
};

TEST_F(VipStreakTest, TodayAndTomorrowAreCappedAtTheDailyMaximum) {
  struct Case {
    int streak, today, tomorrow;
  };
  // Points are 10 + 5 * streak, cut at 30: streak 3 gives 25 today and 10 + 20 = 30 tomorrow,
  // streak 5 gives 35, cut to 30. Streak 9 has no row, so today is 0, while tomorrow, with no row
  // 10, takes the maximum.
  for (const Case c : {Case{0, 10, 15}, Case{3, 25, 30}, Case{5, 30, 30}, Case{9, 0, 30}}) {
    auto vip = Vip(c.streak);
    EXPECT_EQ(vip.StreakPoint(), c.today) << c.streak;
    EXPECT_EQ(vip.WillStreakPoint(), c.tomorrow) << c.streak;  // streak 5: no row 6, the maximum
  }
}

TEST_F(VipStreakTest, ARecordWorksItsPointsOutOnce) {
  auto vip = Vip(1);
  EXPECT_EQ(vip.StreakPoint(), 15);
  EXPECT_EQ(vip.WillStreakPoint(), 20);
  // With the table emptied and reloaded a fresh calculation gives 0, so the 15 and 20 below can
  // only be the results vip kept from the first asks.
  tables->SetTable("vip_exp", "");
  LoadTableData::Instance().LoadAllTable();
  EXPECT_EQ(vip.StreakPoint(), 15);
  EXPECT_EQ(vip.WillStreakPoint(), 20);
  EXPECT_EQ(Vip(1).StreakPoint(), 0);  // a new record asks the table again
}

TEST_F(VipStreakTest, BasePointsThatAreNoNumberCountAsZero) {
  // Were "1x" read up to its first bad character, the sum would be 1 + 5 * 2 = 11; counted as zero
  // it leaves 10.
  tables->SetTable("vip_exp", "<Data id=\"2\" base_points=\"1x\" add_points=\"5\" points_needed=\"0\"/>");
  LoadTableData::Instance().LoadAllTable();
  EXPECT_EQ(Vip(2).StreakPoint(), 10);
}

class TeleportTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));
    ASSERT_TRUE(LogIn());
  }
  // The packet is handled in later frames, so the move is waited for. The target must differ from
  // the city's present place, or the wait ends at once and proves nothing.
  bool Moved(int cmd, const world::TeleportResp& moved, int x, int y) {
    server.Push(ServerPacket::Of(cmd, moved));
    return StepUntil([&] { return GlobalData::RoleData()->X == x && GlobalData::RoleData()->Y == y; });
  }
  static world::TeleportResp To(int x, int y) {
    world::TeleportResp moved;
    moved.mutable_target()->set_x(x);
    moved.mutable_target()->set_y(y);
    return moved;
  }
};

TEST_F(TeleportTest, TheServersMovePushAndTheTeleportReplyMoveTheHomeCity) {
  auto bag = BackpackerPanel::ShowViewBackPack();
  Frame();
  ASSERT_TRUE(bag && bag->gameObject().activeSelf());
  ASSERT_TRUE(Moved(Network::ToInt(Network::TcpServerGameCmds::CHANGE_SERVER), To(200, 400), 200, 400));
  EXPECT_FALSE(bag->gameObject().activeSelf());  // the bag window closed
  ASSERT_TRUE(Moved(Network::ToInt(Network::TCPGameServerCmds::TELEPORT_CITY), To(33, 71), 33, 71));

  // A missing target reads as x 0, y 0 through the protobuf defaults, so a handler that did not
  // test for presence would put the city at 0, 0. There is no change to wait for here, hence
  // Settle instead of Moved.
  server.Push(
      ServerPacket::Of(Network::ToInt(Network::TcpServerGameCmds::CHANGE_SERVER), world::TeleportResp()));
  Settle();
  EXPECT_EQ(GlobalData::RoleData()->X, 33);  // no target: nothing moves
  EXPECT_EQ(GlobalData::RoleData()->Y, 71);
}

}  // namespace
