// The send-march window and its soldier panel over a logged-in client: quick select from the
// lowest army id within the march maximum (rally and reinforcement caps included), each kind's
// count kept while the recycled rows scroll, the pickers' room, the time with the speed bonus,
// the load, and Go with its refusals and the opener's callback.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/GlobalData.h"
#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "data/SoldierTables.h"
#include "data/TableDefine.h"
#include "march/MapManager.h"
#include "march/MarchRoom.h"
#include "march/ViewHeroMarchSelectItem.h"
#include "march/ViewMarchHeroItem.h"
#include "march/ViewMarchTroops.h"
#include "march/ViewSelectArmy.h"
#include "march/ViewSelectMarchHero.h"
#include "march/ViewShowHeroMarch.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "player/BufferType.h"
#include "player/RoleInfo.h"
#include "tests/hero/HeroRows.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/TableRows.h"
#include "ui/UINodeManager.h"
#include "ui/ViewCalculator.h"

namespace {

using namespace logintest;
using Pairs = std::vector<std::pair<int, int64_t>>;

// Ids that tie each effect row to the value later given with GiveBuff. The tests change a bonus by
// giving a new value under the same id.
constexpr int kSizeBuff = 71, kSlotBuff = 72, kGatherSpeedBuff = 73, kHeroSlotBuff = 74;

// One soldier kind at home. With the default load of 10, a thousand soldiers carry 10000.
struct Kind {
  int id;
  int64_t free;
  int speed = 40;
  int load = 10;
};

class SendMarchTest : public testing::Test, public LoginFixture {
 protected:
  // Logs in with these soldiers at home (in the order given) and a march maximum.
  void Start(const std::vector<Kind>& kinds, int64_t maximum) {
    auto reply = SampleReply();
    // Drops the sample reply's own soldiers, so the totals in the tests come from the given kinds
    // alone.
    reply.clear_armylist();
    std::vector<std::shared_ptr<SoldierClientData>> rows;
    for (const Kind& kind : kinds) {
      auto* army = reply.add_armylist();
      army->set_armyid(kind.id);
      army->set_freecount(kind.free);
      auto row = std::make_shared<SoldierClientData>();
      row->id = kind.id;
      row->name = "name_" + std::to_string(kind.id);
      row->speed = kind.speed;
      row->load = kind.load;
      rows.push_back(row);
    }
    testsupport::SetTableRows(TableDefine::soldier_client, rows);
    server.ReplyTo(1, ServerPacket::Of(1, reply));
    // A fatal failure inside a helper ends only the helper: the calling test goes on, with the
    // failure already recorded.
    ASSERT_TRUE(LogIn());
    using testsupport::EffectBuff;
    // The third argument divides the given value: MARCH_SIZE over 1 counts soldiers directly,
    // while 2500 over 10000 is a quarter. The speed row also carries a MarchType condition.
    testsupport::SetEffectBuffs(
        {EffectBuff(kSizeBuff, static_cast<int>(BufferType::MARCH_SIZE), 1),
         EffectBuff(kSlotBuff, static_cast<int>(BufferType::MARCH_SLOTS), 1),
         EffectBuff(kGatherSpeedBuff, static_cast<int>(BufferType::MARCH_SPEED), 10000, "MarchType", 3)});
    testsupport::GiveBuff(kSizeBuff, maximum);
    testsupport::GiveBuff(kSlotBuff, 5);
  }
  // The default target (140, 342) lies 20 tiles from the city at (120, 342), which the time test
  // relies on.
  engine::Ref<ViewMarchTroops> Open(EmCropsType order = EmCropsType::GATHER) {
    auto window = ViewMarchTroops::ShowMarchTroops(order, 140, 342);
    Frame();  // the start: heroes and soldiers picked at once
    return window;
  }
  // Heroes with these ids in this order, each leading 500, busy where listed, within a hero
  // maximum.
  void GiveHeroes(const std::vector<int>& ids, const std::vector<int>& busy, int64_t maximum) {
    testsupport::SetEffectBuffs(
        {testsupport::EffectBuff(kSizeBuff, static_cast<int>(BufferType::MARCH_SIZE), 1),
         testsupport::EffectBuff(kSlotBuff, static_cast<int>(BufferType::MARCH_SLOTS), 1),
         testsupport::EffectBuff(kHeroSlotBuff, static_cast<int>(BufferType::HERO_SLOTS), 1)});
    // The heroes and their limit must be in place before Open, because the window picks heroes
    // during its first frame.
    testsupport::GiveBuff(kHeroSlotBuff, maximum);
    std::vector<std::shared_ptr<RpgHeroClientData>> rows;
    std::vector<std::shared_ptr<MilitaryRankData>> ranks;
    for (int id : ids) {
      rows.push_back(herotest::HeroRow(id));
      // The rank row's id joins hero and rank: hero 3 at rank 1 uses row 3001.
      ranks.push_back(herotest::RankRow(1000 * id + 1));
    }
    testsupport::SetTableRows(TableDefine::rpg_hero, rows);
    testsupport::SetTableRows(TableDefine::military_rank, ranks);
    std::vector<common::UserHero> heroes;
    for (int id : ids) {
      common::UserHero hero;
      hero.set_heroid(id);
      hero.set_rank(1);
      hero.set_level(10 + id);
      // State 2 marks a busy hero and state 1 an idle one.
      hero.set_state(std::find(busy.begin(), busy.end(), id) != busy.end() ? 2 : 1);
      heroes.push_back(hero);
    }
    GlobalData::RoleData()->HeroManager.InitAllHero(std::move(heroes));
  }
  static engine::Ref<ViewSelectMarchHero> Heroes() { return ViewSelectMarchHero::Instance(); }
  // Runs the cell's own click handler, so a click selects or deselects exactly as a tap would. The
  // hero must have a cell in the bag, since `at` throws otherwise.
  static void ClickBagCell(int heroId) {
    const auto cell = Heroes()->_dicHeroBag.at(heroId);
    ASSERT_TRUE(cell && cell->_btnSelf);
    cell->_btnSelf->onClick.Invoke();
  }
  // The hero id each slot shows (-1: empty), slot 0 first.
  static std::vector<int> Slots() {
    // A slot object that is missing gives -2, so it cannot be mistaken for an empty slot.
    std::vector<int> out;
    for (const auto& slot : Heroes()->_arrHeroItem) out.push_back(slot ? slot->HeroId() : -2);
    return out;
  }
  // Which "add" placeholders are shown, slot 0 first.
  static std::vector<bool> Placeholders() {
    std::vector<bool> out;
    for (const auto& object : Heroes()->StateAdd) out.push_back(object && object->activeSelf());
    return out;
  }
  static engine::Ref<ViewSelectArmy> Panel() { return ViewSelectArmy::Instance(); }
  // Includes kinds whose count is 0, unlike the window's armySelectList, which holds only kinds
  // actually chosen.
  static Pairs Chosen() {
    Pairs out;
    for (const auto& [id, count] : Panel()->m_selectSoliderDic) out.emplace_back(id, count);
    return out;
  }
  static std::string Text(const engine::Ref<widgets::UILabel>& label) { return label ? label->text() : "?"; }
  // The row objects of the recycled list, first bound first.
  static std::vector<engine::Ref<ViewSelectArmyItem>> Rows() {
    std::vector<engine::Ref<ViewSelectArmyItem>> out;
    for (int key : Panel()->m_itemOrder) out.push_back(Panel()->ItemBaseDic[key]);
    return out;
  }
};

TEST_F(SendMarchTest, QuickSelectFillsFromTheLowestArmyIdWithinTheMaximum) {
  Start({{103, 500}, {101, 600}, {102, 300}}, 1000);
  auto window = Open();
  ASSERT_TRUE(window && Panel());
  // The kinds were given as 103, 101, 102, but filling goes by id: 600 of 101, 300 of 102, and the
  // 100 left of the 1000 from 103.
  EXPECT_EQ(Chosen(), (Pairs{{101, 600}, {102, 300}, {103, 100}}));
  // The chosen count is shown with a thousands separator, the maximum without one.
  EXPECT_EQ(Text(Panel()->m_selectSoliderLabel), "1,000");
  EXPECT_EQ(Text(Panel()->m_totalSoliderLabel), "1000");
  EXPECT_EQ(window->armySelectList, (Pairs{{101, 600}, {102, 300}, {103, 100}}));
  EXPECT_EQ(window->m_selectSoliderTotal, 1000);
  EXPECT_EQ(ViewMarchTroops::loadCount(), 10000);
  EXPECT_EQ(Text(Panel()->m_clearLabel), LanguageString::GetLang("Button_002"));
  // The button's action depends on the current choice. With soldiers chosen it clears and its
  // label changes from Button_002 to Button_003.
  Panel()->ClearOnClick();  // the toggle clears
  EXPECT_EQ(Chosen(), (Pairs{{101, 0}, {102, 0}, {103, 0}}));
  EXPECT_EQ(Text(Panel()->m_clearLabel), LanguageString::GetLang("Button_003"));
  EXPECT_TRUE(window->armySelectList.empty());
}

TEST_F(SendMarchTest, AMaximumAboveEverySoldierTakesThemAll) {
  Start({{101, 600}, {102, 300}, {103, 500}}, 5000);
  // All 1400 soldiers fit under 5000, so filling ends when the kinds run out, not at the maximum.
  Open();
  EXPECT_EQ(Chosen(), (Pairs{{101, 600}, {102, 300}, {103, 500}}));
  EXPECT_EQ(Text(Panel()->m_selectSoliderLabel), "1,400");
}

TEST_F(SendMarchTest, ARallyStopsAtItsCapacityAndARallyJoinUsesTheFullBase) {
  Start({{101, 600}, {102, 300}, {103, 500}}, 1000);
  // Set before the window opens, since the panel works out its maximum while being shown. The
  // lower of march maximum and capacity counts: 800 instead of 1000, hence 600 + 200 + 0.
  MarchRoom::Current().RallCapacity = [] { return int64_t{800}; };
  auto window = ViewMarchTroops::ShowMarchTroops(EmCropsType::RALLY, 60);
  Frame();
  EXPECT_EQ(Text(Panel()->m_totalSoliderLabel), "800");
  EXPECT_EQ(Chosen(), (Pairs{{101, 600}, {102, 200}, {103, 0}}));
  EXPECT_EQ(Text(Panel()->_labExtraNum), "800");
  // The rally's wait time replaces the speed in the callback.
  float speed = -1;
  window->onClickMarch = [&](const std::vector<common::ArmyInfo>&, const std::vector<int>&, float s) {
    speed = s;
  };
  window->GoOnClick();
  EXPECT_EQ(speed, 60.0f);

  ViewMarchTroops::ShowMarchTroops(EmCropsType::RALLY_JOIN);
  Frame();
  // The capacity of 800 is still set at this point, yet a join is measured against the full 1000.
  EXPECT_EQ(Panel()->GetTotalMaxMarchSize(), 1000);
  EXPECT_EQ(Panel()->m_selectSoliderTotal, 1000);
}

TEST_F(SendMarchTest, ThirtyKindsOverTwelveRowsKeepTheirCountsWhileTheRowsScroll) {
  std::vector<Kind> kinds;
  // Given in descending order, so the ascending result below cannot come from the input order.
  // Thirty kinds of 50 make 1500, and the maximum of 1000 is used up after twenty of them, at id
  // 220.
  for (int id = 230; id >= 201; --id) kinds.push_back({id, 50});
  Start(kinds, 1000);
  Open();
  const auto rows = Rows();
  // Only twelve row objects exist for the thirty kinds. Counts therefore have to live in the
  // panel, keyed by army id; a row merely displays the kind it is currently bound to.
  ASSERT_EQ(rows.size(), 12u);
  // Quick select filled all thirty kinds in ascending id, bound to a row or not.
  Pairs want;
  for (int id = 201; id <= 230; ++id) want.emplace_back(id, id <= 220 ? 50 : 0);
  EXPECT_EQ(Chosen(), want);

  // A row scrolled to kind 226 shows its 0 and has no room; scrolled back it shows 50 again.
  Panel()->OnRefreshItem(rows[0]->gameObject(), 25);
  // List indexes start at 0 with kind 201, so index 25 is kind 226.
  EXPECT_EQ(rows[0]->ArmyData()->armyid(), 226);
  EXPECT_EQ(rows[0]->m_viewMultipleSelectSolider->CurSelect(), 0);
  // The full 1000 are already chosen, so adding must leave the count at 0 although 50 soldiers of
  // this kind are free.
  rows[0]->m_viewMultipleSelectSolider->AddOnClick();
  EXPECT_EQ(Panel()->SoliderSelect(226), 0);
  Panel()->OnRefreshItem(rows[0]->gameObject(), 0);
  EXPECT_EQ(rows[0]->m_viewMultipleSelectSolider->CurSelect(), 50);

  // One soldier less of kind 201 leaves room for one of kind 226.
  rows[0]->m_viewMultipleSelectSolider->SubOnClick();
  Panel()->OnRefreshItem(rows[0]->gameObject(), 25);
  // The row now stands for kind 226, while the soldier was taken from 201 through the same row
  // object. The first click uses the freed place and the second finds none.
  rows[0]->m_viewMultipleSelectSolider->AddOnClick();
  rows[0]->m_viewMultipleSelectSolider->AddOnClick();  // no more room
  EXPECT_EQ(Panel()->SoliderSelect(201), 49);
  EXPECT_EQ(Panel()->SoliderSelect(226), 1);
  EXPECT_EQ(Panel()->m_selectSoliderTotal, 1000);
}

TEST_F(SendMarchTest, TheKeypadAndTheSliderStopAtTheRoom) {
  Start({{101, 600}, {102, 300}, {103, 500}}, 1000);
  Open();
  engine::Ref<ViewSelectArmyItem> last;
  for (const auto& row : Rows())
    if (row->ArmyData() && row->ArmyData()->armyid() == 103) last = row;
  ASSERT_TRUE(last);
  auto picker = last->m_viewMultipleSelectSolider;
  // The limit is what the other kinds leave, 1000 - 600 - 300 = 100, not the 500 soldiers at home.
  // The 100 already chosen of this kind do not reduce it.
  EXPECT_EQ(picker->NumMaxLimit, 100);
  picker->InputOnClick();
  Frame();
  auto keypad = UINodeManager::Instance()->GetUINode<ViewCalculator>(UIMANAGE_MUTEX::UIMANAGE_ViewCalculator);
  ASSERT_TRUE(keypad);
  EXPECT_EQ(keypad->m_maxCount, 100);
  keypad->AckCallBack(400);  // more than the room: held to it
  EXPECT_EQ(Panel()->SoliderSelect(103), 100);
  // A full bar stands for the room of 100, not for the 500 free soldiers. The change handler is
  // called by hand after the bar is moved.
  picker->Bar_Select->Set(1.0f, false);
  picker->SliderChange();
  EXPECT_EQ(Panel()->SoliderSelect(103), 100);
  EXPECT_EQ(Panel()->m_selectSoliderTotal, 1000);
}

TEST_F(SendMarchTest, TheBonusShortensTheTimeAndReadsAsItsPercentage) {
  Start({{101, 600, 30}, {102, 300, 20}}, 5000);
  testsupport::GiveBuff(kGatherSpeedBuff, 2500);  // x 1.25 for gathering
  auto window = Open();
  // Both kinds are chosen, as 900 is below 5000, so the march moves at speed 20 instead of 30.
  const int move = MapManager::GetMoveTime(120, 342, 140, 342, 20.0f);  // the slowest kind's speed
  EXPECT_EQ(Text(window->_labTimer),
            TimeTransition::GetTime(static_cast<int>(static_cast<float>(move) / 1.25f)));
  // 2500 over 10000 reads as 25%, in green; without a bonus the same label shows 0% in white. The
  // time is cut to whole seconds here, where the scout window rounds up.
  EXPECT_EQ(Text(window->_labEffect), LanguageString::GetLang("XJ_ui_005") + "[00ff00]25%[-]");
  EXPECT_EQ(window->_minSpeed, 20.0f);

  testsupport::GiveBuff(kGatherSpeedBuff, 0);
  window = Open(EmCropsType::ENCAMP);
  EXPECT_EQ(Text(window->_labEffect), LanguageString::GetLang("XJ_ui_005") + "[ffffff]0%[-]");
}

TEST_F(SendMarchTest, GoWithNothingChosenSendsNothingAndAShownWindowKeepsNoEarlierOpenersCallback) {
  Start({{101, 600}, {102, 300}}, 1000);
  auto window = Open();
  int earlier = 0;
  window->onClickMarch = [&](const std::vector<common::ArmyInfo>&, const std::vector<int>&, float) {
    ++earlier;
  };
  // Opening has already quick-selected soldiers, so they must be cleared to reach the refusal.
  Panel()->ResetSelect();
  window->GoOnClick();
  EXPECT_EQ(HudTexts(), std::vector<std::string>{"[ff0000]没有选择士兵[-]"});
  EXPECT_EQ(earlier, 0);

  window = Open(EmCropsType::ENCAMP);  // another opener, which sets no callback
  // Soldiers are selected again by the reopening, so this Go is not refused for lack of them. A
  // callback left from the first opener would run and raise `earlier`.
  window->GoOnClick();
  EXPECT_EQ(earlier, 0);

  std::vector<common::ArmyInfo> sent;
  window = Open(EmCropsType::ENCAMP);
  // Assigned after Open, because showing the window drops whatever callback was set before.
  window->onClickMarch = [&](const std::vector<common::ArmyInfo>& armys, const std::vector<int>&, float) {
    sent = armys;
  };
  window->GoOnClick();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].armyid(), 101);
  EXPECT_EQ(sent[0].armynum(), 600);
}

TEST_F(SendMarchTest, ACountBeyondThirtyTwoBitsIsHeldAtTheLargest) {
  Start({{101, 600}}, 1000);
  auto window = Open();
  // Hands the window a count directly, past the panel and its maximum of 1000. Five billion does
  // not fit a 32-bit field, where plain truncation would leave 705032704; the list must carry
  // 2147483647.
  window->SelectArmyChange({{101, 5000000000LL}}, 5000000000LL);
  const auto list = window->ArmyList();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].armynum(), std::numeric_limits<int32_t>::max());
}

TEST_F(SendMarchTest, QuickHeroSelectWalksTheFirstHeroesAndSkipsTheBusyOnesWithoutReplacingThem) {
  Start({{101, 600}}, 1000);
  testsupport::SetEffectBuffs(
      {testsupport::EffectBuff(kSizeBuff, static_cast<int>(BufferType::MARCH_SIZE), 1),
       testsupport::EffectBuff(kSlotBuff, static_cast<int>(BufferType::MARCH_SLOTS), 1),
       testsupport::EffectBuff(74, static_cast<int>(BufferType::HERO_SLOTS), 1)});
  // Three hero places for four heroes, so the selection could replace the busy one with the fourth
  // if it looked further.
  testsupport::GiveBuff(74, 3);
  std::vector<std::shared_ptr<RpgHeroClientData>> rows;
  std::vector<std::shared_ptr<MilitaryRankData>> ranks;
  for (int id : {1, 2, 3, 4}) {
    rows.push_back(herotest::HeroRow(id));
    ranks.push_back(herotest::RankRow(1000 * id + 1));  // each leads 500
  }
  testsupport::SetTableRows(TableDefine::rpg_hero, rows);
  testsupport::SetTableRows(TableDefine::military_rank, ranks);
  std::vector<common::UserHero> heroes;
  for (int id : {1, 2, 3, 4}) {  // A, B (busy), C, D
    common::UserHero hero;
    hero.set_heroid(id);
    hero.set_rank(1);
    hero.set_state(id == 2 ? 2 : 1);
    heroes.push_back(hero);
  }
  GlobalData::RoleData()->HeroManager.InitAllHero(std::move(heroes));
  // The first three heroes of the manager's order, the busy one among them skipped.
  std::vector<int> want;
  // The expectation is taken from the manager's own order instead of assuming that it follows the
  // ids.
  for (std::size_t i = 0; i < 3; ++i)
    if (const auto& hero = GlobalData::GetAllUserHero()[i]; hero->record.state() == 1)
      want.push_back(hero->record.heroid());
  std::sort(want.begin(), want.end());
  // A precondition of the test: if the busy hero came fourth, three idle heroes would be picked
  // and skipping would not be exercised.
  ASSERT_EQ(want.size(), 2u) << "the busy hero is among the first three";
  auto window = Open();
  std::vector<int> sent;
  window->onClickMarch = [&](const std::vector<common::ArmyInfo>&, const std::vector<int>& heroIds, float) {
    sent = heroIds;
  };
  ASSERT_TRUE(ViewSelectMarchHero::Instance());
  EXPECT_EQ(ViewSelectMarchHero::Instance()->_maxMarchHero, 3);
  EXPECT_EQ(Panel()->HeroAddMarchSize, 1000);  // the lead of the two chosen joins the maximum
  // Two heroes leading 500 each add 1000 to the base of 1000.
  EXPECT_EQ(Panel()->GetTotalMaxMarchSize(), 2000);
  window->GoOnClick();
  // Sorted because the test is about which heroes go, not about their order in the callback.
  std::sort(sent.begin(), sent.end());
  EXPECT_EQ(sent, want);

  // Removing the heroes has to take their lead out of the panel's maximum as well, not just empty
  // the list.
  window->CleatAllHero();
  EXPECT_TRUE(window->GetHeroLst().empty());
  EXPECT_EQ(Panel()->HeroAddMarchSize, 0);
}

TEST_F(SendMarchTest, TheBagChoosesIdleHeroesWithinTheMaximumAndTheSlotsFollowTheChoice) {
  Start({{101, 600}}, 1000);
  GiveHeroes({1, 2, 3, 4, 5}, {2}, 3);
  auto window = Open();
  // Opening has already picked heroes, so the choice is emptied before the clicks are counted.
  window->CleatAllHero();
  window->SelectHeroOnClick();
  ASSERT_TRUE(window->IsSelectHero);
  ASSERT_EQ(Heroes()->_dicHeroBag.size(), 5u);
  EXPECT_EQ(Heroes()->StateAdd.size(), 5u);

  ClickBagCell(2);  // busy
  ASSERT_FALSE(HudTexts().empty());
  EXPECT_EQ(HudTexts().back(), "该英雄处于忙碌状态！");
  EXPECT_TRUE(Heroes()->LstHeroSelect().empty());

  ClickBagCell(3);
  ClickBagCell(1);
  EXPECT_EQ(Heroes()->LstHeroSelect(), (std::vector<int>{1, 3}));  // display order: by id at equal rows
  EXPECT_EQ(Slots(), (std::vector<int>{3, 1, -1, -1, -1}));        // each slot keeps the hero it took
  // A slot's place on screen follows the display order, not its index: hero 1 sits in slot 1 but
  // comes first in the list, so that slot moves to position 0.
  EXPECT_EQ(Heroes()->_arrHeroItem[1]->transform().localPosition(), ViewHeroMarchSelectItem::posVecArr[0]);
  // Placeholders mark the places from the number chosen up to the maximum. With two of three
  // chosen only index 2 is open; with one chosen, at the end of this test, indexes 1 and 2 are.
  EXPECT_EQ(Placeholders(), (std::vector<bool>{false, false, true, false, false}));
  EXPECT_TRUE(Heroes()->_dicHeroBag.at(1)->_isExped);
  // The cell's index is the hero's zero-based place in the display order 1, 3, not the order of
  // the clicks.
  EXPECT_EQ(Heroes()->_dicHeroBag.at(3)->m_index, 1);

  ClickBagCell(4);
  ClickBagCell(5);  // a fourth over the maximum of three
  EXPECT_EQ(HudTexts().back(), "[ff0000]出战人数已达到上限[-]");
  EXPECT_EQ(Heroes()->LstHeroSelect(), (std::vector<int>{1, 3, 4}));

  // A tap on a slot while choosing takes its hero out; the slot empties.
  Heroes()->_arrHeroItem[0]->ItemOnClick();
  EXPECT_EQ(Heroes()->LstHeroSelect(), (std::vector<int>{1, 4}));
  // The other heroes do not close up: 1 and 4 keep slots 1 and 2 while slot 0 stands empty.
  EXPECT_EQ(Slots(), (std::vector<int>{-1, 1, 4, -1, -1}));
  EXPECT_FALSE(Heroes()->_dicHeroBag.at(3)->_isExped);
  // A chosen hero's cell takes it out as well.
  ClickBagCell(4);
  EXPECT_EQ(Heroes()->LstHeroSelect(), std::vector<int>{1});
  EXPECT_EQ(Placeholders(), (std::vector<bool>{false, true, true, false, false}));
}

TEST_F(SendMarchTest, ASlotTapOpensTheBagAndTheReturnButtonBringsBackTheEarlierChoice) {
  Start({{101, 600}}, 1000);
  GiveHeroes({1, 2, 3}, {}, 2);
  // Quick select takes the first two of the hero manager's order, shown by id at equal rows.
  const auto& order = GlobalData::GetAllUserHero();
  // The first two heroes of the manager's order are the ones picked, and min and max put them in
  // the order in which they are shown.
  const int first = std::min(order[0]->record.heroid(), order[1]->record.heroid());
  const int second = std::max(order[0]->record.heroid(), order[1]->record.heroid());
  auto window = Open();
  EXPECT_EQ(Slots(), (std::vector<int>{first, second, -1, -1, -1}));
  EXPECT_EQ(Panel()->HeroAddMarchSize, 1000);
  EXPECT_FALSE(window->IsSelectHero);
  // The same tap has two meanings. While the bag is closed it only opens it; while choosing it
  // would remove the slot's hero.
  Heroes()->_arrHeroItem[0]->ItemOnClick();  // not choosing: the bag opens
  EXPECT_TRUE(window->IsSelectHero);
  EXPECT_EQ(Heroes()->LstHeroSelect(), (std::vector<int>{first, second}));  // the tap removed nothing

  ClickBagCell(first);
  ClickBagCell(second);
  EXPECT_TRUE(Heroes()->LstHeroSelect().empty());
  EXPECT_EQ(Slots(), (std::vector<int>{-1, -1, -1, -1, -1}));
  int64_t reported = -1;
  // The window's own handler is kept and called from the wrapper. Without that call the panel
  // would not learn the restored lead, and the last check would fail.
  auto host = Heroes()->onSure;
  Heroes()->onSure = [&](const ViewSelectMarchHero::Choice& choice, int64_t lead) {
    reported = lead;
    host(choice, lead);
  };
  // Returning goes back to the choice held when the bag was opened, although both heroes have been
  // deselected since, and reports their lead again: 2 x 500 = 1000.
  Heroes()->_btnReturn->onClick.Invoke();
  EXPECT_EQ(Heroes()->LstHeroSelect(), (std::vector<int>{first, second}));
  EXPECT_EQ(reported, 1000);
  EXPECT_EQ(Slots(), (std::vector<int>{first, second, -1, -1, -1}));
  EXPECT_EQ(Panel()->HeroAddMarchSize, 1000);
}

TEST_F(SendMarchTest, AHeadTapShowsTheHerosTipsUntilTheChoiceChanges) {
  Start({{101, 600}}, 1000);
  GiveHeroes({1, 2}, {}, 2);
  auto window = Open();
  window->SelectHeroOnClick();
  const auto tips = Heroes()->_tsShowHeroMarchTips;
  ASSERT_TRUE(tips);
  EXPECT_FALSE(tips->gameObject().activeSelf());
  const auto cell = Heroes()->_dicHeroBag.at(2);
  ASSERT_TRUE(cell->_btnHeroDetail);
  // The head is a button of its own beside the cell's select button, so looking at a hero does not
  // change the choice.
  cell->_btnHeroDetail->onClick.Invoke();
  EXPECT_TRUE(tips->gameObject().activeSelf());
  ASSERT_TRUE(tips->HeroView);
  EXPECT_EQ(tips->HeroView->Id(), 2);
  // Both heroes were picked when the window opened, so this click takes hero 2 out.
  ClickBagCell(2);  // a change of the choice hides the tips
  EXPECT_FALSE(tips->gameObject().activeSelf());
}

}  // namespace
