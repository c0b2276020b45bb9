// The city and camp windows of the kingdom map over the real loopback fake server: the button
// group by the relation to the player (also while another kingdom is viewed), the refusals of an
// attack, the transport without a market, and the own camp's recall and army.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "march/ViewMarchDetailInfo.h"
#include "march/ViewMarchTroops.h"
#include "net/proto/alliance.pb.h"
#include "player/BufferType.h"
#include "player/RoleInfo.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/MarchAnswers.h"
#include "tests/support/TableRows.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewMessagePanel.h"
#include "ui/ViewSureOption.h"
#include "world/ViewCampsite.h"
#include "world/ViewKindomInfo.h"

namespace {

using namespace logintest;

// The player's own id: passed as the owner it makes a city or a camp the player's, and Encamped()
// gives it to each march.
constexpr int64_t kUid = 880001;

// Tests open a window with a point built by Player() and then check which button group is visible
// or what a button does. The player belongs to the alliance tagged OWN and named Ours, which the
// points are compared with.
class CityPopupTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));  // city (120, 342), kingdom 7
    ASSERT_TRUE(LogIn());
    marches = std::make_unique<support::MarchAnswers>(server, support::MarchRules{});
    // Effect 61 is tied to the march slots before it is granted, so that the grant counts towards
    // them.
    testsupport::SetEffectBuffs({testsupport::EffectBuff(61, static_cast<int>(BufferType::MARCH_SLOTS), 1)});
    testsupport::GiveBuff(61, 5);
    auto own = std::make_shared<alliance::AllianceInfo>();
    own->set_allianceid(8);
    // Both the tag and the name are set, because an ally's city is recognised by the two together.
    own->mutable_basic()->set_tag("OWN");
    own->mutable_basic()->set_name("Ours");
    GlobalData::RoleData()->my_AllianceUserInfo = own;
  }
  // Runs even when an ASSERT ends a test halfway through the table of relations, so a viewed
  // kingdom does not leak into the next test.
  void TearDown() override { GlobalData::WantToServer() = -1; }

  // Builds a point in kingdom 7. The tag goes on the point and the alliance name on the player, so
  // a test can let the two disagree. The default place (200,300) is away from the own city at
  // (120,342).
  static std::shared_ptr<world::PlayerInfo> Player(int64_t owner, int type, const std::string& tag,
                                                   const std::string& allianceName, int x = 200,
                                                   int y = 300) {
    auto player = std::make_shared<world::PlayerInfo>();
    world::PointInfo& point = *player->mutable_point();
    point.set_x(x);
    point.set_y(y);
    point.set_k(7);
    point.set_pointtype(type);
    point.set_owneruid(owner);
    point.set_tag(tag);
    point.set_name("Lord");
    player->set_alliancename(allianceName);
    return player;
  }
  // Empty when the window is closed, even if its node still exists; Camp() and Dialog() work the
  // same way.
  static engine::Ref<ViewKindomInfo> City() {
    auto window =
        UINodeManager::Instance()->GetUINode<ViewKindomInfo>(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewKindomInfo);
    return window && window->gameObject().activeSelf() ? window : engine::Ref<ViewKindomInfo>();
  }
  static engine::Ref<ViewCampsite> Camp() {
    auto window = UINodeManager::Instance()->GetUINode<ViewCampsite>(UIMANAGE_MUTEX::UIMANAGE_ViewCampsite);
    return window && window->gameObject().activeSelf() ? window : engine::Ref<ViewCampsite>();
  }
  // Returns the index of the one active group, or -1 if none is active. With groups 1 and 2 both
  // active the value goes from -1 to 1 to -2 and stays there, so a second visible group cannot
  // pass for a correct one.
  template <std::size_t N>
  static int ShownGroup(const std::array<engine::Ref<engine::Transform>, N>& groups) {
    int shown = -1;
    for (std::size_t i = 0; i < N; ++i)
      if (groups[i] && groups[i]->gameObject().activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
    return shown;  // -2: more than one
  }
  static engine::Ref<ViewSureOption> Dialog() {
    auto dialog = UINodeManager::Instance()->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
    return dialog && dialog->gameObject().activeSelf() ? dialog : engine::Ref<ViewSureOption>();
  }
  // A march of the player that starts at the own city and stands at (x,y) in kingdom 7; the camp
  // window finds it by that target tile.
  static world::UserMarchInfo Encamped(int64_t id, int x, int y) {
    world::UserMarchInfo march;
    world::MarchInfo& m = *march.mutable_marchinfo();
    m.set_marchid(id);
    m.set_uid(kUid);
    m.set_marchtype(4);
    m.set_state(6);
    m.mutable_target()->set_k(7);
    m.mutable_target()->set_x(x);
    m.mutable_target()->set_y(y);
    m.mutable_startpoint()->set_x(120);
    m.mutable_startpoint()->set_y(342);
    return march;
  }

  std::unique_ptr<support::MarchAnswers> marches;
};

// Ownership goes before alliance, and the same X and Y do not make a city the player's own. An
// ally needs both tag and alliance name to match: with OWN but Others the city falls into group 1,
// like an enemy's.
TEST_F(CityPopupTest, TheGroupFollowsTheRelationToThePlayer) {
  struct Case {
    const char* name;
    std::shared_ptr<world::PlayerInfo> player;
    int viewed;  // the kingdom viewed, -1: the own
    int group;
  } cases[] = {
      {"own city", Player(kUid, 1, "OWN", "Ours", 120, 342), -1, 0},
      {"another's city at the own X and Y in kingdom 7", Player(5, 1, "", "", 120, 342), 7, 1},
      {"an ally's city", Player(5, 1, "OWN", "Ours"), -1, 2},
      {"an ally's NPC city", Player(0, 5, "OWN", "Ours"), -1, 3},
      {"the same tag, another alliance name", Player(5, 1, "OWN", "Others"), -1, 1},
      {"an enemy", Player(5, 1, "FOE", "Foes"), -1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the window is shown, since the group is chosen for the kingdom viewed at that
    // moment.
    GlobalData::WantToServer() = c.viewed;
    ViewKindomInfo::ShowKindomInfo(c.player);
    Frame();
    ASSERT_TRUE(City());
    EXPECT_EQ(ShownGroup(City()->typeTrList), c.group);
  }
}

// A city with the own tag but another alliance name gets the same group as an enemy's, yet
// attacking it is still refused.
TEST_F(CityPopupTest, AnAttackOnAnAllyIsRefusedWithAText) {
  ASSERT_TRUE(ViewMessagePanel::Show());
  ViewKindomInfo::ShowKindomInfo(Player(5, 1, "OWN", "Others"));
  Frame();
  City()->AttackOnClick();
  Frame();
  auto panel = ViewMessagePanel::Instance();
  ASSERT_TRUE(panel && panel->m_gridTr && panel->m_gridTr->childCount() == 1);
  const std::string text = panel->m_gridTr->GetChild(0)->gameObject().GetComponent<MessageItem>()->m_meg;
  EXPECT_FALSE(text.empty());
  // The troop window may not exist or may just be hidden; either way no march was started.
  auto send = ViewMarchTroops::Instance();
  EXPECT_FALSE(send && send->gameObject().activeSelf());
}

TEST_F(CityPopupTest, AShieldedCityOnlyGetsTheNotice) {
  // A foreign tag and name, so that the shield is the only reason left for the attack to stop.
  auto player = Player(5, 1, "FOE", "Foes");
  // Counted from the server's clock, the shield has ten more minutes to run whenever the test is
  // executed.
  player->mutable_point()->set_shieldtime(static_cast<int>(GlobalData::GetServerTimeSecond()) + 600);
  ViewKindomInfo::ShowKindomInfo(player);
  Frame();
  City()->AttackOnClick();
  Frame();
  EXPECT_TRUE(Dialog());
  auto send = ViewMarchTroops::Instance();
  EXPECT_FALSE(send && send->gameObject().activeSelf());
}

TEST_F(CityPopupTest, TransportWithoutAMarketShowsTheTextAndCloses) {
  ViewKindomInfo::ShowKindomInfo(Player(5, 1, "OWN", "Ours"));
  Frame();
  // Counts the texts already there, so that the one added by the click can be told apart.
  const std::size_t texts = HudTexts().size();
  City()->TransportOnClick();
  Frame();
  ASSERT_EQ(HudTexts().size(), texts + 1);
  EXPECT_EQ(HudTexts().back(), LanguageString::String("alliance_transport_001"));
  EXPECT_FALSE(City());
}

// When several own marches stand on the tile, the window keeps the last match: 901 and 902 both
// fit, so 902 is the one recalled. March 903 comes later but stands on another tile.
TEST_F(CityPopupTest, OfTwoOwnCampsOnATileTheLastFoundIsRecalled) {
  UIManager::Instance()->UpdateMarchQue(Encamped(901, 210, 310));
  UIManager::Instance()->UpdateMarchQue(Encamped(902, 210, 310));
  UIManager::Instance()->UpdateMarchQue(Encamped(903, 212, 310));  // another tile
  ViewCampsite::ShowViewCampsite(Player(kUid, 2, "OWN", "Ours", 210, 310));
  Frame();
  auto camp = Camp();
  ASSERT_TRUE(camp);
  EXPECT_EQ(ShownGroup(camp->typeTrList), 0);
  ASSERT_TRUE(camp->m_MarchInfo);
  EXPECT_EQ(camp->m_MarchInfo->marchid(), 902);
  ASSERT_TRUE(Sent(148, [&] { camp->RecallOnClick(); }));
  // The request has to name the march the window holds, not merely be sent.
  EXPECT_EQ(Decode<world::ChangeMarchReq>(Packets(148).back()).marchid(), 902);

  // Reused for an enemy camp: group 1; the own camp without its march: group 0 and no march.
  ViewCampsite::ShowViewCampsite(Player(5, 2, "FOE", "Foes", 210, 310));
  Frame();
  EXPECT_EQ(ShownGroup(Camp()->typeTrList), 1);
  EXPECT_FALSE(Camp()->m_MarchInfo);
  // No march of the player targets (300,300), so the owner decides the group while the march stays
  // empty.
  ViewCampsite::ShowViewCampsite(Player(kUid, 2, "OWN", "Ours", 300, 300));
  Frame();
  EXPECT_EQ(ShownGroup(Camp()->typeTrList), 0);
  EXPECT_FALSE(Camp()->m_MarchInfo);
  Camp()->RecallOnClick();
  Camp()->InspectArmyOnClick();
  Settle();
  // The one packet is the recall from the first camp; the two clicks just made sent nothing.
  EXPECT_EQ(Packets(148).size(), 1u);
  EXPECT_TRUE(Camp()) << "nothing to recall or inspect: the window stays";
}

// Same owner, type and place as an enemy's camp would have; tag and alliance name alone lead to
// group 2.
TEST_F(CityPopupTest, AnAllysCampShowsOnlyThePlayerInfo) {
  ViewCampsite::ShowViewCampsite(Player(5, 2, "OWN", "Ours"));
  Frame();
  ASSERT_TRUE(Camp());
  EXPECT_EQ(ShownGroup(Camp()->typeTrList), 2);
}

}  // namespace
