// The resource tile window over the real loopback fake server: the groups by who gathers, a
// gather sent from it (also after another opener used the shared send window), and the live
// progress of the player's own gather, with a tile smaller than the load and without a speed; the
// server's tile shows the own gather while it gathers, and a neighbour another player gathers on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "data/MailMapTables.h"
#include "data/SoldierTables.h"
#include "data/TableDefine.h"
#include "march/CMarchManage.h"
#include "march/EmMarch.h"
#include "march/MapManager.h"
#include "march/ViewMarchTroops.h"
#include "player/BufferType.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/MarchAnswers.h"
#include "tests/support/TableRows.h"
#include "tests/support/WorldAnswers.h"
#include "ui/UINodeManager.h"
#include "world/ViewCollectionPoint.h"
#include "world/WorldMapHooks.h"

namespace {

using namespace logintest;

constexpr int kMarchCmd = 143;
constexpr int64_t kUid = 880001;

class CollectionPointTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));  // soldiers 101: 250 at home
    ASSERT_TRUE(LogIn());
    world = std::make_unique<support::WorldAnswers>(server, support::WorldRules{});
    const int now = static_cast<int>(GlobalData::GetServerTimeSecond());
    support::MarchRules rules;
    rules.now = [now] { return now; };
    // The tile of a gather shows it while the march gathers there.
    rules.onState = [this](const world::UserMarchInfo& march) {
      if (march.marchinfo().state() == static_cast<int>(EmMarchState::GATHERING))
        world->Stand(march);
      else
        world->Leave(march.marchinfo().target().x(), march.marchinfo().target().y());
    };
    marches = std::make_unique<support::MarchAnswers>(server, rules);
    auto tile = std::make_shared<ResTileClientData>();
    tile->id = 0;
    tile->res_type = 1;
    tile->name = "tile_wood";
    tile->icon = "wood_tile";
    tile->description = "tip_a|tip_b";
    testsupport::SetTableRows(TableDefine::res_tile_client, std::vector{tile});
    auto soldier = std::make_shared<SoldierClientData>();
    soldier->id = 101;
    soldier->speed = 40;
    soldier->load = 10;
    testsupport::SetTableRows(TableDefine::soldier_client, std::vector{soldier});
    using testsupport::EffectBuff;
    testsupport::SetEffectBuffs({EffectBuff(81, static_cast<int>(BufferType::MARCH_SIZE), 1),
                                 EffectBuff(82, static_cast<int>(BufferType::MARCH_SLOTS), 1)});
    testsupport::GiveBuff(81, 1000);
    testsupport::GiveBuff(82, 5);
  }
  world::PointInfo FreeTile() const {
    for (int x = 100; x < 400; ++x)
      for (int y = 340; y < 360; ++y)
        if ((x + y) % 2 == 0 && world->PointAt(x, y).pointtype() == 3) return world->PointAt(x, y);
    ADD_FAILURE() << "no resource tile";
    return {};
  }
  static engine::Ref<ViewCollectionPoint> Window() {
    auto window = UINodeManager::Instance()->GetUINode<ViewCollectionPoint>(
        UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewCollectionPoint);
    return window && window->gameObject().activeSelf() ? window : engine::Ref<ViewCollectionPoint>();
  }
  static std::string Text(const engine::Ref<widgets::UILabel>& label) { return label ? label->text() : "?"; }
  // The own gather on a tile: started `ago` seconds before the server's now.
  static world::PointInfo OwnGather(int speed, int64_t load, int64_t amount, int ago) {
    world::PointInfo point;
    point.set_id(1);
    point.set_x(150);
    point.set_y(350);
    point.set_gridtype(1);
    point.set_pointtype(3);
    point.set_itemid(0);
    point.set_owneruid(kUid);
    point.set_gatherspeed(speed);
    point.set_armyload(load);
    point.set_amount(amount);
    point.set_gatherstarttime(static_cast<int>(GlobalData::GetServerTimeSecond()) - ago);
    return point;
  }

  // Taps the tile and waits for its window of the server's answer.
  engine::Ref<ViewCollectionPoint> Tap(const world::PointInfo& tile) {
    if (auto shown = Window()) shown->gameObject().SetActive(false);
    if (!Sent(151, [&] { WorldMapHooks::Current().OpenPointInfo(std::make_shared<world::PointInfo>(tile)); }))
      return {};
    StepUntil([&] { return static_cast<bool>(Window()); });
    return Window();
  }

  std::unique_ptr<support::WorldAnswers> world;
  std::unique_ptr<support::MarchAnswers> marches;
};

TEST_F(CollectionPointTest, AFreeTileTappedOffersGatheringAndGatherSendsAGatherToIt) {
  const world::PointInfo tile = FreeTile();
  ASSERT_TRUE(
      Sent(151, [&] { WorldMapHooks::Current().OpenPointInfo(std::make_shared<world::PointInfo>(tile)); }));
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(Window()); }));
  auto window = Window();
  EXPECT_EQ(window->showType, 0);
  EXPECT_EQ(Text(window->m_targetLabel), "[FE0000FF]" + LanguageString::GetLang("TS_tip_020"));
  EXPECT_EQ(Text(window->m_count1Label), std::to_string(tile.amount()));
  EXPECT_EQ(Text(window->m_tipsContent),
            LanguageString::String("tip_a") + "\n" + LanguageString::String("tip_b") + "\n");

  // Another opener used the shared send window first (an encampment elsewhere).
  int encamped = 0;
  auto other = ViewMarchTroops::ShowMarchTroops(EmCropsType::ENCAMP, 200, 300);
  other->onClickMarch = [&](const std::vector<common::ArmyInfo>&, const std::vector<int>&, float) {
    ++encamped;
  };
  Frame();

  window->GatherOnClick();
  Frame();
  auto send = ViewMarchTroops::Instance();
  ASSERT_TRUE(send && send->gameObject().activeSelf());
  EXPECT_EQ(send->_cropsType, EmCropsType::GATHER);
  ASSERT_TRUE(Sent(kMarchCmd, [&] { send->GoOnClick(); }));
  const auto req = Decode<world::WorldMarchReq>(Packets(kMarchCmd).back());
  EXPECT_EQ(req.marchtype(), world::WorldMarchReq::GATHER);
  EXPECT_EQ(req.x(), tile.x());
  EXPECT_EQ(req.y(), tile.y());
  ASSERT_EQ(req.army_size(), 1);
  EXPECT_EQ(req.army(0).armynum(), 250);
  EXPECT_EQ(encamped, 0);
}

TEST_F(CollectionPointTest, TheProgressEndsWhenTheTileOrTheLoadIsGathered) {
  struct Case {
    int speed;
    int64_t load, amount;
    double elapsed;
    int64_t gathered, timeLeft;
  } cases[] = {
      {3600, 1000, 5000, 100, 100, 900},  // one a second
      {3600, 1000, 300, 100, 100, 200},   // the tile ends first
      {3600, 1000, 300, 400, 300, -100},  // done
      {0, 1000, 300, 400, 0, 0},          // no speed: nothing gathered, no end
  };
  for (const Case& c : cases) {
    world::PointInfo point = OwnGather(c.speed, c.load, c.amount, 0);
    const auto progress = ViewCollectionPoint::GatherProgress(point, c.elapsed);
    EXPECT_EQ(progress.gathered, c.gathered) << c.speed << " " << c.amount;
    EXPECT_EQ(progress.timeLeft, c.timeLeft) << c.speed << " " << c.amount;
  }
}

TEST_F(CollectionPointTest, TheOwnGatherShowsItsProgressAndGivesWayToGatheringAtItsEnd) {
  ViewCollectionPoint::ShowCollectionPoint(OwnGather(3600, 1000, 5000, 100));
  Frame();
  auto window = Window();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->showType, 1);
  EXPECT_NEAR(window->m_collectionSlider->value(), 0.1f, 0.01f);
  EXPECT_EQ(Text(window->m_count1Label), "4900");

  // Without a speed nothing counts as gathered, the recall stays and the label names the load.
  window->Init(OwnGather(0, 1000, 5000, 100));
  Frame();
  EXPECT_EQ(window->showType, 1);
  EXPECT_EQ(window->m_collectionSlider->value(), 0.0f);
  EXPECT_EQ(Text(window->m_lastTimeLabel), LanguageString::String("XJGL_ui_003") + ":0/1000");

  // Without a load nothing is left to gather: the gather group, the slider at 0.
  window->Init(OwnGather(3600, 0, 5000, 10));
  Frame();
  EXPECT_EQ(window->showType, 0);
  EXPECT_EQ(window->m_collectionSlider->value(), 0.0f);

  window->Init(OwnGather(3600, 1000, 5000, 1000));  // the load is full
  Frame();
  EXPECT_EQ(window->showType, 0);
}

TEST_F(CollectionPointTest, TheServerShowsAGatherOnItsTileWhileTheMarchGathersThere) {
  const world::PointInfo tile = FreeTile();
  auto window = Tap(tile);
  ASSERT_TRUE(window);
  window->GatherOnClick();
  Frame();
  auto send = ViewMarchTroops::Instance();
  ASSERT_TRUE(send);
  ASSERT_TRUE(Sent(kMarchCmd, [&] { send->GoOnClick(); }));
  ASSERT_TRUE(StepUntil([&] { return !marches->MarchIds().empty(); }));
  const int64_t id = marches->MarchIds().back();

  marches->PushNextState(id);  // arrived: gathering
  ASSERT_TRUE(StepUntil([&] { return CMarchManage::GetMarchInfo(EmMarchState::GATHERING).size() == 1; }));
  window = Tap(tile);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->showType, 1);  // the own gather, counting
  EXPECT_EQ(window->m_pointInfo.owneruid(), kUid);
  EXPECT_EQ(window->m_pointInfo.gatherspeed(), 3600);
  EXPECT_EQ(window->m_pointInfo.armyload(), 2500);
  EXPECT_EQ(window->m_pointInfo.gatherstarttime(), marches->March(id).gatherstarttime());

  marches->PushNextState(id);  // home-bound: the tile is free again
  window = Tap(tile);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->showType, 0);
}

TEST_F(CollectionPointTest, ANeighbourTileAnotherPlayerGathersOnShowsThatPlayer) {
  support::WorldRules rules;
  world::PlayerInfo neighbour;
  world::PointInfo& placed = *neighbour.mutable_point();
  placed.set_x(4);  // from the own city
  placed.set_y(-2);
  placed.set_pointtype(3);
  placed.set_owneruid(200001);
  placed.set_name("Bryn");
  placed.set_gatherspeed(3600);
  rules.neighbours = {neighbour};
  world = std::make_unique<support::WorldAnswers>(server, rules);
  const world::PointInfo tile = world->PointAt(rules.ownX + 4, rules.ownY - 2);
  ASSERT_EQ(tile.owneruid(), 200001);
  EXPECT_EQ(tile.k(), rules.kingdom);
  auto window = Tap(tile);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->showType, 2);
  EXPECT_EQ(Text(window->m_targetLabel), "[EAA21AFF]Bryn");
  // The neighbour moves with the city.
  world->PushChangeServer(rules.ownX + 10, rules.ownY + 10);
  EXPECT_EQ(world->PointAt(rules.ownX + 14, rules.ownY + 8).owneruid(), 200001);
}

}  // namespace
