// The trap store and the trap and dismissal requests through the fake server: newest trap ids
// first with updates kept in place, a login reply replacing the store, trap training (241),
// dismissal of traps (244) and soldiers (161), counts clamped to the wire's 32 bits, and the
// stocks an immediate repair carries.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "army/CUserTrapManage.h"
#include "net/proto/common.pb.h"
#include "player/BufferType.h"
#include "tests/city/WallRecords.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/ArmyAnswers.h"
#include "tests/support/TableRows.h"

namespace {

using namespace logintest;
using walltest::Trap;

constexpr int kSpikes = 5001;
constexpr int kNets = 5002;
constexpr int kFire = 5003;
constexpr int kInfantry = 101;  // the sample reply's soldier, 250 free

// Returns the ids in the store's own order, unsorted, because that order is what the tests check.
std::vector<int> StoreIds() {
  std::vector<int> ids;
  for (const auto& trap : CUserTrapManage::GetAllUserTrap()) ids.push_back(trap.trapid());
  return ids;
}

// Fixture of the store tests. SetUp() only prepares the login reply; LogInNow() sends it, so each
// test calls that first and can then push changes or send requests against a store of two traps.
class TrapStoreTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    reply = SampleReply();
    *reply.add_usertraplist() = Trap(kSpikes, 20, 4);
    *reply.add_usertraplist() = Trap(kNets, 10, 6);
  }
  void LogInNow() {
    server.ReplyTo(1, ServerPacket::Of(1, reply));
    // Built only now, from the finished reply, so that the fake server's record starts with the
    // same stocks as the client's; hence the optional.
    answers.emplace(server, reply);
    // In a helper, ASSERT_TRUE leaves only the helper: after a failed login the test itself goes
    // on.
    ASSERT_TRUE(LogIn());
  }
  // Runs the frames until the store has raised its change event `count` more times.
  bool Changes(int count, const std::function<void()>& send) {
    int changes = 0;
    // Subscribed before send() runs, so that a change raised within the call is counted as well.
    auto counted = CUserTrapManage::TrapChangeCallBack().Add([&] { ++changes; });
    send();
    const bool done = StepUntil([&] { return changes >= count; });
    // Further frames run after the wanted count is reached, so a surplus change arrives in time to
    // fail the equality below.
    Settle();
    return done && changes == count;
  }

  response::LoginResponse reply;
  std::optional<support::ArmyAnswers> answers;
};

TEST_F(TrapStoreTest, ANewTrapIdComesFirstAndAnUpdateKeepsItsPlace) {
  LogInNow();
  EXPECT_EQ(StoreIds(), (std::vector{kNets, kSpikes}));  // the login's list, newest first
  ASSERT_TRUE(Changes(1, [&] { server.Push(ServerPacket::Of(10022, Trap(kFire, 3, 0))); }));
  EXPECT_EQ(StoreIds(), (std::vector{kFire, kNets, kSpikes}));
  ASSERT_TRUE(Changes(1, [&] { server.Push(ServerPacket::Of(10022, Trap(kNets, 12, 1))); }));
  EXPECT_EQ(StoreIds(), (std::vector{kFire, kNets, kSpikes}));
  ASSERT_NE(CUserTrapManage::GetUserTrap(kNets), nullptr);
  EXPECT_EQ(CUserTrapManage::GetUserTrap(kNets)->UserTrap().trapamount(), 12);
  // Both lookups have to return the same entry, not two copies.
  EXPECT_EQ(CUserTrapManage::SearchTrapByID(kNets), CUserTrapManage::GetUserTrap(kNets));
  EXPECT_EQ(CUserTrapManage::GetTrap(kNets)->wounded(), 1);
  EXPECT_EQ(CUserTrapManage::SearchTrapByID(4444), nullptr);
}

TEST_F(TrapStoreTest, ALoginReplyReplacesTheStore) {
  LogInNow();
  // Worked through: nets is put in, fire goes before it, then nets is updated in place from 7 to
  // 8. The result is fire, nets.
  response::LoginResponse second;
  *second.add_usertraplist() = Trap(kNets, 7, 0);
  *second.add_usertraplist() = Trap(kFire, 1, 0);
  *second.add_usertraplist() = Trap(kNets, 8, 0);  // a repeated id keeps one entry, its last record
  CUserTrapManage::LoginReceive(second);
  EXPECT_EQ(StoreIds(), (std::vector{kFire, kNets}));  // the spikes the server no longer lists are gone
  EXPECT_EQ(CUserTrapManage::GetTrap(kNets)->trapamount(), 8);
  EXPECT_EQ(CUserTrapManage::GetTrap(kSpikes), nullptr);

  // An empty list is a valid reply and clears the store.
  CUserTrapManage::LoginReceive({});
  EXPECT_TRUE(StoreIds().empty());
  CUserTrapManage::LoginReceive(reply);  // entries given back are taken again
  EXPECT_EQ(StoreIds(), (std::vector{kNets, kSpikes}));
  CUserTrapManage::ClearAllData();
  EXPECT_TRUE(StoreIds().empty());
}

TEST_F(TrapStoreTest, TrainingTrapsSends241AndTheReplyAndPushUpdateTheStore) {
  LogInNow();
  request::BuildingReq req;
  req.mutable_item1()->set_itemid(kFire);
  req.mutable_item1()->set_itemcount(6);
  ASSERT_TRUE(Changes(2, [&] { CUserTrapManage::SendTrainMessage(req); }));  // the reply, then 10022
  const auto sent = Decode<request::BuildingReq>(Packets(241).back());
  EXPECT_EQ(sent.item1().itemid(), kFire);
  EXPECT_EQ(sent.item1().itemcount(), 6);
  EXPECT_EQ(StoreIds(), (std::vector{kFire, kNets, kSpikes}));
  // The reply and the push both carry the trap, but the amount is set and not added: 6, not 12.
  EXPECT_EQ(CUserTrapManage::GetTrap(kFire)->training(), 6);
}

TEST_F(TrapStoreTest, DismissalGoesToTheCommandOfItsKindWithItsCountClamped) {
  LogInNow();
  constexpr int64_t kMost = std::numeric_limits<int>::max();
  struct Case {
    int id;
    int64_t count;
    TrainType type;
    int cmd;
    int wireCount;
  };
  // The first two cases fit into 32 bits and the last two do not. A plain cast would turn
  // 3,000,000,000 into -1,294,967,296 and kMost + 1 into the lowest int, so the count has to be
  // capped before it is narrowed.
  for (const Case& c :
       {Case{kSpikes, 5, TrainType::Trap, 244, 5}, Case{kInfantry, 40, TrainType::Camp, 161, 40},
        Case{kNets, 3'000'000'000, TrainType::Trap, 244, static_cast<int>(kMost)},
        Case{kInfantry, kMost + 1, TrainType::Camp, 161, static_cast<int>(kMost)}}) {
    SCOPED_TRACE(c.count);
    ASSERT_TRUE(Sent(c.cmd, [&] { CUserTrapManage::SendDismissArmy(c.id, c.count, c.type); }));
    const auto sent = Decode<request::BuildingReq>(Packets(c.cmd).back());
    EXPECT_EQ(sent.item1().itemid(), c.id);
    EXPECT_EQ(sent.item1().itemcount(), c.wireCount);
    // Lets the reply and push arrive before the next case, since the stocks checked after the loop
    // build on each dismissal in turn.
    Settle();
  }
  EXPECT_EQ(CUserTrapManage::GetTrap(kSpikes)->trapamount(), 15);  // the reply and push applied
  // Far more than the 10 nets were asked for; the stock ends at 0 and not below.
  EXPECT_EQ(CUserTrapManage::GetTrap(kNets)->trapamount(), 0);
  ASSERT_EQ(GlobalData::LstArmy().size(), 1u);
  EXPECT_EQ(GlobalData::LstArmy()[0].freecount(), 0);  // 250 - 40, then all 210 left
  EXPECT_EQ(answers->Trap(kSpikes).trapamount(), 15);
}

TEST_F(TrapStoreTest, ADismissalOfNoneSendsNothing) {
  LogInNow();
  // Negative counts are treated like zero. The lowest 64-bit value is included because its low 32
  // bits are all zero, so a test made after narrowing would see a different number.
  for (const int64_t count : {int64_t{0}, int64_t{-1}, std::numeric_limits<int64_t>::min()}) {
    CUserTrapManage::SendDismissArmy(kSpikes, count, TrainType::Trap);
    CUserTrapManage::SendDismissArmy(kInfantry, count, TrainType::Camp);
  }
  // Gives a wrongly sent packet the time to arrive before both lists are checked.
  Settle();
  EXPECT_TRUE(Packets(244).empty());
  EXPECT_TRUE(Packets(161).empty());
}

TEST_F(TrapStoreTest, AnImmediateRepairCarriesTheFourStocksAndNoSilver) {
  LogInNow();
  // One call covers two rules: the count is capped like a dismissal's, and the price of 77 travels
  // as gold beside the player's whole stocks.
  ASSERT_TRUE(Sent(242, [&] { CUserTrapManage::SendTrapRepaire({{kSpikes, 3'000'000'000}}, true, 77); }));
  const auto sent = Decode<request::ArmyListReq>(Packets(242).back());
  ASSERT_EQ(sent.armylist_size(), 1);
  EXPECT_EQ(sent.armylist(0).item().itemcount(), std::numeric_limits<int>::max());
  EXPECT_EQ(sent.costres().gold(), 77);
  EXPECT_EQ(sent.costres().food(), 12000);
  EXPECT_EQ(sent.costres().wood(), 8000);
  EXPECT_EQ(sent.costres().stone(), 3000);
  EXPECT_EQ(sent.costres().ore(), 1500);
  EXPECT_EQ(sent.costres().silver(), 0);  // the player owns 900
}

TEST_F(TrapStoreTest, TheCapacityIsTheFlatBuffTimesThePercentFactor) {
  constexpr int kFlat = 9401;
  constexpr int kPercent = 9402;
  const int capacity = static_cast<int>(BufferType::TRAP_CAPACITY);
  testsupport::SetEffectBuffs(
      {testsupport::EffectBuff(kFlat, capacity, 1), testsupport::EffectBuff(kPercent, capacity, 100)});
  // The rows exist but hold no value yet, so the flat part is 0 and so is the product.
  EXPECT_EQ(CUserTrapManage::GetTrapCapacity(), 0);  // no buff
  testsupport::GiveBuff(kFlat, 1000);
  testsupport::GiveBuff(kPercent, 25);
  // The percent row divides by 100: 1000 x (1 + 25 / 100) = 1250.
  EXPECT_EQ(CUserTrapManage::GetTrapCapacity(), 1250);
}

}  // namespace
