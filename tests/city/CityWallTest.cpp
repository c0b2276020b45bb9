// The wall's building window: its rows' bars and hints from the wall and the traps, each row's
// window opened in its place and closing back to it, the statistics of the wall's building, and
// the tap's detail action.
#include <gtest/gtest.h>

#include "BuildingWindowFixture.h"
#include "army/CUserTrapManage.h"
#include "army/ViewCityWallTrapFactory.h"
#include "city/BuildTile.h"
#include "city/CUserWallManage.h"
#include "city/CityWallItemBase.h"
#include "city/ViewCityDefenceStatistics.h"
#include "city/ViewCityTrapRepair.h"
#include "city/ViewCityWall.h"
#include "city/ViewCityWallDefendHero.h"
#include "city/ViewCityWallRepair.h"
#include "platform/widgets/TouchDriver.h"
#include "player/BufferType.h"
#include "tests/city/WallRecords.h"

namespace {

using namespace buildwindows;
using M = UIMANAGE_MUTEX;
using walltest::Trap;
using walltest::TrapRow;

// Ids of the effect rows that SetUp defines. Defining a row grants nothing: a test has to call
// GiveBuff with the id, and a limit whose buff was not given counts as 0, as in the 300/0 of the
// health label.
constexpr int kHealth = 9501;    // HEALTH_BOOST of the wall, flat
constexpr int kSlots = 9502;     // HERO_SLOTS, flat
constexpr int kCapacity = 9503;  // TRAP_CAPACITY, flat
constexpr int kSalvage = 9504;   // TRAP_SALVAGE of traps, ten-thousandths

// Each test starts with a level-4 wall at position 12 and no buffs given, so it has to set the
// limits it relies on.
class CityWallTest : public testing::Test, public BuildingWindowFixture {
 protected:
  void SetUp() override {
    Start({Level(CObjectType_CityWall, 4)}, {Description(CObjectType_CityWall)});
    using testsupport::EffectBuff;
    // The third argument is what a given amount is divided by: 2500 of the salvage effect over
    // 10000 is 0.25, while the flat effects divide by 1.
    testsupport::SetEffectBuffs(
        {EffectBuff(kHealth, static_cast<int>(BufferType::HEALTH_BOOST), 1, "ArmyType", 8),
         EffectBuff(kSlots, static_cast<int>(BufferType::HERO_SLOTS), 1),
         EffectBuff(kCapacity, static_cast<int>(BufferType::TRAP_CAPACITY), 1),
         EffectBuff(kSalvage, static_cast<int>(BufferType::TRAP_SALVAGE), 10000, "ArmyType", 9)});
    testsupport::SetTableRows(TableDefine::soldier_client, std::vector{TrapRow(5001)});
    wall = Place(12, BuildingId::Of(CObjectType_CityWall, 4));
  }
  // The window appears after a frame has run, so Frame comes before the lookup. Callers assert the
  // result, since a window that did not open gives an empty reference.
  engine::Ref<ViewCityWall> Open() {
    ViewCityWall::ShowViewCityWall(wall);
    Frame();
    return Window<ViewCityWall>(M::UIMANAGE_ViewCityWall);
  }
  // The name has to be that of a child under Rows, because the found transform is used without a
  // check.
  template <class Row>
  static engine::Ref<Row> RowOf(const ViewCityWall& view, const char* name) {
    return view.transform().Find(std::string("Rows/") + name)->gameObject().GetComponent<Row>();
  }
  // fireIn counts seconds from the current server time: 60 leaves the wall burning, -5 puts the
  // end of the fire in the past. heroes fills the slots from the first, so 2 sets hero1 and hero2,
  // and 0 leaves all three unset. The record goes through the manager so that rows already on
  // screen are redrawn.
  static void SetWall(int health, int64_t fireIn, int heroes) {
    response::UserWall record;
    record.set_health(health);
    record.set_firetime(static_cast<int>(GlobalData::GetServerTimeSecond() + fireIn));
    record.set_recover(3600);
    if (heroes > 0) record.set_hero1(11);
    if (heroes > 1) record.set_hero2(12);
    if (heroes > 2) record.set_hero3(13);
    CUserWallManage::UpdateUserWall(record);
  }

  CSLGObject* wall = nullptr;
};

TEST_F(CityWallTest, TheRowsShowTheWallAndTheTrapsAgainstTheirLimits) {
  // 2 guarding heroes against 3 slots leave one free, which is what lights the hint of the hero
  // row.
  testsupport::GiveBuff(kSlots, 3);
  testsupport::GiveBuff(kCapacity, 50);
  SetWall(300, 60, 2);
  auto view = Open();
  ASSERT_TRUE(view);
  auto heroes = RowOf<CityWallGuardingHero>(*view, "GuardingHero");
  EXPECT_EQ(heroes->m_countLabel->text(), "2/3");
  EXPECT_TRUE(heroes->m_tips->gameObject().activeSelf());
  EXPECT_EQ(heroes->m_tips->spriteName(), "img_01");
  // No maximum health: the bar is empty and the label shows the health over 0.
  auto repair = RowOf<CityWallRepair>(*view, "Repair");
  EXPECT_EQ(repair->m_countLabel->text(), "300/0");
  EXPECT_EQ(repair->m_countSlider->value(), 0.0f);
  EXPECT_TRUE(repair->m_tips->gameObject().activeSelf());  // burning
  auto traps = RowOf<CityWallTrapRepair>(*view, "TrapRepair");
  EXPECT_EQ(traps->m_countLabel->text(), "0/50");
  EXPECT_FALSE(traps->m_tips->gameObject().activeSelf());

  testsupport::GiveBuff(kHealth, 600);
  SetWall(300, -5, 3);  // a new record redraws every row
  EXPECT_EQ(repair->m_countLabel->text(), "300/600");
  EXPECT_FLOAT_EQ(repair->m_countSlider->value(), 0.5f);
  EXPECT_FALSE(repair->m_tips->gameObject().activeSelf());
  // Called directly in place of waiting for time to pass; one call adds one point, 300 to 301,
  // without a new record.
  CUserWallManage::HealthTime();  // the local recovery moves the bar
  EXPECT_EQ(repair->m_countLabel->text(), "301/600");
  EXPECT_FALSE(heroes->m_tips->gameObject().activeSelf());  // 3 of 3
}

TEST_F(CityWallTest, SalvageableTrapsAreTheDamagedTimesTheSalvageFactor) {
  testsupport::GiveBuff(kCapacity, 50);
  testsupport::GiveBuff(kSalvage, 2500);
  // 20 traps in stock and 9 damaged ones. The factory row counts the 20, the repair row what
  // salvage yields from the 9, with the fraction dropped.
  CUserTrapManage::UpdateAddTrap(Trap(5001, 20, 9));
  SetWall(300, -5, 0);
  auto view = Open();
  ASSERT_TRUE(view);
  auto traps = RowOf<CityWallTrapRepair>(*view, "TrapRepair");
  EXPECT_EQ(traps->m_countLabel->text(), "11/50");  // 9 x 1.25 = 11.25
  EXPECT_TRUE(traps->m_tips->gameObject().activeSelf());
  EXPECT_EQ(RowOf<CityWallTrapFactory>(*view, "TrapFactory")->m_countLabel->text(), "20/50");
}

TEST_F(CityWallTest, EachRowAndTheInformationOpenTheirWindowWhoseCloseBringsTheWallBack) {
  SetWall(300, -5, 0);
  struct Case {
    const char* button;
    M window;
  };
  for (const Case& c : {Case{"Rows/GuardingHero", M::UIMANAGE_ViewCityWallDefendHero},
                        Case{"Rows/Repair", M::UIMANAGE_ViewCityWallRepair},
                        Case{"Rows/TrapFactory", M::UIMANAGE_ViewCityWallTrapFactory},
                        Case{"Rows/TrapRepair", M::UIMANAGE_ViewCityTrapRepair},
                        Case{"Info/BuildInfoBtn", M::UIMANAGE_BuildingLevelCityWall}}) {
    SCOPED_TRACE(c.button);
    auto view = Open();
    ASSERT_TRUE(view);
    widgets::TouchDriver::Click(view->transform(), c.button);
    Frame();
    EXPECT_TRUE(Shown(c.window));
    EXPECT_FALSE(Shown(M::UIMANAGE_ViewCityWall));
    // Closed through the common PopupPanel type, so one loop serves five window classes.
    registry->GetUINode<PopupPanel>(c.window)->Close();
    Frame();
    EXPECT_TRUE(Shown(M::UIMANAGE_ViewCityWall));
    // The reference taken before the click must still name the wall's building after the return.
    EXPECT_EQ(view->m_selfCBuilding, wall->Building());
  }
}

TEST_F(CityWallTest, TheStatisticsShowTheWallsBuilding) {
  auto view = Open();
  ASSERT_TRUE(view);
  widgets::TouchDriver::Click(view->m_statisBtn->gameObject());
  Frame();
  EXPECT_TRUE(Shown(M::UIMANAGE_ViewCityDefenceStatistics));
  // The building reaches the statistics window through static data, so the id kept there shows
  // which one was handed over.
  EXPECT_EQ(ViewCityDefenceStatistics::m_buildTempData().m_buildID, BuildingId::Of(CObjectType_CityWall, 4));
}

TEST_F(CityWallTest, TheRingsDetailActionOpensTheWallWindow) {
  ViewCityWall::ShowViewCityWall(nullptr);  // no object: nothing
  Frame();
  EXPECT_FALSE(Shown(M::UIMANAGE_ViewCityWall));
  const auto& details = BuildTile::DetailActions();
  // Checked first because at throws when the key is absent.
  ASSERT_TRUE(details.count(CObjectType_CityWall));
  details.at(CObjectType_CityWall)(wall);
  Frame();
  EXPECT_TRUE(Shown(M::UIMANAGE_ViewCityWall));
}

}  // namespace
