/*
 * Feeds the client login replies at the edge of what it accepts and checks what ends up in the
 * stores and the log. Most tests script the answer to command 1 on the fake server and then
 * connect, so the reply takes the whole path from socket to handler; the trap test calls
 * CUserTrapManage directly. An oversized reply must leave the stores untouched, while numbers
 * outside their range are stored as sent and only warned about. A reply has to be scripted, and
 * the log capture started, before the connection is made.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "LoginFixture.h"
#include "army/CUserTrapManage.h"
#include "core/PushSdkUtil.h"
#include "hero/UserHeroExt.h"
#include "net/AwaitedReplies.h"
#include "platform/engine/Debug.h"
#include "player/RoleInfo.h"
#include "player/UserInfo.h"
#include "social/QyrChatController.h"

namespace {

using namespace logintest;

// The ends of the integer types, where negating, adding or scaling a value is first to overflow.
constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();

// The login world is built in the LoginFixture constructor and taken down in its destructor, so
// each test starts with its own server and PlayerNetwork.
class LoginReplyLimitsTest : public testing::Test, public LoginFixture {
 protected:
  // Counts log entries of any level, for checks that a message came exactly once; Contains only
  // tells whether it came. An entry holding the text twice still counts as one.
  int LinesContaining(const engine::LogCapture& log, const std::string& text) const {
    int lines = 0;
    for (const auto& entry : log.Entries())
      if (entry.message.find(text) != std::string::npos) ++lines;
    return lines;
  }
};

// 16 million empty entries of the hero list (field 15, length 0): 32 MB once inflated, about
// 31 KB on the wire.
TEST_F(LoginReplyLimitsTest, AReplyThatInflatesToMillionsOfEmptyHeroesIsRefusedAndChangesNothing) {
  std::vector<uint8_t> inflated;
  // 16,000,000 entries of two bytes each, so the buffer never has to grow while it is filled.
  inflated.reserve(32'000'000);
  for (int i = 0; i < 16'000'000; ++i) {
    // The protobuf tag of field 15 with a length-delimited value: 15 * 8 + 2 = 122, or 0x7A. The
    // zero after it is the length, so each pair is a complete empty hero.
    inflated.push_back(0x7A);
    inflated.push_back(0x00);
  }
  const auto body = Network::DataHelper::Compress(inflated);
  // Makes sure the packet really is small on the wire, so that only its inflated content can be
  // the reason for the refusal.
  ASSERT_LT(body.size(), 32u * 1024);
  server.ReplyTo(1, ServerPacket{1, 0, body});

  engine::LogCapture log;
  Global::SetClientConnect(server.Host(), server.Port());
  // LogIn() cannot be used here: it waits for a packet 507, which a refused reply never brings
  // about, and would fail after its time-out.
  ASSERT_TRUE(StepUntil([&] { return log.Contains(engine::LogLevel::Exception, "OnReceiveCmdLoginGame"); }));
  // One more frame, so that anything the refused reply still set off would show in the checks
  // below.
  Frame();
  EXPECT_EQ(LinesContaining(log, "holds more than 100000 entries, refused"), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "the body is no response.LoginResponse"));
  // The login steps log this text with the user id, so its absence shows that they did not begin.
  EXPECT_FALSE(log.Contains("登录返回"));
  EXPECT_FALSE(GlobalData::m_userInfo());
  EXPECT_TRUE(GlobalData::RoleData()->HeroManager.GetAllHero().empty());
  EXPECT_TRUE(GlobalData::LstArmy().empty());
  EXPECT_FALSE(network->finishLogin);
  EXPECT_TRUE(Packets(507).empty());
  EXPECT_TRUE(Network::AwaitedReplies::IsAwaiting(1));  // its time-out leads to the reconnection
}

TEST_F(LoginReplyLimitsTest, TheHeroesOfTheReplyReachTheStoreWhole) {
  response::LoginResponse reply = SampleReply();
  // Ids in descending order, so that the index checks below also show that the store keeps the
  // order of the reply. The levels become 14 and 6.
  for (int id : {7, 3}) {
    auto* hero = reply.add_userherolist();
    hero->set_heroid(id);
    hero->set_level(id * 2);
  }
  server.ReplyTo(1, ServerPacket::Of(1, reply));
  ASSERT_TRUE(LogIn());
  const auto& heroes = GlobalData::RoleData()->HeroManager.GetAllHero();
  ASSERT_EQ(heroes.size(), 2u);
  EXPECT_EQ(heroes[0]->record.heroid(), 7);
  EXPECT_EQ(heroes[0]->record.level(), 14);
  EXPECT_EQ(heroes[1]->record.heroid(), 3);
  // The sample reply's own army must arrive too, next to the heroes added here.
  ASSERT_EQ(GlobalData::LstArmy().size(), 1u);
  EXPECT_EQ(GlobalData::LstArmy()[0].freecount(), 250);
}

// The trap list replaces the store (a trap an earlier login listed and this one does not is
// dropped); a repeated id keeps one entry, in linear time.
TEST_F(LoginReplyLimitsTest, TheTrapsOfTheReplyReplaceTheStore) {
  auto trap = [](int id, int amount) {
    response::UserTrap record;
    record.set_trapid(id);
    record.set_trapamount(amount);
    return record;
  };
  // Trap 5 is in the reply again with another amount, trap 9 is not. They are stored before the
  // subscription, so they do not count as changes.
  CUserTrapManage::UpdateAddTrap(trap(5, 1));
  CUserTrapManage::UpdateAddTrap(trap(9, 1));
  int changes = 0;
  const auto subscription = CUserTrapManage::TrapChangeCallBack().Add([&] { ++changes; });
  response::LoginResponse reply;
  // Id 6 comes twice, with amounts 3 and 4; the later one must win.
  for (const auto& record : {trap(5, 2), trap(6, 3), trap(6, 4)}) *reply.add_usertraplist() = record;
  CUserTrapManage::LoginReceive(reply);

  for (const auto& [id, amount] : std::vector<std::pair<int, int>>{{5, 2}, {6, 4}}) {
    ASSERT_TRUE(CUserTrapManage::GetTrap(id)) << id;
    EXPECT_EQ(CUserTrapManage::GetTrap(id)->trapamount(), amount) << id;
  }
  EXPECT_EQ(CUserTrapManage::GetTrap(9), nullptr);
  EXPECT_EQ(CUserTrapManage::GetAllUserTrap().size(), 2u);
  // As many calls as the reply has records, although only two traps remain.
  EXPECT_EQ(changes, 3);
}

// Values outside their documented range are kept as sent, with one warning per reply naming
// them; nothing they feed (the army totals, the server time, the notification ids) overflows.
TEST_F(LoginReplyLimitsTest, OutOfRangeValuesAreKeptWithOneWarningPerReply) {
  // One login with one kind of bad value: spoil alters the sample reply before it is sent, and
  // kept reads the stores after the login to see that the value arrived unchanged.
  struct Case {
    const char* what;
    std::function<void(response::LoginResponse&)> spoil;
    std::vector<std::string> named;  // in the warning; empty: no warning
    std::function<bool()> kept;
  };
  const std::vector<Case> cases = {
      {"in range", [](auto&) {}, {}, [] { return GlobalData::RoleData()->X == 120; }},
      {"user id",
       [](auto& r) { r.set_gameuid(kMin64); },
       {"gameUid -9223372036854775808 (0 or more)"},
       [] { return GlobalData::m_userInfo()->userID() == kMin64; }},
      {"top user id, new account",
       [](auto& r) {
         // The largest id is within range, so no warning is expected. The cache key looked for
         // equals kMin64, which is what kMax64 + 1 gives when it wraps around.
         r.set_gameuid(kMax64);
         r.set_isregister(true);
       },
       {},
       [] { return PushSdkUtil::m_LocalPushCache().count("-9223372036854775808") == 1; }},
      {"city x",
       [](auto& r) { r.set_x(kMin32); },
       {"x -2147483648 (0 to 511)"},
       [] { return GlobalData::RoleData()->X == kMin32; }},
      {"city y",
       [](auto& r) { r.set_y(1024); },
       {"y 1024 (0 to 1023)"},
       [] { return GlobalData::RoleData()->Y == 1024; }},
      {"server time",
       [](auto& r) { r.set_servertime(kMin32); },
       {"serverTime -2147483648"},
       [] { return GlobalData::ServerDeltaTime() < -3e9 && QyrChatController::UserLoginTime() < 0; }},
      {"army counts",
       [](auto& r) {
         // Overwrites the 250 of the sample's army 101. Together with army 102 the free counts add
         // up to twice kMin64, which no 64-bit total can hold.
         r.mutable_armylist(0)->set_freecount(kMin64);
         r.mutable_armylist(0)->set_hiding(kMin32);
         auto* second = r.add_armylist();
         second->set_armyid(102);
         second->set_freecount(kMin64);
       },
       {"army 101 freeCount -9223372036854775808", "army 101 hiding -2147483648", "army 102 freeCount"},
       [] { return GlobalData::LstArmy().size() == 2 && GlobalData::LstArmy()[1].freecount() == kMin64; }},
      {"all at once",
       [](auto& r) {
         // Four bad values in one reply must still give a single warning line that names them all.
         r.set_gameuid(-1);
         r.set_x(-1);
         r.set_y(kMin32);
         r.set_servertime(-5);
       },
       {"gameUid -1", "x -1", "y -2147483648", "serverTime -5"},
       [] { return GlobalData::RoleData()->Y == kMin32; }},
  };
  for (const Case& c : cases) {
    response::LoginResponse reply = SampleReply();
    c.spoil(reply);
    server.ReplyTo(1, ServerPacket::Of(1, reply));
    // A new capture for each case, so that the count below covers this reply's warnings alone.
    engine::LogCapture log;
    ASSERT_TRUE(LogIn()) << c.what;
    EXPECT_TRUE(c.kept()) << c.what;
    EXPECT_EQ(LinesContaining(log, "values outside their range"), c.named.empty() ? 0 : 1) << c.what;
    for (const std::string& name : c.named)
      EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, name)) << c.what;
    // What the values feed is computed without overflow (the sanitizer preset checks it).
    (void)GlobalData::GetArmyFreeCount();
    (void)GlobalData::GetAllArmyNum();
    (void)GlobalData::GetArmyConsumeProvisions();
    (void)GlobalData::GetServerTimeSecond();
    // The cases share one fixture, so the connection is closed here and the next LogIn() starts
    // with a new one.
    Global::GetTcpClient().Disconnect();
  }
}

}  // namespace
