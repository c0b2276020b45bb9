// The hero experience count window: the level and fill the chosen count reaches under the lord's
// level cap, the full-level line, and the hero shown at the top.
#include <memory>
#include <string>

#include "ItemsFixture.h"
#include "hero/UserHeroExt.h"
#include "hero/UserHeroManager.h"
#include "net/proto/common.pb.h"
#include "net/proto/response.pb.h"
#include "player/CUserGeneralManage.h"
#include "player/ViewMultipleSelectExpItem.h"

namespace {

using namespace itemstest;
using engine::Ref;

// Checks how a number of experience books turns into the level line, given the hero's level and
// experience and the cap set by the lord's level. AddTables supplies the book, sixty hero levels
// and two lord levels, with 100 experience per book and per level, so results can be worked out by
// hand. SetUp puts the lord at level 1, and a test wanting another cap calls SetLord before Show.
// Show opens the window and runs one frame; the tests then read the labels or click to confirm or
// cancel.
constexpr int kExpBook = 240001;  // 100 experience each

// Levels 1 to 60 needing 100 each (the table's top is the constant hero_max_lv 60); lord level 1
// caps heroes at 10, level 2 at 60.
class ExpCountWindowTest : public ItemsFixture {
 protected:
  // The two item rows join the sample ones, while the level and lord tables are set whole, so the
  // sums below depend on these rows alone.
  void AddTables(tabletest::MemoryTableSource& tables) override {
    Append(tables, "item", ItemRow(kExpBook, 20, 0, 100));
    Append(tables, "item_client", ClientRow(kExpBook, 1, 1, 9));
    std::string levels;
    // A row's xp is the price of reaching that level from the one below, hence 0 for level 1.
    // Passing level 10 from level 1 takes rows 2 to 11, 10 x 100 = 1,000.
    for (int level = 1; level <= 60; ++level)
      levels += "<Data level=\"" + std::to_string(level) + "\" xp=\"" + (level == 1 ? "0" : "100") + "\"/>";
    tables.SetTable("character_level", levels);
    tables.SetTable("lord",
                    "<Data lv=\"1\" exp=\"0\" power=\"1\" talent_point=\"0\" max_hero_lv=\"10\"/>"
                    "<Data lv=\"2\" exp=\"9\" power=\"1\" talent_point=\"0\" max_hero_lv=\"60\"/>");
  }
  // The table must already be in files and end with a closing root tag. For an unknown name,
  // operator[] would add an empty text, rfind would find nothing and insert would throw
  // std::out_of_range.
  static void Append(tabletest::MemoryTableSource& tables, const std::string& asset, const std::string& row) {
    std::string& text = tables.files["Table/" + asset + ".xml"];
    text.insert(text.rfind("</Root>"), row);
  }
  void SetUp() override {
    ItemsFixture::SetUp();
    SetLord(1);
  }
  static void SetLord(int level) {
    response::UserGeneral general;
    general.set_level(level);
    CUserGeneralManage::UserGeneral() = general;
  }
  // exp counts within the level: Hero(2, 30) has 30 of the 100 needed for level 3 and shows as
  // 30%. The id and quality give the sprite names "hero_1001" and "3".
  static std::shared_ptr<common::ClientUserHero> Hero(int level, int64_t exp) {
    auto hero = std::make_shared<common::ClientUserHero>();
    hero->record.set_heroid(1001);
    hero->record.set_level(level);
    hero->record.set_heroexp(exp);
    hero->record.set_quality(3);
    return hero;
  }
  Ref<ViewMultipleSelectExpItem> Show(std::shared_ptr<common::ClientUserHero> hero, int maxCount,
                                      ViewMultipleSelectItemBase::SureAction sure = {},
                                      ViewMultipleSelectItemBase::CancelAction cancel = {}) {
    // The window takes the cancel action before the sure action, the reverse of this helper's own
    // order.
    auto window = ViewMultipleSelectExpItem::ShowMutiSelectExpItem(kExpBook, std::move(hero), maxCount,
                                                                   std::move(cancel), std::move(sure));
    Frame();
    return window;
  }
};

TEST_F(ExpCountWindowTest, OpensAtTheMaximumAndShowsTheLevelItReaches) {
  auto window = Show(Hero(1, 50), 3);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->m_selectCount, 3);
  EXPECT_EQ(window->maxLev, 10);
  EXPECT_EQ(window->maxNeed, 999 - 50);  // just under the 1,000 that passes level 10
  // Three books add 300 to the 50 already there: 350 is three levels and 50 over, so level 4 at
  // 50%. One book fewer leaves 250, level 3 at 50%.
  EXPECT_EQ(Text(window->_labExpState), "Lv.1(50%)->Lv.4(50%)");
  window->m_MultipleSelectBase->SubOnClick();
  EXPECT_EQ(Text(window->_labExpState), "Lv.1(50%)->Lv.3(50%)");
  EXPECT_EQ(Text(window->m_sureLabel), "OK");  // the text of "Button_000"
  EXPECT_EQ(Text(window->_labTips), "Increase_HeroExp");
  EXPECT_EQ(window->_sprHead->spriteName(), "hero_1001");
  EXPECT_EQ(window->_sprQuality->spriteName(), "3");
}

TEST_F(ExpCountWindowTest, MoreThanTheCapAllowsStopsJustShortOfPassingIt) {
  auto window = Show(Hero(1, 50), 20);  // 2,000 offered, 949 taken
  ASSERT_TRUE(window);
  // 50 + 949 = 999 is nine levels and 99 over, which gives level 10 at 99%.
  EXPECT_EQ(Text(window->_labExpState), "Lv.1(50%)->Lv.10(99%)");
}

TEST_F(ExpCountWindowTest, ReachingTheTopLevelShowsTheFullLevelLine) {
  SetLord(2);
  // Two books offer 200 where 100 already reaches level 60, the top of the table and the cap of
  // lord level 2. The line then drops the arrow and percentage.
  auto window = Show(Hero(59, 0), 2);
  ASSERT_TRUE(window);
  EXPECT_EQ(Text(window->_labExpState), "Lv.60(已满级)");
}

TEST_F(ExpCountWindowTest, AHeroAboveTheCapLeavesTheLineAsItWas) {
  auto window = Show(Hero(12, 0), 2);  // the lord's cap fell below the hero
  ASSERT_TRUE(window);
  EXPECT_EQ(Text(window->_labExpState), "");
}

TEST_F(ExpCountWindowTest, AMaximumOfZeroReachesNothing) {
  auto window = Show(Hero(2, 30), 0);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->m_maxCount, 0);
  EXPECT_EQ(Text(window->_labExpState), "Lv.2(30%)->Lv.2(30%)");
}

TEST_F(ExpCountWindowTest, ConfirmingHandsTheCountBackAndTheWindowIsMadeAnewEachTime) {
  // Starting at -1 tells a callback that never ran from one that handed over 0.
  int64_t got = -1;
  auto window = Show(Hero(1, 0), 2, [&](int64_t count) { got = count; });
  ASSERT_TRUE(window);
  ASSERT_TRUE(Click(window->transform(), "SureBtn"));
  EXPECT_EQ(got, 2);
  Frame();
  EXPECT_FALSE(window);  // remove time 0: destroyed after closing
  bool cancelled = false;
  // The second window gets a cancel action and no sure action, and its close button must run the
  // former.
  auto again = Show(Hero(1, 0), 2, {}, [&] { cancelled = true; });
  ASSERT_TRUE(again);
  ASSERT_TRUE(Click(again->transform(), "Btn_Close"));
  EXPECT_TRUE(cancelled);
  Frame();
  EXPECT_FALSE(again);
  EXPECT_TRUE(Packets(225).empty());  // the window itself sends nothing
}

TEST(ExpCountWindowFormat, PercentsAreRoundedDownAroundTheHalf) {
  struct Case {
    float per;
    const char* text;
  };
  for (const Case c : {Case{0.5f, "50%"}, Case{0.123f, "12%"}, Case{0.0f, "0%"}, Case{1.0f, "100%"},
                       Case{12.5f, "1,250%"}}) {
    EXPECT_EQ(ViewMultipleSelectExpItem::FormatPercent(c.per), c.text) << c.per;
  }
}

}  // namespace
