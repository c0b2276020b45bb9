// The kingdom map's point cache over the real loopback fake server: the block requests around a
// centre (order, sizes, the grid's edges), where each point is kept, the replies that make blocks
// fresh, the pushed points and the visit to another kingdom, the monster refresh, the teleport
// request and the enter and leave messages.
#include <gtest/gtest.h>

#include "core/GlobalData.h"
#include "core/SceneServices.h"
#include "net/proto/world.pb.h"
#include "platform/engine/Debug.h"
#include "player/RoleInfo.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/WorldAnswers.h"
#include "world/LoadBigMapInfo.h"

namespace {

using namespace logintest;

// Packets with this number decode as GetWorldInfoReq. The enter and leave messages, 149 and 150,
// use the same type with fewer fields set.
constexpr int kBlockRequest = 141;

// One block request in a form that can be compared, so a whole list can be checked for order and
// size together. The stream operator below makes a mismatch readable in the test output.
struct Req {
  int x, y, width, height;
  bool operator==(const Req&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Req& r) {
  return out << "(" << r.x << "," << r.y << " " << r.width << "x" << r.height << ")";
}

class BlockCacheTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));  // city (120, 342), kingdom 7
    ASSERT_TRUE(LogIn());
  }
  // Called by the tests rather than by SetUp, so that a test can choose its own rules or run
  // without any map answers.
  void Answer(support::WorldRules rules = {}) {
    world = std::make_unique<support::WorldAnswers>(server, rules);
  }

  // The block requests sent since `from`, as (x, y, width x height).
  std::vector<Req> Requests(std::size_t from = 0) const {
    std::vector<Req> out;
    const auto packets = Packets(kBlockRequest);
    // The index counts all block requests sent so far. To look at one step alone, take the packet
    // count before it and pass that in.
    for (std::size_t i = from; i < packets.size(); ++i) {
      const auto req = Decode<world::GetWorldInfoReq>(packets[i]);
      EXPECT_TRUE(req.marchinfo());
      out.push_back({req.x(), req.y(), req.width(), req.height()});
    }
    return out;
  }
  // Waits for at least this many, so it cannot show that no more follow. Tests that need an exact
  // number settle first and then compare the count.
  bool RequestsArrive(std::size_t count) {
    return StepUntil([&] { return Packets(kBlockRequest).size() >= count; });
  }
  // Row comes before column here, the reverse of x and y. The block may not exist until something
  // is stored in it, hence the null check on each step.
  bool Fresh(int row, int column) {
    return StepUntil([&] {
      auto* block = LoadBigMapInfo::worldMapsInfo(row, column);
      return block && block->freshCount > 0;
    });
  }

  std::unique_ptr<support::WorldAnswers> world;
};

TEST_F(BlockCacheTest, ACentreOnAnEmptyGridAsksForItsBlockFirstThenTheEightAround) {
  Answer();
  // Blocks are ten points wide and high: 255 / 10 is column 25 and 511 / 10 is row 51. A request
  // names the point 4 into the block, so this one asks for (254, 514). The neighbours follow by
  // column 24 to 26 and, within each, by row 50 to 52, without the centre.
  LoadBigMapInfo::ReqCenterMapInfo(255, 511, false);
  EXPECT_EQ(LoadBigMapInfo::m_currentCenterCellX(), 25);
  EXPECT_EQ(LoadBigMapInfo::m_currentCenterCellY(), 51);
  ASSERT_TRUE(RequestsArrive(9));
  EXPECT_EQ(Requests(), (std::vector<Req>{{254, 514, 5, 5},
                                          {244, 504, 5, 5},
                                          {244, 514, 5, 5},
                                          {244, 524, 5, 5},
                                          {254, 504, 5, 5},
                                          {254, 524, 5, 5},
                                          {264, 504, 5, 5},
                                          {264, 514, 5, 5},
                                          {264, 524, 5, 5}}));
  for (const auto& packet : Packets(kBlockRequest)) EXPECT_EQ(Decode<world::GetWorldInfoReq>(packet).k(), 7);

  // The replies make the blocks fresh: the same centre asks for nothing more.
  ASSERT_TRUE(Fresh(51, 25));
  // Row 52, column 26 is the last block in the request order. The second call can stay silent only
  // if none of the nine is stale.
  ASSERT_TRUE(Fresh(52, 26));
  LoadBigMapInfo::ReqCenterMapInfo(255, 511, false);
  Settle();
  EXPECT_EQ(Packets(kBlockRequest).size(), 9u);
  // The reply's points are kept where the server put them.
  const auto block = world->Block(254, 514, 5, 5);
  ASSERT_FALSE(block.empty());
  for (const auto& point : block) EXPECT_TRUE(LoadBigMapInfo::HasCacheData(point.x(), point.y()));
}

TEST_F(BlockCacheTest, AtTheGridsFarCornerNoBlockBeyondItIsAskedForAndTheLastOnesAreWider) {
  Answer();
  // The centre is column 50, row 101. Column 51 and row 102 get no request of their own, which
  // removes five of the eight neighbours and leaves four requests. The neighbour in row 101 is
  // asked for with height 7 and the one in column 50 with width 6, while the centre itself goes
  // out as 5x5.
  LoadBigMapInfo::ReqCenterMapInfo(505, 1015, false);
  ASSERT_TRUE(RequestsArrive(4));
  Settle();
  EXPECT_EQ(Requests(), (std::vector<Req>{{504, 1014, 5, 5},  // the centre: column 50, row 101
                                          {494, 1004, 5, 5},
                                          {494, 1014, 5, 7},
                                          {504, 1004, 6, 5}}));
}

TEST_F(BlockCacheTest, EachPointHasOneSlotAndNothingOffTheMapIsKept) {
  struct Case {
    int x, y, row, column, index;
    bool second;
  };
  // A block has five cells across, each holding two points. The index is (y % 10) / 2 * 5 + (x %
  // 10) / 2, so (7, 9) gives 4 * 5 + 3 = 23. In these cases odd coordinates take the cell's second
  // point and even ones the first; (511, 1023) gives 1 * 5 + 0 = 5, second.
  const Case cases[] = {
      {7, 9, 0, 0, 23, true}, {8, 10, 1, 0, 4, false}, {511, 1023, 102, 51, 5, true}, {0, 0, 0, 0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    auto point = std::make_shared<world::PointInfo>();
    point->set_x(c.x);
    point->set_y(c.y);
    // The type must not be 0, because a point of type 0 counts as no data, as the end of this test
    // shows.
    point->set_pointtype(2);
    ASSERT_TRUE(LoadBigMapInfo::CacheMapInfo(c.x, c.y, point, false));
    BigCells* block = LoadBigMapInfo::worldMapsInfo(c.row, c.column);
    ASSERT_TRUE(block);
    ASSERT_TRUE(block->bigCells[static_cast<std::size_t>(c.index)]);
    const auto& cell = *block->bigCells[static_cast<std::size_t>(c.index)];
    EXPECT_EQ(c.second ? cell.pointinfo1 : cell.pointinfo0, point);
    EXPECT_TRUE(LoadBigMapInfo::HasCacheData(c.x, c.y));
    EXPECT_EQ(block->freshCount, 0);  // stored without refresh
  }

  engine::LogCapture log;
  // 512 and 1024 are the first values past the far edges. The negative ones matter because integer
  // division rounds towards zero: -1 / 10 and -2 / 10 are both 0, so without a range check they
  // would land in the first column.
  for (auto [x, y] : {std::pair{512, 0}, {-1, 5}, {0, 1024}, {65536 + 8, 10}, {-2, 4}}) {
    SCOPED_TRACE(testing::Message() << x << "," << y);
    auto point = std::make_shared<world::PointInfo>();
    point->set_pointtype(1);
    EXPECT_FALSE(LoadBigMapInfo::CacheMapInfo(x, y, point, true));
    EXPECT_FALSE(LoadBigMapInfo::HasCacheData(x, y));
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "off the map"));
  // The 16-bit wrap of 65544 would have been 8: that slot stays empty.
  EXPECT_FALSE(LoadBigMapInfo::HasCacheData(8, 10) && LoadBigMapInfo::CachedPoint(8, 10)->pointtype() == 1);

  auto ground = std::make_shared<world::PointInfo>();
  ground->set_pointtype(0);
  LoadBigMapInfo::CacheMapInfo(20, 30, ground, false);
  EXPECT_FALSE(LoadBigMapInfo::HasCacheData(20, 30));  // empty ground is no data
}

TEST_F(BlockCacheTest, AReplyWithoutPointsLeavesItsBlockStaleSoItIsAskedForAgain) {
  support::WorldRules empty;
  empty.occupiedPercent = 0;
  // The nine blocks cover x from 240 to 269, so a city at 400 is in none of them and every reply
  // comes back without points.
  empty.ownX = 400;  // the own city lies elsewhere
  Answer(empty);
  LoadBigMapInfo::ReqCenterMapInfo(255, 511, false);
  ASSERT_TRUE(RequestsArrive(9));
  // Gives the replies time to arrive, so that the zero below results from empty answers and not
  // from answers still on their way.
  Settle();
  EXPECT_EQ(LoadBigMapInfo::worldMapsInfo(51, 25)->freshCount, 0);
  LoadBigMapInfo::ReqCenterMapInfo(255, 511, false);
  // Eighteen is nine and nine again: all the blocks stayed stale, not just the centre.
  ASSERT_TRUE(RequestsArrive(18));
}

TEST_F(BlockCacheTest, ARefreshAsksForAFreshCentreAgainAndDropsItsPointsFirst) {
  Answer();
  LoadBigMapInfo::ReqCenterMapInfo(255, 511, false);
  ASSERT_TRUE(Fresh(51, 25));
  // One point the server is known to send for the centre block, followed through removal and
  // return.
  const auto kept = world->Block(254, 514, 5, 5).front();
  ASSERT_TRUE(LoadBigMapInfo::HasCacheData(kept.x(), kept.y()));
  ASSERT_TRUE(RequestsArrive(9));
  // The first round has to be over before the count is taken, or a late request from it would be
  // mistaken for the refresh.
  Settle();
  const std::size_t before = Packets(kBlockRequest).size();
  LoadBigMapInfo::ReqCenterMapInfo(255, 511, true);
  // Nothing is stepped between the call and this check, so no reply can have refilled the block;
  // the point was dropped by the call itself.
  EXPECT_FALSE(LoadBigMapInfo::HasCacheData(kept.x(), kept.y()));  // before the reply
  ASSERT_TRUE(RequestsArrive(before + 1));
  EXPECT_EQ(Requests(before).front(), (Req{254, 514, 5, 5}));
  ASSERT_TRUE(StepUntil([&] { return LoadBigMapInfo::HasCacheData(kept.x(), kept.y()); }));
}

TEST_F(BlockCacheTest, TheMonsterRefreshMakesEveryBlockStaleButKeepsItsPoints) {
  Answer();
  LoadBigMapInfo::ReqCenterMapInfo(255, 511, false);
  ASSERT_TRUE(RequestsArrive(9));
  ASSERT_TRUE(Fresh(51, 25));
  const auto kept = world->Block(254, 514, 5, 5).front();
  world->PushMonsterFresh();
  ASSERT_TRUE(StepUntil([] { return LoadBigMapInfo::worldMapsInfo(51, 25)->freshCount == 0; }));
  EXPECT_TRUE(LoadBigMapInfo::HasCacheData(kept.x(), kept.y()));
  const std::size_t before = Packets(kBlockRequest).size();
  LoadBigMapInfo::ReqCenterMapInfo(255, 511, false);
  // Nine new requests show that the push reached the neighbours too, since the wait above looked
  // only at the centre block.
  ASSERT_TRUE(RequestsArrive(before + 9));
}

TEST_F(BlockCacheTest, PushedPointsAreKeptWithoutFreshnessAndOnlyTheOwnCityEndsAVisit) {
  Answer();
  // The line is set to a value other than the kingdom of the login, 7, so that a change made by
  // the pushed city can be seen.
  GlobalData::RoleData()->ServerLine = 3;
  GlobalData::WantToServer() = 7;  // kingdom 7 is being viewed

  world::PointInfo camp = world->PointAt(10, 10);
  // Type 2 makes this a stored point that is not the own city. Point (10, 10) falls in row 1,
  // column 1.
  camp.set_pointtype(2);
  world->PushWorldInfo({camp});
  ASSERT_TRUE(StepUntil([] { return LoadBigMapInfo::HasCacheData(10, 10); }));
  EXPECT_EQ(LoadBigMapInfo::worldMapsInfo(1, 1)->freshCount, 0);
  EXPECT_EQ(GlobalData::RoleData()->ServerLine, 3);  // the visit goes on
  EXPECT_EQ(GlobalData::WantToServer(), 7);

  world->PushWorldInfo({world->OwnCity()});
  // -1 stands for no visit. The same push sets the line back from 3 to 7.
  ASSERT_TRUE(StepUntil([] { return GlobalData::WantToServer() == -1; }));
  EXPECT_EQ(GlobalData::RoleData()->ServerLine, 7);
  EXPECT_TRUE(LoadBigMapInfo::HasCacheData(120, 342));
}

TEST_F(BlockCacheTest, WhileAnotherKingdomIsViewedTheBlocksAreAskedForThere) {
  Answer();
  // While this is set, requests carry it as their kingdom; in the first test, without it, they
  // carry 7 from the login.
  GlobalData::WantToServer() = 12;
  LoadBigMapInfo::ReqCenterMapInfo(255, 511, false);
  ASSERT_TRUE(RequestsArrive(9));
  for (const auto& packet : Packets(kBlockRequest)) EXPECT_EQ(Decode<world::GetWorldInfoReq>(packet).k(), 12);
}

TEST_F(BlockCacheTest, AMonstersEndTurnsItsPointIntoEmptyGround) {
  auto monster = std::make_shared<world::PointInfo>();
  monster->set_x(30);
  monster->set_y(40);
  monster->set_pointtype(4);
  monster->set_itemid(7);
  monster->set_gridtype(2);
  // The cache keeps this very object and not a copy, as the slot test compares the pointers. The
  // timeout therefore changes it in place, and its cleared fields can be read through the local
  // pointer.
  LoadBigMapInfo::CacheMapInfo(30, 40, monster, false);
  LoadBigMapInfo::OnPointInfoTimeout(monster);
  EXPECT_FALSE(LoadBigMapInfo::HasCacheData(30, 40));
  EXPECT_EQ(monster->itemid(), 0);
  EXPECT_EQ(monster->gridtype(), 0);
}

TEST_F(BlockCacheTest, ATeleportIsRefusedOnlyOffTheMapAndTheReplyMovesTheCity) {
  Answer();
  // No cell file is loaded: a target on the map still goes out.
  world::TeleportReq targeted;
  targeted.set_itemid(200102);
  targeted.mutable_target()->set_x(300);
  targeted.mutable_target()->set_y(600);
  // With true the request's target is used and checked against the map; with false, further down,
  // the request goes out as a random teleport.
  ASSERT_TRUE(Sent(142, [&] { LoadBigMapInfo::SendReqTeleport(targeted, true); }));
  const auto sent = Decode<world::TeleportReq>(Packets(142).back());
  EXPECT_FALSE(sent.randomteleport());
  EXPECT_EQ(sent.target().x(), 300);
  ASSERT_TRUE(StepUntil([] { return GlobalData::RoleData()->X == 300 && GlobalData::RoleData()->Y == 600; }));

  // One target past each of the four edges. Each must produce the hint at once, before any
  // exchange with the server.
  for (auto [x, y] : {std::pair{512, 10}, {0, 1024}, {-1, 0}, {0, -1}}) {
    world::TeleportReq off = targeted;
    off.mutable_target()->set_x(x);
    off.mutable_target()->set_y(y);
    LoadBigMapInfo::SendReqTeleport(off, true);
    EXPECT_EQ(HudTexts().back(), "[ff0000]迁移坐标不合法![-]");
  }
  Settle();
  // Still the single packet from the accepted teleport; settling first means a refused one sent
  // late would have been counted.
  EXPECT_EQ(Packets(142).size(), 1u);

  world::TeleportReq random;
  // If the target were checked in random mode, this value would be refused and no second packet
  // would go out.
  random.mutable_target()->set_x(9999);  // not looked at
  ASSERT_TRUE(Sent(142, [&] { LoadBigMapInfo::SendReqTeleport(random, false); }));
  EXPECT_TRUE(Decode<world::TeleportReq>(Packets(142).back()).randomteleport());
  // The landing place is picked on the server side, so it is compared with what the answers report
  // and not with a fixed number.
  ASSERT_TRUE(StepUntil([&] { return GlobalData::RoleData()->X == world->OwnPosition().x(); }));
}

TEST_F(BlockCacheTest, TheServersMovePushMovesTheCity) {
  Answer();
  // No request comes before this push: the city must move on the server's message alone.
  world->PushChangeServer(200, 400);
  ASSERT_TRUE(StepUntil([] { return GlobalData::RoleData()->X == 200 && GlobalData::RoleData()->Y == 400; }));
}

TEST_F(BlockCacheTest, EnteringAndLeavingTheMapTellTheServerTheOwnKingdomAndCity) {
  ASSERT_TRUE(Sent(149, [] { LoadBigMapInfo::EnterWorldMap(); }));
  // Leaving is triggered through the scene service, so this also checks that the map has its
  // handler registered there.
  ASSERT_TRUE(Sent(150, [] { SceneServices::Run(SceneService::CloseKindomWindows); }));
  for (int cmd : {149, 150}) {
    const auto req = Decode<world::GetWorldInfoReq>(Packets(cmd).back());
    EXPECT_EQ(req.k(), 7);
    EXPECT_EQ(req.x(), 120);
    EXPECT_EQ(req.y(), 342);
    // Width and march info must be absent, not merely zero; that sets these messages apart from
    // the block requests, which carry both.
    EXPECT_FALSE(req.has_width());
    EXPECT_FALSE(req.has_marchinfo());
  }
}

}  // namespace
