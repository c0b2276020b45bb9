// The windows the wall's rows open: the repair window's state text and bars, the burning bar
// that hides itself when the fire is out and offers the extinguishing item, and the defending
// heroes with their open and locked slots and the hero picker.
#include <gtest/gtest.h>

#include <chrono>

#include "city/CUserWallManage.h"
#include "city/ViewCityWallDefendHero.h"
#include "city/ViewCityWallRepair.h"
#include "city/ViewDefendWallHeroItem.h"
#include "core/GlobalData.h"
#include "data/CharacterTables.h"
#include "data/LanguageString.h"
#include "data/TextTables.h"
#include "hero/UserHeroExt.h"
#include "hero/UserHeroManager.h"
#include "hero/ViewHeroArraySelect.h"
#include "platform/engine/WallClock.h"
#include "platform/widgets/TouchDriver.h"
#include "player/BufferType.h"
#include "player/QueueListManage.h"
#include "player/RoleInfo.h"
#include "player/ViewUseItemOption.h"
#include "tests/data/TableFixture.h"
#include "tests/support/TableRows.h"
#include "tests/ui/UIFixture.h"

namespace {

constexpr int kSlots = 9401;  // HERO_SLOTS, flat

// fireIn counts from the server's current whole second: above 0 the wall burns, below 0 the end of
// the fire has passed and nothing burns.
response::UserWall Wall(int64_t fireIn) {
  response::UserWall wall;
  wall.set_health(300);
  wall.set_firetime(static_cast<int>(GlobalData::GetServerTimeSecond() + fireIn));
  return wall;
}

// A repair that began 10 s ago and has 900 s to go, so it is running in every test that adds it.
// The type marks it as the wall's.
response::UserQueue WallRepair() {
  response::UserQueue queue;
  queue.set_qid(61);
  queue.set_type(static_cast<int>(PROCESS_TYPE::PROCESS_TYPE_Wall_Repair));
  queue.set_starttime(static_cast<int>(GlobalData::GetServerTimeSecond() - 10));
  queue.set_endtime(static_cast<int>(GlobalData::GetServerTimeSecond() + 900));
  queue.set_finishtime(queue.endtime());
  return queue;
}

// Runs the wall windows on a UI root with sample tables and a pinned clock. Wall records and
// queues are put in directly, without a server.
class WallWindowsTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  WallWindowsTest() {
    // Fire and repair times are whole seconds of the server's clock. Pinned half-way through a
    // second, a second that passes between writing a record and reading it back cannot change
    // what the bar shows.
    engine::WallClock::Pin(engine::WallClock::TimePoint(std::chrono::milliseconds(1'800'000'000'500)));
    tabletest::LoadSampleTables();
    // With EN the text lookup reads the US column, the one the wall_004 row below fills.
    LanguageString::languageType() = LANGUAGE_TYPE::EN;
    // Ties the buff id to the hero slots but grants none. A test opens slots with GiveBuff.
    testsupport::SetEffectBuffs(
        {testsupport::EffectBuff(kSlots, static_cast<int>(BufferType::HERO_SLOTS), 1)});
    StartUIRoot();
  }
  engine::Ref<ViewCityWallRepair> OpenRepair() {
    ViewCityWallRepair::ShowViewCityWallRepair([this] { ++closed; });
    Frame();
    return registry->GetUINode<ViewCityWallRepair>(UIMANAGE_MUTEX::UIMANAGE_ViewCityWallRepair);
  }
  engine::Ref<ViewCityWallDefendHero> OpenDefend() {
    ViewCityWallDefendHero::ShowViewCityDefendHero([this] { ++closed; });
    Frame();
    return registry->GetUINode<ViewCityWallDefendHero>(UIMANAGE_MUTEX::UIMANAGE_ViewCityWallDefendHero);
  }
  // Gives the player heroes that carry nothing but an id. Icon and name come from the rpg_hero
  // table, so a hero can be owned here and still have nothing to show.
  static void OwnHeroes(std::vector<int> ids) {
    std::vector<common::UserHero> heroes;
    for (int id : ids) {
      common::UserHero hero;
      hero.set_heroid(id);
      heroes.push_back(hero);
    }
    GlobalData::RoleData()->HeroManager.InitAllHero(std::move(heroes));
  }
  // Names the first active marker in the order lock, add, select. A slot with all three off gives
  // "none", so it fails the comparison instead of passing for one of the other states.
  static std::string Shown(const ViewDefendWallHeroItem& slot) {
    if (slot.m_loak->gameObject().activeSelf()) return "Lock";
    if (slot.m_add->gameObject().activeSelf()) return "Add";
    if (slot.m_select->gameObject().activeSelf()) return "Select";
    return "none";
  }

  // Raised by the close callbacks that OpenRepair and OpenDefend pass in.
  int closed = 0;
};

TEST_F(WallWindowsTest, TheRepairWindowSaysWhatTheWallNeeds) {
  struct Case {
    const char* name;
    int64_t fireIn;
    bool queue;
    const char* key;
  };
  // There is one text for two conditions, and a running repair wins over a fire: the last case
  // reads wall_010. The bars do not compete, so that case shows both.
  for (const Case& c :
       {Case{"calm", -5, false, "wall_007"}, Case{"burning", 60, false, "wall_013"},
        Case{"repairing", -5, true, "wall_010"}, Case{"burning and repairing", 60, true, "wall_010"}}) {
    SCOPED_TRACE(c.name);
    // Queues are static data. The first two cases need them cleared to be sure that no repair is
    // running.
    QueueListManage::Clear();
    if (c.queue) QueueListManage::UpdateAddQueue(WallRepair());
    CUserWallManage::UpdateUserWall(Wall(c.fireIn));
    auto view = OpenRepair();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->m_desLabel->text(), c.key);
    EXPECT_EQ(view->m_progressCityWallBurn->gameObject().activeSelf(), c.fireIn > 0);
    EXPECT_EQ(view->m_progressCityWallRepair->gameObject().activeSelf(), c.queue);
    // Each case closes its window so that the next one opens it afresh. The callback must run once
    // per closing, four times in all.
    view->Close();
    Frame();
  }
  EXPECT_EQ(closed, 4);
}

TEST_F(WallWindowsTest, ARecordWhileOpenRedrawsTheRepairWindow) {
  CUserWallManage::UpdateUserWall(Wall(-5));
  auto view = OpenRepair();
  ASSERT_TRUE(view);
  // No Frame runs between the record and the check, so the window has to redraw inside
  // UpdateUserWall. The same goes for UpdateAddQueue below, after which the repair text replaces
  // the fire text although the wall still burns.
  CUserWallManage::UpdateUserWall(Wall(60));
  EXPECT_EQ(view->m_desLabel->text(), "wall_013");
  QueueListManage::UpdateAddQueue(WallRepair());
  EXPECT_EQ(view->m_desLabel->text(), "wall_010");
}

TEST_F(WallWindowsTest, TheBurningBarHidesItselfWhenTheFireIsOutUntilTheNextRefresh) {
  CUserWallManage::UpdateUserWall(Wall(1));  // at most a second of fire
  // The clock stands at half a second, so 0.5 s of fire are left. The bar is visible for that time
  // although its label already cuts the rest to 00:00.
  auto view = OpenRepair();
  ASSERT_TRUE(view);
  auto& bar = view->m_progressCityWallBurn->gameObject();
  ASSERT_TRUE(bar.activeSelf());
  Frame();
  EXPECT_EQ(view->m_progressCityWallBurn->m_time_Label->text(), "00:00");  // under a second left
  double left = 0;
  // Each pass is a 0.15 s frame, long enough for one 0.1 s step of the fire, so the half second is
  // gone after about five passes. The limit of 20 keeps a fire that does not end from hanging the
  // test, and the assert after the loop reports it.
  for (int i = 0; i < 20 && CUserWallManage::IsFire(left); ++i) {
    Frame(0.15);
    CUserWallManage::OnFrame();
  }
  ASSERT_FALSE(CUserWallManage::IsFire(left));
  // The bar notices the end of the fire in its own frame update, so it needs this frame to hide.
  // The next frame shows that it does not come back by itself.
  Frame();
  EXPECT_FALSE(bar.activeSelf());
  Frame();
  EXPECT_FALSE(bar.activeSelf());
  CUserWallManage::UpdateUserWall(Wall(120));  // burning again: the window's refresh shows it
  EXPECT_TRUE(bar.activeSelf());
  // The bar is active again as soon as the record is in, but its label is checked after a frame.
  // 120 s less the half second of the pinned clock is 119.5 s, which is cut to 01:59.
  Frame();
  EXPECT_EQ(view->m_progressCityWallBurn->m_time_Label->text(), "01:59");
}

TEST_F(WallWindowsTest, TheExtinguishButtonOffersTheItem) {
  CUserWallManage::UpdateUserWall(Wall(120));
  auto view = OpenRepair();
  ASSERT_TRUE(view);
  // The dialog is there right after the click, with no frame in between. The player owns none of
  // the item, so it opens with a count of 0 and the shop's price.
  widgets::TouchDriver::Click(view->m_progressCityWallBurn->m_outFireBtn->gameObject());
  auto dialog = registry->GetUINode<ViewUseItemOption>(UIMANAGE_MUTEX::ViewUseItemOption);
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->gameObject().activeSelf());
  EXPECT_EQ(dialog->m_price, 500);  // the sample shop row
  EXPECT_EQ(dialog->_ownNum, 0);
  EXPECT_EQ(dialog->_labTittle->text(), LanguageString::GetLang("BB_ui_002"));
  EXPECT_EQ(dialog->_itemData->id, ProgressCityWallBurn::kOutFireItem);
}

TEST_F(WallWindowsTest, SlotsOpenUpToTheBuffsAndLockedOnesRefuse) {
  testsupport::GiveBuff(kSlots, 3);
  auto hero = std::make_shared<RpgHeroClientData>();
  hero->id = 12;
  hero->icon = "Character_12";
  hero->name = "hero_12";
  // Hero 12 is the one hero with a row. Hero 13 below is owned and on the wall but has none.
  testsupport::SetTableRows(TableDefine::rpg_hero, std::vector{hero});
  auto text = std::make_shared<TextData>();
  text->id = "wall_004";
  text->US = "{0} heroes free";
  testsupport::SetTableRows(TableDefine::text, std::vector{text});
  // Seven heroes owned and two of them on the wall leave five free. Hero 99 is on the wall but not
  // owned, so it is not subtracted and takes no slot: 12 moves up to slot 0 and 13 to slot 1. Hero
  // 13 counts as defending even though its slot looks open.
  OwnHeroes({12, 13, 14, 15, 16, 17, 18});
  auto wall = Wall(-5);
  wall.set_hero1(99);  // not owned: skipped
  wall.set_hero2(12);
  wall.set_hero3(13);
  CUserWallManage::UpdateUserWall(wall);

  auto view = OpenDefend();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->m_HeroSubstitution->text(), "5 heroes free");
  std::vector<std::string> shown;
  // With three slots granted, slots 0 to 2 are open and slots 3 and 4 locked.
  for (int i = 0; i < view->m_SelectHeroGrid->childCount(); ++i)
    shown.push_back(
        Shown(*view->m_SelectHeroGrid->GetChild(i)->gameObject().GetComponent<ViewDefendWallHeroItem>()));
  // Slot 1 holds hero 13, which has no row here: it shows as open.
  EXPECT_EQ(shown, (std::vector<std::string>{"Select", "Add", "Add", "Lock", "Lock"}));
  auto first = view->m_SelectHeroGrid->GetChild(0)->gameObject().GetComponent<ViewDefendWallHeroItem>();
  EXPECT_EQ(first->m_icon->spriteName(), "Character_12");

  // Slot 3 is locked: the click answers with a red hint and must not open the picker.
  widgets::TouchDriver::Click(view->m_SelectHeroGrid->GetChild(3)->gameObject());
  EXPECT_EQ(HudTexts(), std::vector<std::string>{"[ff0000]wall_003[-]"});
  EXPECT_FALSE(registry->GetUINode<ViewHeroArraySelect>(UIMANAGE_MUTEX::UIMANAGE_ViewHeroArraySelect));

  // Slot 2 is open and empty, so the picker comes up, with the 3 granted slots as its limit.
  widgets::TouchDriver::Click(view->m_SelectHeroGrid->GetChild(2)->gameObject());
  auto picker = registry->GetUINode<ViewHeroArraySelect>(UIMANAGE_MUTEX::UIMANAGE_ViewHeroArraySelect);
  ASSERT_TRUE(picker);
  EXPECT_EQ(ViewHeroArraySelect::m_maxHero(), 3);
  ASSERT_EQ(ViewHeroArraySelect::m_userHeroList()->size(), 1u);  // 13 has no hero row here
  EXPECT_EQ(ViewHeroArraySelect::m_userHeroList()->front()->record.heroid(), 12);
  EXPECT_EQ(SelectHeroClass::selectHeroType(), SelectHeroType::CityWallDefend);
}

TEST_F(WallWindowsTest, ANewWallRecordRedrawsTheSlots) {
  testsupport::GiveBuff(kSlots, 1);
  OwnHeroes({12});
  CUserWallManage::UpdateUserWall(Wall(-5));
  auto view = OpenDefend();
  ASSERT_TRUE(view);
  // Fetched once and read again after the new record, so the window has to refill this slot in
  // place. An id of 0 means the slot is empty.
  auto slot = view->m_SelectHeroGrid->GetChild(0)->gameObject().GetComponent<ViewDefendWallHeroItem>();
  EXPECT_EQ(slot->m_heroID, 0);
  auto wall = Wall(-5);
  wall.set_hero1(12);
  CUserWallManage::UpdateUserWall(wall);
  EXPECT_EQ(slot->m_heroID, 12);
  // The close callback runs inside Close. No frame is needed before the count is checked.
  view->Close();
  EXPECT_EQ(closed, 1);
}

}  // namespace
