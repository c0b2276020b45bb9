// The server overview over the real loopback fake server: one kingdom object per listed server at
// its own place, none for an empty list, and the press that chooses the kingdom the map shows;
// the map's requests then name that kingdom and its points leave the player's own as it is.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "assets/AssetPool.h"
#include "assets/BundleManager.h"
#include "core/GlobalData.h"
#include "core/Scenes.h"
#include "net/proto/world.pb.h"
#include "platform/engine/Scene.h"
#include "player/RoleInfo.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/BookmarkAnswers.h"
#include "tests/support/WorldAnswers.h"
#include "world/TileCal45.h"
#include "world/WorldBuildingObj.h"
#include "world/WorldMap.h"

namespace {

using namespace logintest;

constexpr int kOwnKingdom = 3;
constexpr int kBlockCmd = 141;

class ServerOverviewTest : public testing::Test, public LoginFixture {
 protected:
  void Start(std::vector<int> kingdoms) {
    auto reply = SampleReply();
    reply.mutable_kingdom()->set_currentkingdom(kOwnKingdom);
    server.ReplyTo(1, ServerPacket::Of(1, reply));
    support::BookmarkRules rules;
    rules.kingdoms = std::move(kingdoms);
    overview = std::make_unique<support::BookmarkAnswers>(server, rules);
    support::WorldRules world;
    world.kingdom = kOwnKingdom;
    map = std::make_unique<support::WorldAnswers>(server, world);
    ASSERT_TRUE(LogIn());
    GlobalData::WantToServer() = -1;  // as the navigation bar leaves it
    ASSERT_TRUE(Sent(702, [] { SceneWorld().OnEnter(); }));
    Settle();
  }
  static std::vector<engine::Ref<WorldBuildingObj>> Kingdoms() {
    return engine::Object::FindObjectsOfType<WorldBuildingObj>();
  }
  engine::Ref<WorldBuildingObj> Kingdom(int serverId) {
    for (const auto& kingdom : Kingdoms())
      if (kingdom->_crossInfo.serverid() == serverId) return kingdom;
    return {};
  }
  std::unique_ptr<support::BookmarkAnswers> overview;
  std::unique_ptr<support::WorldAnswers> map;
};

TEST_F(ServerOverviewTest, AnEmptyListCreatesNoObjects) {
  Start({});
  EXPECT_TRUE(Kingdoms().empty());
}

TEST_F(ServerOverviewTest, EachCopyTakesTheEntryAndThePlaceOfItsOwnIndex) {
  Start({kOwnKingdom, 5, 7, 8});
  ASSERT_EQ(Kingdoms().size(), 4u);
  const std::map<int, float> places{{kOwnKingdom, -3.5f}, {5, -1.5f}, {7, 0.5f}, {8, 2.5f}};
  for (const auto& kingdom : Kingdoms()) {
    const int id = kingdom->_crossInfo.serverid();
    ASSERT_TRUE(places.count(id)) << id;
    EXPECT_FLOAT_EQ(kingdom->transform().localPosition().x, places.at(id)) << id;
    EXPECT_EQ(kingdom->gameObject().name(), "WorldBuildingObj(Clone)");
  }
}

TEST_F(ServerOverviewTest, PressingTheOwnKingdomKeepsTheOwnMap) {
  Start({kOwnKingdom, 7});
  ASSERT_TRUE(Kingdom(kOwnKingdom));
  Kingdom(kOwnKingdom)->OnPress();
  EXPECT_EQ(GlobalData::WantToServer(), -1);
}

TEST_F(ServerOverviewTest, PressingKingdomSevenShowsItsMapAndLeavesThePlayersKingdom) {
  Start({kOwnKingdom, 7});
  ASSERT_TRUE(Kingdom(7));
  Kingdom(7)->OnPress();
  EXPECT_EQ(GlobalData::WantToServer(), 7);
  const std::size_t before = Packets(kBlockCmd).size();
  BundleManager::Instance()->LoadObject(AssetPool::Instance().Scene.FullPath("Kindom"), false);
  engine::SceneManager::LoadScene("Kindom", engine::LoadSceneMode::Additive);
  ASSERT_TRUE(StepUntil([&] { return Packets(kBlockCmd).size() > before; }));
  Settle();
  const auto blocks = Packets(kBlockCmd);
  for (std::size_t i = before; i < blocks.size(); ++i)
    EXPECT_EQ(blocks[i].Request<world::GetWorldInfoReq>().k(), 7);
  // Kingdom 7's points, pushed and answered, hold no city of the player's.
  map->PushWorldInfo(map->Block(120, 342, 4, 4, 7));
  Settle();
  EXPECT_EQ(GlobalData::RoleData()->ServerLine, kOwnKingdom);
  EXPECT_EQ(GlobalData::WantToServer(), 7);
}

}  // namespace
