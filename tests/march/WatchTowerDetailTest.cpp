// The watchtower's detail window and its army and hero section: each fact at the tower level
// below the one that reveals it and at it, a kind without a row that still fills the rest, and
// the origin's jump.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "core/GlobalData.h"
#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "march/ViewWatchMarchDetail.h"
#include "march/ViewWatchTowerDetail.h"
#include "platform/engine/Debug.h"
#include "platform/engine/WallClock.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "tests/net/LoginFixture.h"
#include "ui/UINodeManager.h"

namespace {

using namespace logintest;
using Lines = std::vector<std::pair<std::string, std::string>>;

// Expected texts go through the same lookup as the window's, so the checks hold whatever wording
// the loaded language table gives.
std::string L(const std::string& key) {
  return LanguageString::GetLang(key);
}

// Logs in, freezes the clock and then opens the window on one fixed record at varying tower
// levels. The helpers read back what the window shows, so a case differs only in level or march
// type.
class WatchTowerDetailTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));
    ASSERT_TRUE(LogIn());
    // Pinned half-way through a second: the left times read back are the ones written.
    engine::WallClock::Pin(engine::WallClock::TimePoint(
        std::chrono::milliseconds(engine::WallClock::NowSeconds() * 1000 + 500)));
    // Has to be read after the pin. Record times are offsets from this value, and a clock still
    // running could tick over in between and shift the left time by a second.
    now = static_cast<int>(GlobalData::GetServerTimeSecond());
  }
  // The pin is shared by the whole process, so it would otherwise carry over into tests that need
  // a running clock.
  void TearDown() override { engine::WallClock::Unpin(); }

  // An outbound march 100 s under way with 300 s left. The expected tables below spell out these
  // values, so a change here has to be repeated there.
  world::WatchtowerInfo Record(int marchType = 2) const {
    world::WatchtowerInfo info;
    info.set_marchid(5);
    info.set_marchtype(marchType);
    info.set_state(1);
    info.set_tag("ZED");
    info.set_name("Rotter");
    info.mutable_startpoint()->set_k(3);
    info.mutable_startpoint()->set_x(200);
    info.mutable_startpoint()->set_y(410);
    info.set_marchstarttime(now - 100);
    info.set_marcharrive(now + 300);
    info.set_totalarmyamount(1500);
    // The amounts add up to the separately set total: 500 + 400 + 600 = 1500. Ids 11 and 12 share
    // one army type while 21 has another, which lets a test tell lines per type from lines per
    // army. The window lists them in this order.
    for (auto [id, num] : {std::pair{11, 500}, std::pair{12, 400}, std::pair{21, 600}}) {
      auto* army = info.add_army();
      army->set_armyid(id);
      army->set_armynum(num);
    }
    // The id 0 sits between two real heroes. It still counts in the "3" of the heroes line but
    // gets no cell, so three entries give two cells.
    for (int hero : {1001, 0, 1002}) {
      auto* h = info.add_userherolist();
      h->set_heroid(hero);
      h->set_level(12);
      h->set_quality(3);
    }
    info.set_generalid(1001);
    return info;
  }
  // Shows the record at the given level, runs one frame and only then fetches the window from the
  // node manager. Tests call it repeatedly without closing the window, so a later case can see
  // what an earlier one left unchanged.
  engine::Ref<ViewWatchTowerDetail> Open(const world::WatchtowerInfo& info, int level) {
    ViewWatchTowerDetail::ShowMarchDetailInfo(info, level);
    Frame();
    return UINodeManager::Instance()->GetUINode<ViewWatchTowerDetail>(UIMANAGE_MUTEX::ViewWatchTowerDetail);
  }
  // Collects the key and value texts of the section's grid in child order. A missing section or
  // grid gives an empty list, so a comparison fails with a readable difference instead of
  // dereferencing null.
  static Lines SectionLines(const ViewWatchTowerDetail& window) {
    Lines lines;
    if (!window.Section || !window.Section->_grid) return lines;
    const engine::Transform& grid = window.Section->_grid->transform();
    for (int i = 0; i < grid.childCount(); ++i) {
      const auto row = grid.GetChild(i);
      // Hidden rows are skipped because only what the player sees is compared.
      if (!row || !row->gameObject().activeSelf()) continue;
      auto key = row->Find("Lab_Key");
      auto value = row->Find("Lab_Value");
      if (!key || !value) continue;
      lines.emplace_back(key->gameObject().GetComponent<widgets::UILabel>()->text(),
                         value->gameObject().GetComponent<widgets::UILabel>()->text());
    }
    return lines;
  }
  // Returns one level text per hero cell. Unlike SectionLines it doesn't look at whether a cell is
  // active, so a hidden cell counts too.
  static std::vector<std::string> HeroLevels(const ViewWatchTowerDetail& window) {
    std::vector<std::string> levels;
    if (!window.Section || !window.Section->_gridHeroLst) return levels;
    const engine::Transform& list = window.Section->_gridHeroLst->transform();
    for (int i = 0; i < list.childCount(); ++i)
      if (auto cell = list.GetChild(i)->gameObject().GetComponent<WatchMarchHeroContent>())
        levels.push_back(cell->Lab_Lev->text());
    return levels;
  }

  int now = 0;
};

// The levels come in pairs around each threshold: 3/4 for position and name, 6/7 for the
// countdown, 8/9 for the tag, 12/13 for the section, 14/15 for leader and army types, 16/17 for
// amounts, 18/19 for soldier names and hero cells, 20/21 for exact numbers.
TEST_F(WatchTowerDetailTest, EachFactShowsFromItsLevelAndNotBelow) {
  const std::string army = L("LWTxx_047"), heroes = L("LWTxx_048");
  const std::string troops = L("JZdata100000_006"), chiefs = L("JZdata100000_007");
  // Prefix of an approximate amount. It stands before the total from level 13 and before the
  // single amounts from 17, and is gone from both at 21.
  const std::string about = L("～");
  // At 15 and 16 armies 11 and 12 merge into one infantry line with "?". From 17 each army has its
  // own line, so infantry appears twice, with 500 and 400.
  const std::string infantry = GlobalData::GetArmyType(11), archers = GlobalData::GetArmyType(21);
  const std::string n11 = L("soldier_name_11"), n12 = L("soldier_name_12"), n21 = L("soldier_name_21");
  const struct {
    int level;
    // An empty string here or in name means the text isn't compared for that level, not that the
    // label is empty.
    const char* xy;
    const char* name;
    bool timer;
    bool leader;
    bool section;
    // A {"-", "-"} line stands where details are still hidden. The one under the armies goes at
    // 15, the one under the heroes at 19, when the cells appear.
    Lines lines;
    std::size_t heroCells;
  } cases[] = {
      {3, "?", "[?]?", false, false, false, {}, 0},
      {4, "K:3 X:200 Y:410", "[?]Rotter", false, false, false, {}, 0},
      {6, "K:3 X:200 Y:410", "[?]Rotter", false, false, false, {}, 0},
      {7, "K:3 X:200 Y:410", "[?]Rotter", true, false, false, {}, 0},
      {8, "K:3 X:200 Y:410", "[?]Rotter", true, false, false, {}, 0},
      {9, "K:3 X:200 Y:410", "[ZED]Rotter", true, false, false, {}, 0},
      {12, "K:3 X:200 Y:410", "[ZED]Rotter", true, false, false, {}, 0},
      {13,
       "",
       "",
       true,
       false,
       true,
       {{army, troops + about + "1500"}, {"-", "-"}, {heroes, chiefs + "3"}, {"-", "-"}},
       0},
      {14,
       "",
       "",
       true,
       false,
       true,
       {{army, troops + about + "1500"}, {"-", "-"}, {heroes, chiefs + "3"}, {"-", "-"}},
       0},
      {15,
       "",
       "",
       true,
       true,
       true,
       {{army, troops + about + "1500"}, {infantry, "?"}, {archers, "?"}, {heroes, chiefs + "3"}, {"-", "-"}},
       0},
      {16,
       "",
       "",
       true,
       true,
       true,
       {{army, troops + about + "1500"}, {infantry, "?"}, {archers, "?"}, {heroes, chiefs + "3"}, {"-", "-"}},
       0},
      {17,
       "",
       "",
       true,
       true,
       true,
       {{army, troops + about + "1500"},
        {infantry, about + "500"},
        {infantry, about + "400"},
        {archers, about + "600"},
        {heroes, chiefs + "3"},
        {"-", "-"}},
       0},
      {18,
       "",
       "",
       true,
       true,
       true,
       {{army, troops + about + "1500"},
        {infantry, about + "500"},
        {infantry, about + "400"},
        {archers, about + "600"},
        {heroes, chiefs + "3"},
        {"-", "-"}},
       0},
      {19,
       "",
       "",
       true,
       true,
       true,
       {{army, troops + about + "1500"},
        {n11, about + "500"},
        {n12, about + "400"},
        {n21, about + "600"},
        {heroes, chiefs + "3"}},
       2},
      {20,
       "",
       "",
       true,
       true,
       true,
       {{army, troops + about + "1500"},
        {n11, about + "500"},
        {n12, about + "400"},
        {n21, about + "600"},
        {heroes, chiefs + "3"}},
       2},
      {21,
       "",
       "",
       true,
       true,
       true,
       {{army, troops + "1500"}, {n11, "500"}, {n12, "400"}, {n21, "600"}, {heroes, chiefs + "3"}},
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    auto window = Open(Record(), c.level);
    ASSERT_TRUE(window);
    // Tests the first character, so it skips the empty strings; the pointer itself is set in every
    // case.
    if (*c.xy) {
      EXPECT_EQ(window->Lab_XY->text(), c.xy);
    }
    if (*c.name) {
      EXPECT_EQ(window->Lab_TargetName->text(), c.name);
    }
    // The jump to the origin opens at the same level as the coordinates, so a position still shown
    // as "?" can't be jumped to.
    EXPECT_EQ(window->jumpEnable, c.level >= 4);
    // A shown countdown needs both an active bar and a real text. When this is false either part
    // may be missing, so the branch below pins down the hidden look: "?" and an empty bar.
    EXPECT_EQ(window->Bar_Timer->gameObject().activeSelf() && window->Lab_Timer->text() != "?", c.timer);
    if (!c.timer) {
      EXPECT_EQ(window->Lab_Timer->text(), "?");
      EXPECT_FLOAT_EQ(window->Bar_Timer->value(), 0.0f);
    } else {
      EXPECT_EQ(window->Lab_Timer->text(), TimeTransition::GetTime(int64_t{300}));
    }
    // Exactly one of the two leader sprites is active at a time.
    EXPECT_EQ(window->Spr_Leader->gameObject().activeSelf(), c.leader);
    EXPECT_EQ(window->Spr_Leader_null->gameObject().activeSelf(), !c.leader);
    EXPECT_EQ(window->Lab_LeaderTips->text(), c.leader ? L("LWTxx_049") : "");
    EXPECT_EQ(window->Section->gameObject().activeSelf(), c.section);
    // The hint takes the section's place, so its text must be empty once the section shows.
    EXPECT_EQ(window->Lab_MatchTips->text(), c.section ? "" : L("LWTxx_046"));
    // Below level 13 the section's content isn't read, so the empty lines and zero cells in those
    // cases are only fillers.
    if (c.section) {
      EXPECT_EQ(SectionLines(*window), c.lines);
      EXPECT_EQ(HeroLevels(*window).size(), c.heroCells);
    }
  }
}

TEST_F(WatchTowerDetailTest, HeroCellsShowLevelsFrom19AndQualityFrom23) {
  const struct {
    int level;
    std::string lev;
    const char* quality;
    // Covers two things that appear together with the quality: the rank node and the lead type
    // sprite.
    bool rank;
  } cases[] = {
      {19, L("YXty_005") + "12", "0", false},
      {22, L("YXty_005") + "12", "0", false},
      {23, L("YXty_005") + "12", "3", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    auto window = Open(Record(), c.level);
    ASSERT_TRUE(window);
    const engine::Transform& list = window->Section->_gridHeroLst->transform();
    ASSERT_EQ(list.childCount(), 2);  // the hero of id 0 has no cell
    // Both heroes with a cell have level 12 and quality 3, so checking the first one is enough.
    auto cell = list.GetChild(0)->gameObject().GetComponent<WatchMarchHeroContent>();
    EXPECT_EQ(cell->Lab_Lev->text(), c.lev);
    // The sprite name is the quality number itself: "3" once revealed, "0" while it is still
    // hidden.
    EXPECT_EQ(cell->Spr_Quality->spriteName(), c.quality);
    EXPECT_EQ(cell->TsRank->gameObject().activeSelf(), c.rank);
    EXPECT_EQ(cell->Spr_LeadType->gameObject().activeSelf(), c.rank);
  }
}

TEST_F(WatchTowerDetailTest, EachKindShowsItsTextsAndAnUnknownKindIsLoggedWhileTheRestFills) {
  const struct {
    // Kind 0 shares its texts with kind 1 but not its sprite. It has to stay last, because the
    // check after the loop expects its "none" to be left on the window.
    int type;
    const char* marchType;
    const char* tips;
    const char* sprite;
  } cases[] = {
      {1, "LWTxx_011", "LWTxx_001", "Spr_zhencha"}, {2, "LWTxx_010", "LWTxx_000", "Spr_xiji"},
      {6, "LWTxx_003", "LWTxx_013", "Spr_zhiyuan"}, {7, "LWTxx_002", "LWTxx_012", "Spr_yunshu"},
      {0, "LWTxx_011", "LWTxx_001", "none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    auto window = Open(Record(c.type), 13);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Lab_MarchType->text(), L(c.marchType));
    EXPECT_EQ(window->Lab_TargetTips->text(), L(c.tips));
    EXPECT_EQ(window->Spr_MarchType->spriteName(), c.sprite);
  }
  // Has to exist before the window opens, since the error is logged while the record is being
  // filled in.
  engine::LogCapture log;
  // Level 13 is the lowest that shows the section, which makes it visible whether filling went on
  // after the unknown kind.
  auto window = Open(Record(99), 13);
  ASSERT_TRUE(window);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "march type 99"));
  EXPECT_TRUE(window->Section->gameObject().activeSelf());  // the section still fills
  EXPECT_EQ(window->Lab_MatchTips->text(), "");
  EXPECT_EQ(window->Spr_MarchType->spriteName(), "none");  // the previous kind's stays
}

}  // namespace
