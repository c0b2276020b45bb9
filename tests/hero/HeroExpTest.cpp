// Experience items over the real loopback fake server: the experience bag lists the heroes, a
// touch offers at most what keeps the hero under its cap and sends command 225, and the reply
// animates the hero's own bar level by level; a hero at the cap and an item that gives nothing
// send nothing; a cell that goes stops its bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "core/Game.h"
#include "data/CharacterTables.h"
#include "data/ItemTables.h"
#include "hero/CalculateExp.h"
#include "hero/UserHeroExt.h"
#include "hero/ViewHeroExpBag.h"
#include "net/proto/request.pb.h"
#include "player/CItemManage.h"
#include "player/CUserGeneralManage.h"
#include "player/RoleInfo.h"
#include "player/ViewMultipleSelectExpItem.h"
#include "tests/hero/HeroRows.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/HeroAnswers.h"
#include "ui/UINodeManager.h"

namespace {

using namespace logintest;
using namespace herotest;

// Takes experience items from the bag window to the hero's bar. The fixture sets small level,
// lord, hero and item tables, logs in to the fake server and records the store's update events. A
// test opens the bag for one item, touches a hero's cell, confirms a count in the picker, then
// steps frames until the reply has raised an event and the cell animates its bar. Other tests run
// the bar's calculation alone and send no request. The tables must be in place before the login,
// which fills the hero store and its level list.
constexpr int kBook = 240100;   // 300 experience each
constexpr int kBlank = 240200;  // 0 experience
constexpr int kUseExp = 225;

using Steps = std::vector<std::pair<int, float>>;

// Levels 1 to 5, each needing 1,000; the lord's level caps heroes at 2. Heroes 21 and 22 are at
// level 1 (999 and 0 experience), hero 23 at the cap.
class HeroExpTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    std::vector<std::shared_ptr<CharacterLevelData>> levels;
    for (int level = 1; level <= 5; ++level) {
      auto row = std::make_shared<CharacterLevelData>();
      row->level = level;
      // A row's xp is the cost of reaching that level from the one before, so level 1 costs
      // nothing and the running totals are 0, 1,000, 2,000, 3,000 and 4,000.
      row->xp = level == 1 ? 0 : 1000;
      levels.push_back(row);
    }
    testsupport::SetTableRows(TableDefine::character_level, levels);
    auto lord = std::make_shared<LordData>();
    lord->lv = 1;
    lord->max_hero_lv = 2;
    testsupport::SetTableRows(TableDefine::lord, std::vector{lord});
    testsupport::SetTableRows(TableDefine::rpg_hero, std::vector{HeroRow(21), HeroRow(22), HeroRow(23)});
    testsupport::SetTableRows(TableDefine::item,
                              std::vector{ItemRow(kBook, 20, 0, 300), ItemRow(kBlank, 20, 0, 0)});
    std::vector<std::shared_ptr<ItemClientData>> shown;
    for (int id : {kBook, kBlank}) {
      shown.push_back(std::make_shared<ItemClientData>());
      shown.back()->id = id;
    }
    testsupport::SetTableRows(TableDefine::item_client, shown);
    reply = SampleReply();
    for (const auto& [id, level, exp] :
         std::vector<std::array<int, 3>>{{21, 1, 999}, {22, 1, 0}, {23, 2, 0}}) {
      auto& hero = *reply.add_userherolist();
      hero = Record(id, level);
      hero.set_heroexp(exp);
    }
    server.ReplyTo(1, ServerPacket::Of(1, reply));
    // The answer rules repeat the item's 300 and the needs of the level rows, so the level in a
    // reply agrees with what the client works out. A change to these numbers must be made in both
    // places.
    answers = std::make_unique<support::HeroAnswers>(
        server, reply, support::HeroAnswerRules{{{kBook, 300}}, {0, 1000, 1000, 1000, 1000}, false});
    ASSERT_TRUE(LogIn());
    response::UserGeneral general;
    general.set_level(1);
    // Lord level 1 selects the lord row above, and with it the cap of 2.
    CUserGeneralManage::UserGeneral() = general;
    // Ten is more than any hero here can take, so the need and not the stock bounds the picker's
    // count.
    SetBagCount(kBook, 10);
    SetBagCount(kBlank, 10);
  }
  // Opens the bag for the item and waits for its three cells.
  engine::Ref<ViewHeroExpBag> OpenBag(int item) {
    auto bag = ViewHeroExpBag::ShowHeroExpBag(item);
    EXPECT_TRUE(bag);
    // A function that returns a value cannot use the ASSERT macros, so a failed open is only
    // reported and the lambda checks the bag before reading it.
    EXPECT_TRUE(StepUntil([&] { return bag && bag->m_cells.size() == 3; }));
    return bag;
  }
  static engine::Ref<ViewHeroExpBagItem> Cell(const engine::Ref<ViewHeroExpBag>& bag, int heroId) {
    for (const auto& tr : bag->m_cells) {
      auto cell = tr->gameObject().GetComponent<ViewHeroExpBagItem>();
      if (cell && cell->UserHeroData && cell->UserHeroData->record.heroid() == heroId) return cell;
    }
    return {};
  }
  // Empty while no picker is open, which is how a test sees that a touch was refused.
  engine::Ref<ViewMultipleSelectExpItem> Picker() const {
    return registry->GetUINode<ViewMultipleSelectExpItem>(UIMANAGE_MUTEX::ViewMultipleSelectExpItem);
  }
  // The steps a bar reports for an animation, until it ends.
  Steps Animate(int lev, int64_t exp, int64_t add) {
    Steps steps;
    // Declared after steps, so the bar is gone before the vector its callback writes to.
    CalculateExp bar(UserHeroManager::lstExpLevel());
    bar.StartCalculateEx(lev, exp, add, [&](int level, float fill) { steps.emplace_back(level, fill); });
    // The limit of 500 frames ends the test even if the bar never stops.
    for (int i = 0; i < 500 && bar.IsRunning(); ++i) Frame();
    return steps;
  }

  response::LoginResponse reply;
  std::unique_ptr<support::HeroAnswers> answers;
  std::vector<EmHeroOption> events;
  // The last member, so it is destroyed before the events vector that its callback fills.
  engine::Subscription listening = UserHeroManager::OnUpdateHero().Add(
      [this](EmHeroOption option, const HeroPtr&) { events.push_back(option); });
};

TEST_F(HeroExpTest, TheBagListsEveryHeroInStoreOrderAndTheBagRowOpensIt) {
  CItemManage::ShowHeroExpBag().Invoke(kBook);
  auto bag = registry->GetUINode<ViewHeroExpBag>(UIMANAGE_MUTEX::ViewHeroExpBag);
  ASSERT_TRUE(bag);
  EXPECT_EQ(bag->ItemId, kBook);
  ASSERT_TRUE(StepUntil([&] { return bag->m_cells.size() == 3; }));
  Frame();  // the cells' first frame
  std::vector<int> ids;
  for (const auto& tr : bag->m_cells)
    ids.push_back(tr->gameObject().GetComponent<ViewHeroExpBagItem>()->UserHeroData->record.heroid());
  // The login sends 21, 22, 23; the store's own sort decides the order shown, not the reply.
  EXPECT_EQ(ids, (std::vector<int>{23, 22, 21}));
  auto cell = Cell(bag, 21);
  EXPECT_EQ(cell->_labLev->text(), "1");
  EXPECT_FLOAT_EQ(cell->_barExp->value(), 0.999f);
  EXPECT_EQ(cell->_sprHead->spriteName(), "hero_icon_21");
}

TEST_F(HeroExpTest, ItemsOf300AgainstANeedOf1000OfferFourAndTheReplyAddsOnlyTheNeed) {
  auto bag = OpenBag(kBook);
  auto cell = Cell(bag, 21);
  cell->OnClickSelect();
  auto picker = Picker();
  ASSERT_TRUE(picker);
  // Under cap 2 a level 1 hero can hold 1,000 + 1,000 - 1 = 1,999; 999 are there already, which
  // leaves 1,000 to give.
  EXPECT_EQ(picker->m_maxCount, 4);  // ceiling of 1,000 / 300
  ASSERT_TRUE(Sent(kUseExp, [&] { picker->SureCallBack(4); }));
  const auto req = Decode<request::HeroReq>(Packets(kUseExp).back());
  EXPECT_EQ(req.heroid(), 21);
  EXPECT_EQ(req.item().itemid(), kBook);
  EXPECT_EQ(req.item().itemcount(), 4);
  ASSERT_TRUE(StepUntil([&] { return !events.empty(); }));
  EXPECT_EQ(cell->m_addExp, 1000);  // 1,200 bounded to the need
  // What the hero held before the reply, where the bar starts. The record's 999 below is what
  // remains afterwards: 999 + 1,000 = 1,999, less the 1,000 that level 2 costs.
  EXPECT_EQ(cell->m_currentExp, 999);
  EXPECT_EQ(events, std::vector{EmHeroOption::UpExp});
  EXPECT_EQ(cell->UserHeroData->record.level(), 2);
  EXPECT_EQ(cell->UserHeroData->record.heroexp(), 999);
  ASSERT_TRUE(StepUntil([&] { return cell->calculateExp && !cell->calculateExp->IsRunning(); }));
  EXPECT_EQ(cell->_labLev->text(), "2");
}

TEST_F(HeroExpTest, AnAdditionWithinALevelFillsFromEmptyWithGrowingSteps) {
  const Steps steps = Animate(2, 0, 500);
  // The steps are worth 10, 60, 110 and 160 experience, each 50 more than the last, which makes
  // 340 of the 1,000 needed. The next, 210, would reach 550, so it is cut to the 500 added.
  const Steps expected = {{2, 0.01f}, {2, 0.07f}, {2, 0.18f}, {2, 0.34f}, {2, 0.5f}};
  ASSERT_EQ(steps.size(), expected.size());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].first, expected[i].first) << i;
    EXPECT_FLOAT_EQ(steps[i].second, expected[i].second) << i;
  }
}

TEST_F(HeroExpTest, AnAdditionAcrossALevelShowsTheFullBarThenTheEmptyOne) {
  const Steps steps = Animate(1, 0, 1500);
  ASSERT_FALSE(steps.empty());
  // The full bar is already reported with the new level 2. Exact float comparison holds here
  // because 1 and 0 are set as ends, not summed up to.
  const auto full = std::find(steps.begin(), steps.end(), std::make_pair(2, 1.0f));
  ASSERT_NE(full, steps.end());
  ASSERT_NE(full + 1, steps.end());
  EXPECT_EQ(*(full + 1), std::make_pair(2, 0.0f));
  for (auto it = steps.begin(); it != full; ++it) EXPECT_EQ(it->first, 1);
  EXPECT_EQ(steps.back().first, 2);
  EXPECT_FLOAT_EQ(steps.back().second, 0.5f);
}

TEST_F(HeroExpTest, AHeroAtTheCapAndAnItemGivingNothingSendNothing) {
  auto bag = OpenBag(kBook);
  Cell(bag, 23)->OnClickSelect();
  EXPECT_FALSE(Picker());
  EXPECT_EQ(HudTexts().back(), "HeroExp_Full");
  bag->Close();
  Frame();

  auto blank = OpenBag(kBlank);
  auto cell = Cell(blank, 22);
  cell->OnClickSelect();
  auto picker = Picker();
  ASSERT_TRUE(picker);
  // Zero experience per item gives a count of 0, although hero 22 is below the cap and the picker
  // does open.
  EXPECT_EQ(picker->m_maxCount, 0);
  picker->SureCallBack(1);
  // A packet's absence means something only once it has had time to arrive.
  Settle();
  EXPECT_TRUE(Packets(kUseExp).empty());
}

TEST_F(HeroExpTest, TwoUsesOnTwoHeroesBeforeTheFirstReplyEachAnimateTheirOwnCell) {
  auto bag = OpenBag(kBook);
  auto first = Cell(bag, 21);
  auto second = Cell(bag, 22);
  first->OnClickSelect();
  Picker()->SureCallBack(1);
  second->OnClickSelect();
  Picker()->SureCallBack(2);
  ASSERT_TRUE(StepUntil([&] { return events.size() == 2; }));
  EXPECT_EQ(first->m_addExp, 300);
  EXPECT_EQ(second->m_addExp, 600);
  // Each reply must find the cell of its own hero, not the one touched last.
  EXPECT_EQ(first->UserHeroData->record.heroexp(), 299);  // 999 + 300: level 2 holding 299
  EXPECT_EQ(second->UserHeroData->record.heroexp(), 600);
}

TEST_F(HeroExpTest, ABarStopsWhenItsCellGoes) {
  auto bag = OpenBag(kBook);
  auto cell = Cell(bag, 22);
  // Starts the bar directly, with no request; 1,500 crosses a level, so it is still running when
  // the bag closes.
  cell->SetExp(1, 0, 1500);
  ASSERT_TRUE(cell->calculateExp->IsRunning());
  bag->Close();
  for (int i = 0; i < 100; ++i) Frame();  // no step reaches the destroyed cell
  // A reference held by the test turns false once its object is destroyed.
  EXPECT_FALSE(cell);
  EXPECT_FALSE(bag);
}

TEST_F(HeroExpTest, LevelOfACumulativeExperience) {
  CalculateExp bar({0, 1000, 2000, 3000});
  struct Case {
    float exp;
    int level;
    float value;
  };
  // The result is the index of the last total reached, counted from 0, and value is the share of
  // the way to the next: 2,250 lies a quarter of the way from 2,000 to 3,000. From the last total
  // on the bar is full, and a negative experience gives 1 and an empty bar.
  for (const Case& c : {Case{-1, 1, 0}, Case{0, 0, 0}, Case{500, 0, 0.5f}, Case{2250, 2, 0.25f},
                        Case{3000, 3, 1}, Case{9000, 3, 1}}) {
    float value = -1;
    EXPECT_EQ(bar.Level(c.exp, value), c.level) << c.exp;
    EXPECT_FLOAT_EQ(value, c.value) << c.exp;
  }
}

}  // namespace
