// The headquarters window: the player's card with its rank badge and name, and the summary
// panels that fill themselves when shown: the army, the wall, and the resources that follow
// every resource change.
#include <gtest/gtest.h>

#include "BuildingWindowFixture.h"
#include "city/BuildTile.h"
#include "city/CUserWallManage.h"
#include "city/ViewCityDefenceStatistics.h"
#include "city/ViewHeadQuarterItem.h"
#include "city/ViewSupremeHeadquarters.h"
#include "core/StringUtils.h"
#include "net/proto/alliance.pb.h"
#include "platform/widgets/TouchDriver.h"
#include "player/CUserProfile.h"
#include "player/RoleInfo.h"

namespace {

using namespace buildwindows;
using M = UIMANAGE_MUTEX;

// Captions: the wall panel's four, the army panel's four (one empty), the resources' three.
constexpr const char* kCaptions = "w0|w1|w2|w3|a0||a2|a3|r0|r1|r2";

// Each test starts with a citadel placed and no wall, alliance or granted buff of its own; what a
// test needs beyond that it adds before the window is shown, or while it is open to see whether
// the window follows.
class HeadquartersTest : public testing::Test, public BuildingWindowFixture {
 protected:
  void SetUp() override {
    // The wall has a level row and a description but is not placed here, which lets a test open
    // the headquarters of a city without a wall.
    Start({Level(CObjectType_Citadel, 1), Level(CObjectType_Citadel, 6), Level(CObjectType_CityWall, 2)},
          {Description(CObjectType_Citadel, kCaptions), Description(CObjectType_CityWall)});
    citadel = Place(1, BuildingId::Of(CObjectType_Citadel, 6));
  }
  engine::Ref<ViewSupremeHeadquarters> Open() {
    ViewSupremeHeadquarters::ShowViewSupremeHeadquarters(citadel);
    Frame();
    return Window<ViewSupremeHeadquarters>(M::UIMANAGE_ViewSupremeHeadquarters);
  }
  // Works on the same window object, so the caller's reference stays good. No frame is run: what
  // the window fills on being shown can be read straight away.
  static void Reopen(ViewSupremeHeadquarters& view) {
    view.CloseView();
    ViewSupremeHeadquarters::ShowViewSupremeHeadquarters();
  }
  // The texts of a panel's shown lines, up to the first hidden one.
  static std::vector<std::string> Lines(const ViewSupremeHeadquarters& view, const char* panel) {
    // The panel must be an existing child of "Panels", as the look-up is not checked. Stopping at
    // the first hidden label relies on the panel filling its labels from the front; a line shown
    // after a gap would not be returned.
    std::vector<std::string> lines;
    auto item = view.transform()
                    .Find(std::string("Panels/") + panel)
                    ->gameObject()
                    .GetComponent<ViewHeadQuarterItem>();
    for (const auto& label : item->m_desClassList) {
      if (!label->gameObject().activeSelf()) break;
      lines.push_back(label->text());
    }
    return lines;
  }

  // Null until SetUp has placed the building; Open and the detail action both hand it on.
  CSLGObject* citadel = nullptr;
};

TEST_F(HeadquartersTest, TheCardShowsTheNameAndTheRankBadgeOnlyInAnAlliance) {
  auto view = Open();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->m_playerName->text(), "Ada");
  EXPECT_EQ(view->_labVip->text(), "1");
  EXPECT_FALSE(view->m_ivBtn->gameObject().activeSelf());

  auto alliance = std::make_shared<alliance::AllianceInfo>();
  alliance->mutable_basic()->set_tag("ZZ");
  alliance->set_rank(3);
  // Setting the field tells the open window nothing, hence the Reopen before the badge is checked.
  // The rank picks the sprite: 3 gives "jibie_3".
  GlobalData::RoleData()->my_AllianceUserInfo = alliance;
  Reopen(*view);
  EXPECT_TRUE(view->m_ivBtn->gameObject().activeSelf());
  EXPECT_EQ(view->m_ivBtn->gameObject().GetComponent<widgets::UISprite>()->spriteName(), "jibie_3");

  // This is a copy, so the new name takes effect only through UpdateData, which also brings it to
  // the open window without a Reopen.
  auto profile = CUserProfile::m_userProfile();
  profile.set_name("Bea");
  CUserProfile::UpdateData(profile);  // renamed while open
  EXPECT_EQ(view->m_playerName->text(), "Bea");
}

TEST_F(HeadquartersTest, ThePanelsFillTheirLinesFromTheCaptions) {
  response::UserWall wall;
  // Set before Open because the wall panel reads its values when shown. No limits are granted, so
  // the health reads 120/0.
  wall.set_health(120);
  CUserWallManage::UpdateUserWall(wall);
  auto view = Open();
  ASSERT_TRUE(view);
  const std::string soldiers = StringUtils::FormatNum(GlobalData::GetAllArmyNum());
  EXPECT_EQ(Lines(*view, "CityWall"),
            (std::vector<std::string>{"[FFB321FF]w0[-][FFFFFFFF]120/0[-]", "[FFB321FF]w1[-][FFFFFFFF]0/0[-]",
                                      "[FFB321FF]w2[-][FFFFFFFF]0/0[-]", "[FFB321FF]w3[-][FFFFFFFF]0/0[-]"}));
  // The empty caption is skipped: three captions, the fourth label hidden.
  const auto army = Lines(*view, "Army");
  // Captions are taken by position: 0 to 3 for the wall, 4 to 7 for the army, 8 to 11 for the
  // resources. The empty one at 5 keeps its position, so the resources still start at r0, but it
  // takes up no label.
  ASSERT_EQ(army.size(), 3u);
  EXPECT_EQ(army[0], "[FFB321FF]a0[-]" + soldiers);
  // A value belongs to its caption's position, not to the label it lands on: the march size stays
  // with a3 although that is now the third line.
  EXPECT_EQ(army[2], "[FFB321FF]a3[-]" + StringUtils::FormatNum(GlobalData::GetMarchMaxSize()));
  const auto food = Lines(*view, "Food");
  ASSERT_EQ(food.size(), 3u);  // r0 r1 r2: line 3 has no caption
  EXPECT_EQ(food[0], "[FFB321FF]r0[-]" + StringUtils::FormatNum(int64_t{12000}));
  // The food panel has a detail button like the wall and army panels, but it stays hidden.
  auto detail = view->transform().Find("Panels/Food/IVBtn");
  EXPECT_FALSE(detail->gameObject().activeSelf());
}

TEST_F(HeadquartersTest, TheFoodPanelShowsTheUpkeepInRed) {
  // Twelve captions instead of eleven: the added r3 at position 11 gives each resource panel
  // checked here its fourth line.
  testsupport::SetTableRows(
      TableDefine::building_des,
      std::vector{Description(CObjectType_Citadel, "w0|w1|w2|w3|a0|a1|a2|a3|r0|r1|r2|r3")});
  auto view = Open();
  ASSERT_TRUE(view);
  const std::string upkeep = StringUtils::FormatNum(GlobalData::GetArmyConsumeProvisions());
  // Food's line has the red colour tag and a minus sign before the figure, and Wood's has neither.
  // Reading with at(3) makes a missing fourth line fail the test instead of reading past the end.
  EXPECT_EQ(Lines(*view, "Food").at(3), "[FFB321FF]r3[-][FF0000FF]-" + upkeep + "[-]");
  EXPECT_EQ(Lines(*view, "Wood").at(3), "[FFB321FF]r3[-]" + upkeep);
}

TEST_F(HeadquartersTest, ResourcesFollowEveryChangeAndTheOtherPanelsWaitForTheNextShow) {
  auto view = Open();
  ASSERT_TRUE(view);
  response::UserWall wall;
  wall.set_health(500);
  CUserWallManage::UpdateUserWall(wall);
  // Starts from a copy of the current amounts so that wood is the one value that differs when the
  // change is announced.
  auto resource = *GlobalData::Resource();
  resource.set_wood(4321);
  GlobalData::ResourceChange(resource);
  EXPECT_EQ(Lines(*view, "Wood").at(0), "[FFB321FF]r0[-]" + StringUtils::FormatNum(int64_t{4321}));
  // The health of 500 is already stored, but the panel keeps the 0 it read when shown until the
  // Reopen below.
  EXPECT_EQ(Lines(*view, "CityWall").at(0), "[FFB321FF]w0[-][FFFFFFFF]0/0[-]");
  Reopen(*view);
  EXPECT_EQ(Lines(*view, "CityWall").at(0), "[FFB321FF]w0[-][FFFFFFFF]500/0[-]");
}

TEST_F(HeadquartersTest, TheWallPanelsDetailShowsTheStatisticsOfTheWall) {
  auto view = Open();
  ASSERT_TRUE(view);
  widgets::TouchDriver::Click(view->transform(), "Panels/CityWall/IVBtn");
  Frame();
  EXPECT_FALSE(Shown(M::UIMANAGE_ViewCityDefenceStatistics));  // no wall yet
  // Once a wall stands, the same button opens the statistics, and they get the id of the wall
  // rather than that of the citadel whose window is open.
  Place(12, BuildingId::Of(CObjectType_CityWall, 2));
  view = Open();
  widgets::TouchDriver::Click(view->transform(), "Panels/CityWall/IVBtn");
  Frame();
  EXPECT_TRUE(Shown(M::UIMANAGE_ViewCityDefenceStatistics));
  EXPECT_EQ(ViewCityDefenceStatistics::m_buildTempData().m_buildID, BuildingId::Of(CObjectType_CityWall, 2));
}

TEST_F(HeadquartersTest, TheArmyPanelsDetailShowsTheArmyStatistics) {
  auto view = Open();
  ASSERT_TRUE(view);
  widgets::TouchDriver::Click(view->transform(), "Panels/Army/IVBtn");
  Frame();
  EXPECT_TRUE(Shown(M::MilitaryStatistics));
}

TEST_F(HeadquartersTest, TheBuildingInformationClosesBackToTheHeadquarters) {
  auto view = Open();
  ASSERT_TRUE(view);
  // The information window takes the place of the headquarters instead of lying over it, so
  // closing it has to show the headquarters again, with the same building as before.
  ASSERT_TRUE(widgets::TouchDriver::Click(view->transform(), "Info/BuildInfoBtn"));
  Frame();
  EXPECT_FALSE(Shown(M::UIMANAGE_ViewSupremeHeadquarters));
  ASSERT_TRUE(Shown(M::UIMANAGE_BuildingLevelHeadquarterInfo));
  registry->GetUINode<PopupPanel>(M::UIMANAGE_BuildingLevelHeadquarterInfo)->Close();
  Frame();
  EXPECT_TRUE(Shown(M::UIMANAGE_ViewSupremeHeadquarters));
  EXPECT_EQ(view->m_selfCBuilding, citadel->Building());
}

TEST_F(HeadquartersTest, TheRingsDetailActionOpensTheHeadquarters) {
  const auto& details = BuildTile::DetailActions();
  // Checked first because at() throws for a building type that has no detail action.
  ASSERT_TRUE(details.count(CObjectType_Citadel));
  details.at(CObjectType_Citadel)(citadel);
  Frame();
  EXPECT_TRUE(Shown(M::UIMANAGE_ViewSupremeHeadquarters));
}

}  // namespace
