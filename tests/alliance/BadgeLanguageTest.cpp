// The badge's sprite scheme with its fallback, the badge picker's rows and code, and the
// language picker's rows and choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alliance/AllianceLanguage.h"
#include "alliance/QyrAlianceIcon.h"
#include "alliance/QyrAlianceLangueMgr.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "tests/alliance/JoinFixture.h"

namespace {

using namespace jointest;

// The picker tests follow one path: open a window, run a frame, switch toggles or press a row's
// button, then apply and read what the callback received. The badge tests check the same sprite
// scheme three ways: straight through GetNameByType, through DrawBadge on bare sprites, and
// through the picker's preview.
class BadgeLanguageTest : public testing::Test, public JoinFixture {
 protected:
  // The frame runs before the window is returned, so a caller can switch toggles at once.
  engine::Ref<QyrAlianceIcon> OpenIcon() {
    auto icon = QyrAlianceIcon::ShowIcon();
    Frame();  // the toggles start
    return icon;
  }
  // The child index counts from 0 while the parts count from 1: child 0 under the colours is
  // colour 1, and child 7 under the bases is base 8.
  static engine::Ref<widgets::UIToggle> ToggleOf(const engine::Ref<engine::Transform>& parent, int child) {
    return parent->GetChild(child)->gameObject().GetComponent<widgets::UIToggle>();
  }
  // The totem toggle named `totem` in the picker's rows.
  static engine::Ref<widgets::UIToggle> Totem(const QyrAlianceIcon& icon, int totem) {
    // The totems are spread over several row objects, so each row is searched for a child named
    // after the number. An unknown number gives an empty reference, which the caller has to check.
    for (const auto& row : Rows<QyrAlianceIconCell>(icon.m_gridTr))
      if (const auto found = row->target->Find(std::to_string(totem)))
        return found->gameObject().GetComponent<widgets::UIToggle>();
    return {};
  }
  // Puts in a callback that writes to a local by reference, then applies. The handler has to run
  // inside OnApplyBtnClick, because the local is gone once this returns; if it does not run, the
  // code comes back empty.
  std::string Confirm(QyrAlianceIcon& icon) {
    std::string code;
    icon.SetCallBack([&code](const std::string& handed) { code = handed; });
    icon.OnApplyBtnClick();
    return code;
  }
};

TEST_F(BadgeLanguageTest, SpriteNamesFollowTheSchemeAndPartsOutOfRangeDrawTheFallback) {
  struct Case {
    int type, number;
    const char* sprite;
    bool logged;
  };
  // Type 2 packs a base and a colour as colour + 10 * base: 53 is base 5 in colour 3, so the base
  // picks the name and the colour gives the suffix 003. Type 1 is the totem number itself, padded
  // to three digits. The fallback rows step just outside each range: base 9, base 0 (plain 3),
  // colour 0 (50), a negative number, and totems 65 and 0.
  const Case cases[] = {
      {2, 3 + 5 * 10, "league_jingzi_003", false},
      {1, 7, "league_totem_007", false},
      {2, 3 + 2 * 10, "league_dunpai_003", false},
      {1, 15, "league_totem_015", false},
      {2, 1 + 8 * 10, "league_xunzhang_001", false},
      {1, 64, "league_totem_064", false},
      {2, 3 + 9 * 10, "league_qizhi_001", true},
      {2, 3, "league_qizhi_001", true},
      {2, 50, "league_qizhi_001", true},
      {2, -13, "league_qizhi_001", true},
      {1, 65, "league_totem_001", true},
      {1, 0, "league_totem_001", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.number));
    // A new capture for each case keeps the count to the lines which that one name wrote.
    engine::LogCapture log;
    EXPECT_EQ(QyrAlianceIcon::GetNameByType(c.type, c.number), c.sprite);
    EXPECT_EQ(log.Entries().size(), c.logged ? 1u : 0u);
  }
}

TEST_F(BadgeLanguageTest, ABadgeFromTheServerOutOfRangeDrawsTheFallbackWithOneLogLine) {
  struct Case {
    int base, colour, totem;
    const char* baseSprite;
    const char* totemSprite;
  };
  // Base and totem fall back separately: base 9 loses its own sprite but keeps totem 009, and
  // totem 70 leaves the shield alone. Colour 12 on base 2 packs to 12 + 20 = 32, a valid number
  // for base 3 in colour 2, so the colour must be checked before the two are combined.
  const Case cases[] = {
      {2, 4, 9, "league_dunpai_004", "league_totem_009"},
      {9, 4, 9, "league_qizhi_001", "league_totem_009"},
      {2, 12, 9, "league_qizhi_001", "league_totem_009"},  // two digits would read as base 3
      {2, 4, 70, "league_dunpai_004", "league_totem_001"},
  };
  // DrawBadge is handed just the base sprite, so the totem sprite has to sit on a child of the
  // base's object to be drawn.
  auto holder = engine::GameObject::Create("Badge");
  auto base = holder->AddComponent<widgets::UISprite>();
  auto totemObject = engine::GameObject::Create("Totem");
  totemObject->transform().SetParent(&holder->transform(), false);
  auto totem = totemObject->AddComponent<widgets::UISprite>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.baseSprite + std::string(" ") + c.totemSprite);
    engine::LogCapture log;
    QyrAlianceIcon::DrawBadge(base.Get(), c.base, c.colour, c.totem);
    EXPECT_EQ(base->spriteName(), c.baseSprite);
    EXPECT_EQ(totem->spriteName(), c.totemSprite);
    // No case breaks both parts, so one line at most is expected.
    const bool fallback = std::string(c.baseSprite) == "league_qizhi_001" || c.totem == 70;
    EXPECT_EQ(log.Entries().size(), fallback ? 1u : 0u);
  }
}

TEST_F(BadgeLanguageTest, ThePickerListsTheTotemsInRowsOfNineAndHandsBackTheChosenCode) {
  auto icon = OpenIcon();
  ASSERT_TRUE(icon);
  const auto rows = Rows<QyrAlianceIconCell>(icon->m_gridTr);
  // The 64 totems fill seven rows of nine, which is 63, and leave number 64 alone in the eighth.
  // Rows stack downwards, 64 units apart.
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[7]->target->childCount(), 1);
  EXPECT_EQ(rows[7]->target->GetChild(0)->gameObject().name(), "64");
  EXPECT_EQ(rows[0]->target->GetChild(8)->gameObject().name(), "9");
  EXPECT_EQ(rows[1]->transform().localPosition().y, -64.0f);
  struct Case {
    int colourChild, baseChild, totem;
    const char* code;
    const char* preview;
  };
  // The code is colour, base, then the totem in two digits. Colour child 0, base child 7 and totem
  // 64 give 1, 8 and 64, so "1864"; colour 4, base 2 and totem 9 give "4209", where the padding
  // keeps the code at four digits.
  for (const Case& c :
       {Case{0, 7, 64, "1864", "league_xunzhang_001"}, Case{3, 1, 9, "4209", "league_dunpai_004"}}) {
    SCOPED_TRACE(c.code);
    // Applying closes the window, so the second case needs it opened again.
    icon = OpenIcon();
    ToggleOf(icon->m_Color_father, c.colourChild)->Set(true);
    ToggleOf(icon->m_bottom_father, c.baseChild)->Set(true);
    const auto totem = Totem(*icon, c.totem);
    ASSERT_TRUE(totem);
    totem->Set(true);
    EXPECT_EQ(icon->m_bottom_select->spriteName(), c.preview);
    EXPECT_EQ(icon->m_tuteng_select->spriteName(), QyrAlianceIcon::GetNameByType(1, c.totem));
    // The base choices follow the chosen colour.
    EXPECT_EQ(
        icon->m_bottom_father->GetChild(1)->gameObject().GetComponent<widgets::UISprite>()->spriteName(),
        QyrAlianceIcon::GetNameByType(2, 20 + icon->m_nowColor));
    EXPECT_EQ(Confirm(*icon), c.code);
    EXPECT_FALSE(Active(M::UIMANAGE_QyrAlianceIconMgr));
  }
  // Opened again: the whole grid, from the parts chosen the time before.
  icon = OpenIcon();
  EXPECT_EQ(Rows<QyrAlianceIconCell>(icon->m_gridTr).size(), 8u);
  EXPECT_EQ(Confirm(*icon), "4209");
}

TEST_F(BadgeLanguageTest, ThePriceShowsUnlessItIsZeroAndARandomBadgeAvoidsTheLastBaseAndTotem) {
  auto icon = OpenIcon();
  ASSERT_TRUE(icon);
  // The same label is taken through three calls: a price of 100 is shown as text, a call without a
  // price must leave the label visible, and just an explicit 0 hides it.
  icon->SetCallBack([](const std::string&) {}, 100);
  EXPECT_TRUE(icon->m_Cosnt_Numebr->gameObject().activeSelf());
  EXPECT_EQ(icon->m_Cosnt_Numebr->text(), "100");
  icon->SetCallBack([](const std::string&) {});
  EXPECT_TRUE(icon->m_Cosnt_Numebr->gameObject().activeSelf());
  icon->SetCallBack([](const std::string&) {}, 0);
  EXPECT_FALSE(icon->m_Cosnt_Numebr->gameObject().activeSelf());
  // The parts are drawn at random, so the bounds are checked over many draws. A player can pick
  // base 8 and totem 64, as the code "1864" shows, but a random badge has to stop at 7 and 63.
  for (int i = 0; i < 200; ++i) {
    icon->OnRankBtnCheck();
    EXPECT_TRUE(icon->m_nowColor >= 1 && icon->m_nowColor <= 7);
    EXPECT_TRUE(icon->m_nowBttom >= 1 && icon->m_nowBttom <= 7);
    EXPECT_TRUE(icon->m_nowTuteng >= 1 && icon->m_nowTuteng <= 63);
  }
}

TEST_F(BadgeLanguageTest, TheLanguagePickerStartsOnTheValueHandedInAndHandsBackARowId) {
  struct Case {
    const char* current;
    const char* selected;  // the row switched on, and handed back unchanged
  };
  // An empty value selects row 1, the same id that AllianceLanguage::Default gives.
  for (const Case& c : {Case{"", "1"}, Case{"2", "2"}, Case{"1", "1"}}) {
    SCOPED_TRACE(c.current);
    auto picker = QyrAlianceLangueMgr::ShowLangue();
    ASSERT_TRUE(picker);
    // Starts as a text that is no row id, so a callback that never ran cannot pass for an answer.
    std::string handed = "none";
    picker->SetCallBack([&handed](const std::string& value) { handed = value; }, c.current);
    Frame();
    const auto rows = Rows<QyrAlianceLangueCell>(picker->m_gridTr);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Lab_AlianceName->text(), "English");
    EXPECT_EQ(rows[1]->transform().localPosition().y, -60.0f);
    // A toggle's object is named after its row id, so this checks both that the chosen row is on
    // and that the other one is off.
    for (const auto& row : rows)
      EXPECT_EQ(row->Toggle_Langue->value(), row->Toggle_Langue->gameObject().name() == c.selected);
    EXPECT_EQ(picker->m_nowLangue, c.selected);
    picker->OnApplyBtnClick();
    EXPECT_EQ(handed, c.selected);
    EXPECT_FALSE(Active(M::UIMANAGE_QyrAlianceLangueMgr));
  }
  // A row's button picks that row.
  auto picker = QyrAlianceLangueMgr::ShowLangue();
  std::string handed;
  picker->SetCallBack([&handed](const std::string& value) { handed = value; }, "1");
  Frame();
  // Row index 1 holds id 2. The picker starts on "1", so the changed answer can only come from
  // this button.
  Rows<QyrAlianceLangueCell>(picker->m_gridTr)[1]->m_AlianceInfor_btn->onClick.Invoke();
  picker->OnApplyBtnClick();
  EXPECT_EQ(handed, "2");
}

TEST_F(BadgeLanguageTest, ALanguageValueIsARowIdInDecimal) {
  EXPECT_EQ(AllianceLanguage::Default(), "1");
  EXPECT_EQ(AllianceLanguage::Name("2"), "中文");
  // "7" is a proper number without a row. "1x" and " 1" would pass a lenient parse that skips
  // leading blanks or stops at the first bad character, so the whole text has to be digits.
  for (const char* value : {"7", "", "x", "1x", " 1", "language_001"}) {
    SCOPED_TRACE(value);
    EXPECT_FALSE(AllianceLanguage::Name(value));
  }
}

}  // namespace
