// The wall and its traps over the real loopback fake server: the login reply and push 10025 set
// the wall, the defending heroes go out as five ids and come back as the wall record, and a trap
// repair carries the choice (and, at once, the price with the player's resources) and its reply
// updates the trap store.
#include <gtest/gtest.h>

#include "army/CUserTrapManage.h"
#include "city/CUserWallManage.h"
#include "city/ViewCityWallDefendHero.h"
#include "data/CharacterTables.h"
#include "data/SoldierTables.h"
#include "hero/ViewHeroArraySelect.h"
#include "net/proto/common.pb.h"
#include "platform/widgets/TouchDriver.h"
#include "player/BufferType.h"
#include "player/RoleInfo.h"
#include "tests/city/WallRecords.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/TableRows.h"
#include "tests/support/WallAnswers.h"

namespace {

using namespace logintest;
using walltest::Trap;
using walltest::TrapRow;

constexpr int kWallPush = 10025;
// The requests that reached the fake server are looked up by these ids through Packets.
constexpr int kDefend = 243;
constexpr int kRepair = 242;

// A hero with nothing but its id, which is enough here because the defend request is checked for
// ids alone.
std::shared_ptr<common::ClientUserHero> Hero(int id) {
  auto hero = std::make_shared<common::ClientUserHero>();
  hero->record.set_heroid(id);
  return hero;
}

class WallTrafficTest : public testing::Test, public LoginFixture {
 protected:
  // Everything the login needs is in place before LogIn: the trap's row, the filled reply as the
  // answer to packet 1, and the answers to the wall requests. The tests start from health 700,
  // hero 12 and trap 5001 with 40 whole and 9 wounded.
  void SetUp() override {
    testsupport::SetTableRows(TableDefine::soldier_client, std::vector{TrapRow(5001)});
    reply = SampleReply();
    reply.mutable_userwall()->set_health(700);
    reply.mutable_userwall()->set_hero1(12);
    *reply.add_usertraplist() = Trap(5001, 40, 9);
    server.ReplyTo(1, ServerPacket::Of(1, reply));
    support::AddWallAnswers(server, reply);
    ASSERT_TRUE(LogIn());
  }
  // Returns whether the wall callback came. The handler is added before the cause runs, so a
  // change raised inside the cause counts too. The registration is held in a local through the
  // whole wait, because the handler writes to a counter on this stack frame.
  bool WallChanged(const std::function<void()>& cause) {
    int changes = 0;
    auto counted = CUserWallManage::UserWallCallBack().Add([&] { ++changes; });
    cause();
    return StepUntil([&] { return changes > 0; });
  }

  response::LoginResponse reply;
};

TEST_F(WallTrafficTest, TheLoginAndThePushSetTheWall) {
  ASSERT_TRUE(CUserWallManage::UserWall());
  EXPECT_EQ(CUserWallManage::GetWallHealth(), 700);
  EXPECT_EQ(CUserWallManage::HeroCount(), 1);
  // Sets the health and no heroes. The record replaces the old one whole, so hero 12 from the
  // login is gone and the count falls from 1 to 0.
  response::UserWall pushed;
  pushed.set_health(650);
  ASSERT_TRUE(WallChanged([&] { server.Push(ServerPacket::Of(kWallPush, pushed)); }));
  EXPECT_EQ(CUserWallManage::GetWallHealth(), 650);
  EXPECT_EQ(CUserWallManage::HeroCount(), 0);
}

TEST_F(WallTrafficTest, TheDefendingHeroesGoOutAsFiveIdsAndComeBackAsTheWall) {
  struct Case {
    std::vector<std::shared_ptr<common::ClientUserHero>> heroes;
    std::vector<int> ids;
    int count;
  };
  // Null heroes are skipped, not sent as 0, and the list is filled up with zeros to five ids: 12,
  // null, 30 goes out as 12, 30, 0, 0, 0. A longer list is not cut: six heroes go out as six ids,
  // and the wall that comes back counts five.
  for (const Case& c :
       {Case{{Hero(12), nullptr, Hero(30)}, {12, 30, 0, 0, 0}, 2}, Case{{}, {0, 0, 0, 0, 0}, 0},
        Case{{Hero(1), Hero(2), Hero(3), Hero(4), Hero(5), Hero(6)}, {1, 2, 3, 4, 5, 6}, 5}}) {
    SCOPED_TRACE(c.count);
    // Packets still holds the requests of the earlier cases, so the test counts from here and
    // expects exactly one more.
    const std::size_t before = Packets(kDefend).size();
    ASSERT_TRUE(WallChanged([&] { CUserWallManage::SendDefendHeroMessage(c.heroes); }));
    const auto sent = Packets(kDefend);
    ASSERT_EQ(sent.size(), before + 1);
    const auto req = Decode<request::SetHeroListReq>(sent.back());
    EXPECT_EQ(std::vector<int>(req.heroid().begin(), req.heroid().end()), c.ids);
    EXPECT_EQ(CUserWallManage::HeroCount(), c.count);
    EXPECT_EQ(CUserWallManage::GetWallHealth(), 700);
  }
}

TEST_F(WallTrafficTest, ATrapRepairCarriesTheChoiceAndItsReplyUpdatesTheStore) {
  EXPECT_EQ(CUserTrapManage::GetTrapInjuredCount(), 9);
  // Four of the nine wounded traps go into repair: the wounded count falls to 5 and healing
  // becomes 4. A repair that is not immediate names no price, so costres stays unset.
  ASSERT_TRUE(Sent(kRepair, [] { CUserTrapManage::SendTrapRepaire({{5001, 4}}, false, 0); }));
  auto req = Decode<request::ArmyListReq>(Packets(kRepair).back());
  ASSERT_EQ(req.armylist_size(), 1);
  EXPECT_EQ(req.armylist(0).item().itemid(), 5001);
  EXPECT_EQ(req.armylist(0).item().itemcount(), 4);
  EXPECT_FALSE(req.isimmediately());
  EXPECT_FALSE(req.has_costres());
  ASSERT_TRUE(StepUntil([] { return CUserTrapManage::GetTrapInjuredCount() == 5; }));
  EXPECT_EQ(CUserTrapManage::GetTrap(5001)->healing(), 4);

  const int64_t price = 6'000'000'000;  // beyond 32 bits
  // The immediate repair of the remaining five adds them to the whole traps once the reply is in:
  // 40 + 5 = 45, with no wounded left. The four still healing count in neither number.
  ASSERT_TRUE(Sent(kRepair, [&] { CUserTrapManage::SendTrapRepaire({{5001, 5}}, true, price); }));
  req = Decode<request::ArmyListReq>(Packets(kRepair).back());
  EXPECT_TRUE(req.isimmediately());
  EXPECT_EQ(req.costres().gold(), price);
  EXPECT_EQ(req.costres().food(), 12000);  // the player's own resources
  EXPECT_EQ(req.costres().wood(), 8000);
  ASSERT_TRUE(StepUntil([] { return CUserTrapManage::GetTrapCount() == 45; }));
  EXPECT_EQ(CUserTrapManage::GetTrapInjuredCount(), 0);
}

TEST_F(WallTrafficTest, ThePickersChoiceGoesOutAsTheDefenders) {
  // Both heroes need a table row as well as a place in the player's list, since the picker leaves
  // out a hero without a row.
  std::vector<common::UserHero> owned(2);
  owned[0].set_heroid(12);
  owned[1].set_heroid(30);
  std::vector<std::shared_ptr<RpgHeroClientData>> rows;
  for (int id : {12, 30}) {
    rows.push_back(std::make_shared<RpgHeroClientData>());
    rows.back()->id = id;
  }
  testsupport::SetTableRows(TableDefine::rpg_hero, rows);
  GlobalData::RoleData()->HeroManager.InitAllHero(owned);
  testsupport::SetEffectBuffs({testsupport::EffectBuff(9601, static_cast<int>(BufferType::HERO_SLOTS), 1)});
  // Opens two of the wall's slots, which is also the limit of the picker's lineup.
  testsupport::GiveBuff(9601, 2);
  ViewCityWallDefendHero::ShowViewCityDefendHero(nullptr);
  Frame();
  auto view = registry->GetUINode<ViewCityWallDefendHero>(UIMANAGE_MUTEX::UIMANAGE_ViewCityWallDefendHero);
  ASSERT_TRUE(view);
  // Slot 0 holds hero 12 from the login, so slot 1 is the open one, and clicking it brings up the
  // picker.
  widgets::TouchDriver::Click(view->m_SelectHeroGrid->GetChild(1)->gameObject());
  auto picker = registry->GetUINode<ViewHeroArraySelect>(UIMANAGE_MUTEX::UIMANAGE_ViewHeroArraySelect);
  ASSERT_TRUE(picker);
  picker->ClearOnClick();  // fills the lineup up to the wall's two
  // Confirming sends the request. Waiting for the new wall record makes sure the reply has arrived
  // before the window's redrawn list is checked.
  ASSERT_TRUE(WallChanged([&] { picker->SureOnClick(); }));
  const auto req = Decode<request::SetHeroListReq>(Packets(kDefend).back());
  EXPECT_EQ(std::vector<int>(req.heroid().begin(), req.heroid().end()), (std::vector<int>{12, 30, 0, 0, 0}));
  EXPECT_EQ(view->m_defendHeroList.size(), 2u);  // the reply redrew the window
}

}  // namespace
