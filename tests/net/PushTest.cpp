/*
 * Logs a client in against a fake server, pushes packets at it and checks that each one changes
 * the global player model. The helpers build the protobuf bodies and the server sends them under a
 * command id. A test logs in first, then pushes, then steps frames until a predicate over the
 * model holds, because a packet arrives asynchronously. The cases of the table share one login and
 * one model, so a later case builds on what an earlier one left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LoginFixture.h"
#include "hero/UserHeroExt.h"
#include "hero/UserHeroManager.h"
#include "platform/engine/Debug.h"
#include "player/RoleInfo.h"

namespace {

using namespace logintest;

class PushTest : public testing::Test, public LoginFixture {
 protected:
  // Registered before LogIn sends command 1, so that the login finds its answer ready.
  void SetUp() override { server.ReplyTo(1, ServerPacket::Of(1, SampleReply())); }
};

common::UserResource Resources(int64_t food, int64_t gold) {
  common::UserResource resource;
  resource.set_food(food);
  resource.set_gold(gold);
  return resource;
}
response::UserArmy Army(int id, int64_t freeCount) {
  response::UserArmy army;
  army.set_armyid(id);
  army.set_freecount(freeCount);
  return army;
}
response::UserArmyList Armies(std::vector<response::UserArmy> stacks) {
  response::UserArmyList list;
  for (auto& stack : stacks) *list.add_armylist() = std::move(stack);
  return list;
}
response::PowerInfo Might(int64_t power) {
  response::PowerInfo might;
  might.set_power(power);
  return might;
}
response::EnergyInfo Energy(int value) {
  response::EnergyInfo energy;
  energy.set_actionenergy(value);
  return energy;
}
common::UserHero Hero(int id, int level) {
  common::UserHero hero;
  hero.set_heroid(id);
  hero.set_level(level);
  return hero;
}

// Gives -1 for an army that is not in the list, so a missing stack can't be taken for one with a
// free count of 0.
int64_t FreeCount(int armyId) {
  for (const auto& army : GlobalData::LstArmy())
    if (army.armyid() == armyId) return army.freecount();
  return -1;
}

// After the login, each push reaches the model through the fixed table.
TEST_F(PushTest, PushesAfterLoginChangeThePlayerModel) {
  ASSERT_TRUE(LogIn());
  // Taken once and read by the later predicates, so the pushes have to change this RoleInfo in
  // place.
  const RoleInfo& role = *GlobalData::RoleData();
  struct Case {
    const char* what;
    ServerPacket push;
    std::function<bool()> applied;
  };
  // The order matters: the case for army 102 expects the 300 set for army 101 just before it, and
  // the second hero push must turn level 2 into 6 without adding an entry.
  const std::vector<Case> cases = {
      {"resources", ServerPacket::Of(10002, Resources(777, 64)),
       [&] { return GlobalData::Resource() && GlobalData::Resource()->food() == 777 && role.Diamond == 64; }},
      {"one army stack replaced", ServerPacket::Of(10006, Army(101, 300)),
       [] { return FreeCount(101) == 300; }},
      {"one army stack added", ServerPacket::Of(10006, Army(102, 5)),
       [] { return FreeCount(102) == 5 && FreeCount(101) == 300; }},
      {"every army stack", ServerPacket::Of(10010, Armies({Army(101, 1), Army(103, 9)})),
       [] { return FreeCount(101) == 1 && FreeCount(103) == 9; }},
      {"might", ServerPacket::Of(10017, Might(98765)), [&] { return role.Might.power() == 98765; }},
      {"energy", ServerPacket::Of(10016, Energy(44)), [&] { return role.Energy.actionenergy() == 44; }},
      {"move power", ServerPacket::Of(10161, Energy(7)), [&] { return role.MovePower.actionenergy() == 7; }},
      {"a new hero", ServerPacket::Of(10014, Hero(31, 2)),
       [&] {
         const auto hero = role.HeroManager.GetUserHeroById(31);
         return hero && hero->record.level() == 2;
       }},
      {"a known hero replaced", ServerPacket::Of(10014, Hero(31, 6)),
       [&] {
         const auto hero = role.HeroManager.GetUserHeroById(31);
         return hero && hero->record.level() == 6 && role.HeroManager.GetAllHero().size() == 1;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server.Push(c.push);
    // EXPECT instead of ASSERT, so a push that fails does not keep the remaining cases from
    // running.
    EXPECT_TRUE(StepUntil(c.applied));
  }
}

// A body that is no record of its row is logged with the handler's and the record's names; the
// model stays and the next message of the frame is handled.
TEST_F(PushTest, ABodyThatDoesNotDecodeIsLoggedAndTheNextMessageStillRuns) {
  ASSERT_TRUE(LogIn());
  engine::LogCapture log;
  // Each 0xff byte has the varint continuation bit set, so the first field tag never ends and the
  // parse fails.
  server.Push(ServerPacket::Text(10017, "\xff\xff\xff"));
  server.Push(ServerPacket::Of(10016, Energy(21)));
  // The energy push was sent second, so once 21 is seen the bad message has been dealt with, and
  // the log and the might can be checked without another wait.
  ASSERT_TRUE(StepUntil([] { return GlobalData::RoleData()->Energy.actionenergy() == 21; }));
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Exception, "异常OnReceivePowerInfo: the body is no response.PowerInfo"));
  EXPECT_EQ(GlobalData::RoleData()->Might.power(), 4321);  // as the login reply set it
}

}  // namespace
