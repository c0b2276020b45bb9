// The watchtower's rows: the kind and icon of each record, both buttons on every fill, the
// countdown hidden below its level, the bar without a length, and the countdown at 0 removing
// the warning from the warning HUD.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "city/ViewBuildBase.h"
#include "core/GlobalData.h"
#include "core/ManagerScene.h"
#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "march/ViewWaringMarch.h"
#include "march/ViewWatchMarchItem.h"
#include "march/ViewWatchTower.h"
#include "platform/engine/WallClock.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "tests/net/LoginFixture.h"
#include "ui/UINodeManager.h"

namespace {

using namespace logintest;

// Adds to the login a castle scene, an open warning HUD and one loose row built in code. The row
// belongs to no window, so the first tests drive it directly through Init.
class WatchTowerRowTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));
    ASSERT_TRUE(LogIn());
    // Pinned half-way through a second: the left times read back are the ones written.
    engine::WallClock::Pin(engine::WallClock::TimePoint(
        std::chrono::milliseconds(engine::WallClock::NowSeconds() * 1000 + 500)));
    // Read after the pin so that the offsets in Record count from the frozen clock.
    now = static_cast<int>(GlobalData::GetServerTimeSecond());
    ManagerScene::currentSceneState() = EmSceneState::Castle;
    ViewWaringMarch::ShowViewWaringMarch();
    Frame();
    ASSERT_TRUE(ViewWaringMarch::Instance());
    // One row serves a whole test and is filled again and again, which is how leftovers from an
    // earlier fill show up.
    row = MakeRow();
  }
  void TearDown() override { engine::WallClock::Unpin(); }

  // Builds the row's object tree by hand. The children carry the names of the row's fields, and
  // the row component comes last, so that a lookup by name when it is created finds them in place.
  static engine::Ref<ViewWatchMarchItem> MakeRow() {
    auto root = engine::GameObject::Create("Row");
    auto child = [&](const char* name) {
      auto object = engine::GameObject::Create(name);
      object->transform().SetParent(&root->transform(), false);
      return object;
    };
    child("_barLeftTime")->AddComponent<widgets::UIProgressBar>();
    child("_labType")->AddComponent<widgets::UILabel>();
    child("_sprType")->AddComponent<widgets::UISprite>();
    child("_labTimer")->AddComponent<widgets::UILabel>();
    child("_btnInfo")->AddComponent<widgets::UIButton>();
    child("_btnInfoSelf")->AddComponent<widgets::UIButton>();
    return root->AddComponent<ViewWatchMarchItem>();
  }
  // By default the march is half-way, with 600 s gone and 600 s to go. The march id is fixed at
  // 77, the key the countdown test looks up in the HUD's map.
  world::WatchtowerInfo Record(int warnType, int marchType, int arriveIn = 600, int lasted = 600) const {
    world::WatchtowerInfo info;
    info.set_marchid(77);
    info.set_warntype(warnType);
    info.set_marchtype(marchType);
    info.set_state(1);
    info.set_marchstarttime(now - lasted);
    info.set_marcharrive(now + arriveIn);
    return info;
  }
  static bool Active(const engine::Component* c) { return c && c->gameObject().activeSelf(); }

  int now = 0;
  engine::Ref<ViewWatchMarchItem> row;
};

TEST_F(WatchTowerRowTest, EachKindShowsItsTextAndIconAndSetsBothButtons) {
  const struct {
    // The order of the cases matters, as they share one row. The last two expect the text and icon
    // of the case before them, LWTxx_052 with Spr_zhiyuan. Warn type 1 gives the general text
    // LWTxx_043 even to march type 2, which otherwise has its own.
    int warnType, marchType;
    const char* key;  // nullptr: unchanged
    const char* sprite;
    bool detail;
  } cases[] = {
      {0, 0, "none", "none", true},
      {0, 1, "LWTxx_042", "Spr_zhencha", true},
      {0, 2, "LWTxx_041", "Spr_xiji", true},
      {0, 6, "LWTxx_052", "Spr_zhiyuan", true},
      {0, 7, "LWTxx_045", "Spr_yunshu", true},
      {0, 8, "LWTxx_050", "Spr_xiji", true},
      {0, 9, "LWTxx_051", "Spr_zhiyuan", true},
      {0, 99, "LWTxx_043", "Spr_xiji", false},
      {0, 3, "LWTxx_043", "Spr_xiji", false},
      {0, 10, "LWTxx_043", "Spr_xiji", false},
      {1, 2, "LWTxx_043", "Spr_xiji", false},
      {0, 6, "LWTxx_052", "Spr_zhiyuan", true},  // a reused row shows the detail button again
      {0, 4, nullptr, nullptr, true},            // the previous kind stays
      {2, 1, nullptr, nullptr, true},
  };
  // Hold the expectation carried from case to case, as a nullptr column leaves them alone. The
  // first case sets both, so the "?" is not compared in the loop.
  std::string text = "?", sprite = "?";
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.warnType) + "/" + std::to_string(c.marchType));
    row->Init(Record(c.warnType, c.marchType), 1);
    if (c.key) text = LanguageString::GetLang(c.key);
    if (c.sprite) sprite = c.sprite;
    EXPECT_EQ(row->_labType->text(), text);
    EXPECT_EQ(row->_sprType->spriteName(), sprite);
    EXPECT_EQ(Active(row->_btnInfo.Get()), c.detail);
    // The two buttons exclude each other, and both are checked after every fill because a reused
    // row keeps the state of the last one.
    EXPECT_EQ(Active(row->_btnInfoSelf.Get()), !c.detail);
  }
  // Level 0 hides the kind: the attack that showed LWTxx_041 at level 1 now reads "?".
  row->Init(Record(0, 2), 0);
  EXPECT_EQ(row->_labType->text(), "?");
}

TEST_F(WatchTowerRowTest, TheCountdownShowsFromLevelSevenAndANullLengthShowsTheBarFull) {
  const struct {
    int level;
    bool timer;
  } cases[] = {{6, false}, {7, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // 300 s gone and 300 s left make a length of 600 s, so the bar stands at 0.5. The half second
    // of the pinned clock shifts it by only 0.5 / 600, about 0.0008, well within the tolerance of
    // 0.01.
    row->Init(Record(0, 2, 300, 300), c.level);
    EXPECT_EQ(Active(row->_barLeftTime.Get()), c.timer);
    if (c.timer) {
      EXPECT_EQ(row->_labTimer->text(), TimeTransition::GetTime(int64_t{300}));
      EXPECT_NEAR(row->_barLeftTime->value(), 0.5f, 0.01f);  // half-way, half a second on
    } else {
      // Below the level the row is reset to "?" and an empty bar, so that no countdown from an
      // earlier fill remains in it.
      EXPECT_EQ(row->_labTimer->text(), LanguageString::GetLang("?"));
      EXPECT_FLOAT_EQ(row->_barLeftTime->value(), 0.0f);
    }
  }
  row->Init(Record(0, 2, 0, 0), 7);  // start and arrival at once: no division by 0
  EXPECT_FLOAT_EQ(row->_barLeftTime->value(), 1.0f);
}

TEST_F(WatchTowerRowTest, ACountdownAtZeroRemovesTheWarning) {
  world::WatchtowerInfo info = Record(0, 2, 1);
  // The HUD has to know the warning first, since the test watches for its entry to leave the HUD's
  // map, not for a change in the row.
  ViewWaringMarch::Instance()->UpdateWaringQue(info);
  ASSERT_TRUE(ViewWaringMarch::DicWarningMarch().ContainsKey(77));
  row->Init(info, 7);
  engine::WallClock::Advance(std::chrono::milliseconds(1000));
  // Gives the row up to 60 frames of 100 ms, 6 s in all, and stops as soon as the entry is gone.
  // The removal is thus not tied to a particular frame.
  for (int i = 0; i < 60 && ViewWaringMarch::DicWarningMarch().ContainsKey(77); ++i) {
    engine::WallClock::Advance(std::chrono::milliseconds(100));
    Frame();
  }
  EXPECT_FALSE(ViewWaringMarch::DicWarningMarch().ContainsKey(77));
}

TEST_F(WatchTowerRowTest, TheWindowListsTheWarningsAndFollowsTheirChanges) {
  auto hud = ViewWaringMarch::Instance();
  world::WatchtowerInfo scout = Record(0, 1, 600);
  scout.set_marchid(81);
  world::WatchtowerInfo attack = Record(0, 2, 900);
  attack.set_marchid(82);
  hud->UpdateWaringQue(scout);
  hud->UpdateWaringQue(attack);
  // With no building selected the window takes its level from its own building record and falls
  // back on the default building id; both are checked below.
  ViewBuildBase::m_cBuilding() = nullptr;
  ViewWatchTower::building().set_level(7);
  ViewWatchTower::ShowWatchTowerView();
  Frame();
  auto window = UINodeManager::Instance()->GetUINode<ViewWatchTower>(UIMANAGE_MUTEX::ViewWatchTower);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->WatchTowerLevel(), 7);
  EXPECT_EQ(window->BuildingId(), ViewWatchTower::kDefaultBuildingId);
  // Collects the kind texts of the visible rows. Rows may stay in the dictionary while hidden, so
  // inactive ones are skipped, and the result is sorted so that the dictionary's order doesn't
  // matter.
  auto shownKinds = [&] {
    std::vector<std::string> kinds;
    for (const auto& [id, item] : window->ItemBaseDic)
      if (item && item->gameObject().activeSelf()) kinds.push_back(item->_labType->text());
    std::sort(kinds.begin(), kinds.end());
    return kinds;
  };
  std::vector<std::string> both{LanguageString::GetLang("LWTxx_041"), LanguageString::GetLang("LWTxx_042")};
  // Translated texts may sort differently from their keys, so the expected list is sorted the same
  // way.
  std::sort(both.begin(), both.end());
  EXPECT_EQ(shownKinds(), both);
  ASSERT_EQ(window->marchDataList.size(), 2u);

  scout.set_state(3);  // the scout turns back: its row goes
  // The HUD takes the change, and the window follows within the next frame.
  hud->UpdateWaringQue(scout);
  Frame();
  ASSERT_EQ(window->marchDataList.size(), 1u);
  EXPECT_EQ(window->marchDataList[0].marchid(), 82);
  EXPECT_EQ(shownKinds(), std::vector<std::string>{LanguageString::GetLang("LWTxx_041")});

  attack.set_marchtype(6);  // a replacing report refills its row
  // The march id is still 82, so this replaces the entry instead of adding one, and the text goes
  // from LWTxx_041 to LWTxx_052.
  hud->UpdateWaringQue(attack);
  Frame();
  EXPECT_EQ(shownKinds(), std::vector<std::string>{LanguageString::GetLang("LWTxx_052")});
}

}  // namespace
