// The look-up of a tapped kingdom-map point over the real loopback fake server: the owner request
// (151) in the kingdom viewed, the analytics record and the window chosen by the reply's point
// type, the monster's floating text, each reply with its own tapped point while two are in flight,
// a reply without a body, and the point windows' coordinates and bookmark button.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/BIManager.h"
#include "core/GlobalData.h"
#include "net/proto/common.pb.h"
#include "platform/http/WWWForm.h"
#include "platform/widgets/UILabel.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/HttpContentServer.h"
#include "tests/support/WorldAnswers.h"
#include "world/ViewWorldPointBase.h"
#include "world/WorldMapHooks.h"

namespace {

using namespace logintest;

constexpr int kOwnerRequest = 151;

class PointWindow : public ViewWorldPointBase {};

struct Opened {
  std::string window;
  int k, x, y, pointType;
  bool operator==(const Opened&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Opened& o) {
  return out << o.window << " k" << o.k << " (" << o.x << "," << o.y << ") type " << o.pointType;
}

class PointInfoTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    BIManager::_url() = collector.BaseUrl() + "client/loading";
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));  // city (120, 342), kingdom 7
    ASSERT_TRUE(LogIn());
    support::WorldRules rules;
    rules.monsterIds = {5001};
    world = std::make_unique<support::WorldAnswers>(server, rules);
    auto& hooks = WorldMapHooks::Current();
    hooks.ShowViewEmptySpace = [this](const world::PointInfo& p) { Record("empty", p); };
    hooks.ShowCollectionPoint = [this](const world::PointInfo& p) { Record("resource", p); };
    hooks.ShowKindomInfo = [this](const std::shared_ptr<world::PlayerInfo>& p) {
      Record("city", p ? p->point() : world::PointInfo());
    };
    hooks.ShowViewCampsite = [this](const std::shared_ptr<world::PlayerInfo>& p) {
      Record("camp", p ? p->point() : world::PointInfo());
    };
  }
  void TearDown() override {
    BIManager::_url().clear();
    GlobalData::WantToServer() = -1;
  }

  void Record(const std::string& window, const world::PointInfo& p) {
    opened.push_back({window, p.k(), p.x(), p.y(), p.pointtype()});
  }
  // The first point of a kind along the player's row of the map.
  world::PointInfo First(int pointType) const {
    for (int x = 100; x < 400; ++x)
      for (int y = 340; y < 360; ++y)
        if ((x + y) % 2 == 0 && world->PointAt(x, y).pointtype() == pointType) return world->PointAt(x, y);
    ADD_FAILURE() << "no point of type " << pointType;
    return {};
  }
  static void Tap(const world::PointInfo& point) {
    WorldMapHooks::Current().OpenPointInfo(std::make_shared<world::PointInfo>(point));
  }
  // The point types of the analytics records posted so far.
  std::vector<std::string> PointRecords() const {
    std::vector<std::string> out;
    for (const auto& body : collector.Posts("/client/loading")) {
      std::string step, ext;
      for (const auto& [key, value] : http::WWWForm::Decode(body)) {
        if (key == "step") step = value;
        if (key == "ext") ext = value;
      }
      if (step == "WorldPoint") out.push_back(nlohmann::json::parse(ext)["pointType"]);
    }
    return out;
  }

  support::HttpContentServer collector;
  std::unique_ptr<support::WorldAnswers> world;
  std::vector<Opened> opened;
};

TEST_F(PointInfoTest, AMonsterTapPostsItsRecordAndShowsTheFloatingTextOnly) {
  ASSERT_TRUE(WorldMapHooks::Current().OpenPointInfo);
  const world::PointInfo monster = First(4);
  ASSERT_TRUE(Sent(kOwnerRequest, [&] { Tap(monster); }));
  ASSERT_TRUE(StepUntil([&] { return !HudTexts().empty(); }));
  EXPECT_EQ(HudTexts(), std::vector<std::string>{LanguageString::String("LS_003")});
  EXPECT_TRUE(opened.empty());
  ASSERT_TRUE(StepUntil([&] { return !PointRecords().empty(); }));
  EXPECT_EQ(PointRecords(), std::vector<std::string>{"MONSTER"});
}

TEST_F(PointInfoTest, EachKindOpensItsWindowWithTheRepliedPoint) {
  for (int type : {0, 1, 2, 3}) {
    const world::PointInfo point = First(type);
    ASSERT_TRUE(Sent(kOwnerRequest, [&] { Tap(point); }));
  }
  ASSERT_TRUE(StepUntil([&] { return opened.size() >= 4; }));
  std::vector<std::string> windows;
  for (const auto& o : opened) windows.push_back(o.window);
  EXPECT_EQ(windows, (std::vector<std::string>{"empty", "city", "camp", "resource"}));
}

TEST_F(PointInfoTest, TheViewedKingdomGoesIntoTheRequestTheReplyAndTheLabelButNotTheBookmark) {
  GlobalData::WantToServer() = 12;
  world::PointInfo ground = First(0);
  ASSERT_TRUE(Sent(kOwnerRequest, [&] { Tap(ground); }));
  EXPECT_EQ(Decode<world::GetWorldInfoReq>(Packets(kOwnerRequest).back()).k(), 12);
  ASSERT_TRUE(StepUntil([&] { return !opened.empty(); }));
  EXPECT_EQ(opened.front(), (Opened{"empty", 12, ground.x(), ground.y(), 0}));

  // A point window: its coordinates carry the kingdom viewed; its bookmark the point's own.
  auto frame = engine::GameObject::Create("PointWindow");
  auto coord = engine::GameObject::Create("MessageBtn");
  coord->transform().SetParent(&frame->transform());
  auto label = engine::GameObject::Create("CoordLabel");
  label->transform().SetParent(&coord->transform());
  auto text = label->AddComponent<widgets::UILabel>();
  auto window = frame->AddComponent<PointWindow>();
  ground.set_k(7);
  window->Init(ground);
  EXPECT_EQ(text->text(), "K:12 X:" + std::to_string(ground.x()) + " Y:" + std::to_string(ground.y()));
  common::Position marked;
  int action = -1, tag = -1;
  WorldMapHooks::Current().ShowBookEditChose = [&](int a, const std::string&, const common::Position& p,
                                                   int l) {
    action = a;
    marked = p;
    tag = l;
  };
  window->BookmarkOnClick();
  EXPECT_EQ(action, 1);
  EXPECT_EQ(tag, 0);
  EXPECT_EQ(marked.k(), 7);
  EXPECT_EQ(marked.x(), ground.x());

  // In the own kingdom the label shows the player's kingdom.
  GlobalData::WantToServer() = -1;
  window->Init(std::make_shared<world::PlayerInfo>());  // an owner record without a point: coordinates 0
  EXPECT_EQ(text->text(), "K:7 X:0 Y:0");
}

TEST_F(PointInfoTest, TwoTapsBeforeTheFirstReplyOpenEachTappedPointAndAnEmptyReplyKeepsTheCachedOne) {
  server.ReplyTo(kOwnerRequest, ServerPacket{kOwnerRequest, 0, {}});
  world::PointInfo first = First(0);
  world::PointInfo second = First(3);
  second.set_pointtype(0);  // cached as empty ground: without a reply it opens as that
  Tap(first);
  Tap(second);  // both sent before any reply is handled
  ASSERT_TRUE(StepUntil([&] { return opened.size() >= 2; }));
  EXPECT_EQ(opened, (std::vector<Opened>{{"empty", first.k(), first.x(), first.y(), 0},
                                         {"empty", second.k(), second.x(), second.y(), 0}}));
}

TEST_F(PointInfoTest, APointOffTheMapSendsNothing) {
  world::PointInfo off;
  off.set_x(600);
  off.set_y(10);
  Tap(off);
  Settle();
  EXPECT_TRUE(Packets(kOwnerRequest).empty());
  EXPECT_TRUE(opened.empty());
}

}  // namespace
