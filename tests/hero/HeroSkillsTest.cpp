// The skills page of the hero detail window over the real loopback fake server: the legion rows
// with their values and locks, the battle cells with their levels and unlock levels, the two
// tips, and the tab switch that hides them.
#include <gtest/gtest.h>

#include "core/Global.h"
#include "hero/ViewHeroDetailSkillInfo.h"
#include "hero/ViewShowSkillTips.h"
#include "hero/ViewSkillMarchInfoItem.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UILabel.h"
#include "tests/hero/HeroWindowsFixture.h"

namespace {

using namespace herotest;

// Puts three owned heroes on the skills page and reads the page's widgets directly. SetUp logs in
// through Start and then swaps in tables with legion skills, battle skills and unlock limits.
// OpenSkills leads a test to the page, and Descs turns the legion rows into plain strings. Legion
// locks compare with the hero's rank and battle locks with its level, so hero 41 has open and
// locked entries in both lists.
class HeroSkillsTest : public testing::Test, public HeroWindowsFixture {
 protected:
  // 41: level 30, rank 2, quality 3; 42: quality 6, rank 1; 43 (rank 11, no rank row) shown
  // on an open page, as the detail window needs a rank row.
  void SetUp() override {
    Start({{41, 2, 3, 30}, {42, 1, 6, 1}, {43, 1, 1, 1}});
    std::vector<std::shared_ptr<RpgHeroClientData>> heroes;
    for (int id : {41, 42, 43}) {
      auto row = HeroRow(id);
      row->corpsType = 1;
      row->corpsSkillType1 = 701, row->corpsSkillType2 = 702;
      // The -1 fills the fourth legion slot without a skill, so the page shows three legion rows.
      row->corpsSkillType3 = 703, row->corpsSkillType4 = -1;
      row->rpgSkillAttackID1 = 801, row->rpgSkillAttackID2 = 802;
      row->rpgSkillAttackID3 = 803, row->rpgSkillAttackID4 = 999;  // no skill row
      heroes.push_back(row);
    }
    // Start writes its own rpg_hero rows, so these have to be set after it.
    testsupport::SetTableRows(TableDefine::rpg_hero, heroes);
    for (int id : {41, 42, 43}) Owned(id)->_clientData = nullptr;  // read the new rows
    auto effect = std::make_shared<EffectBuffData>();
    // With a value_type of 10000, a legion value of 300 is drawn as 3% and 250 as 2.5%.
    effect->id = 5, effect->value_type = 10000;
    testsupport::SetTableRows(TableDefine::effect_buff, std::vector{effect});
    // The value lists differ in length on purpose: five values, one and two. A quality past the
    // end of a list takes its last value.
    testsupport::SetTableRows(TableDefine::legion_skill,
                              std::vector{LegionRow(701, "100|200|300|400|500", -1), LegionRow(702, "250", 5),
                                          LegionRow(703, "100|200", -1)});
    std::vector<std::shared_ptr<SkillData>> skills;
    for (int id : {801, 802, 803}) {
      auto row = SkillRow(id, 1);
      row->name = "skill_name_" + std::to_string(id);
      skills.push_back(row);
    }
    testsupport::SetTableRows(TableDefine::skill, skills);
    auto& constants = Global::DicConstantConfig();
    constants["hero_legion_skill_unlock_1"] = "1";
    constants["hero_legion_skill_unlock_2"] = "2";
    constants["hero_legion_skill_unlock_3"] = "3";
    constants["hero_rpg_skill_unlock_1"] = "1";
    constants["hero_rpg_skill_unlock_2"] = "20";
    constants["hero_rpg_skill_unlock_3"] = "40";
  }
  // Returns an empty reference when the window does not open, so callers assert on the result.
  // EXPECT is used here because gtest's ASSERT macros need a function that returns void.
  engine::Ref<ViewHeroDetailSkillInfo> OpenSkills(int heroId) {
    auto detail = ViewHeroDetail::ShowHeroDetailInfo(Owned(heroId), false);
    EXPECT_TRUE(detail);
    if (!detail) return {};
    Frame();
    detail->ChangePanel(EmTabType::Rpg_Hero_Detail_Skill, true);
    Frame();
    Frame();
    return detail->_dicPanels[EmTabType::Rpg_Hero_Detail_Skill].As<ViewHeroDetailSkillInfo>();
  }
  // Marks a row as locked by its visible lock node, not by its IsLock field, so the strings show
  // what the player sees.
  static std::vector<std::string> Descs(const ViewHeroDetailSkillInfo& page) {
    std::vector<std::string> out;
    for (const auto& row : page._lstMarchInfoItems)
      out.push_back(row->Desc() + (row->_tsLock->gameObject().activeSelf() ? " locked" : ""));
    return out;
  }
};

TEST_F(HeroSkillsTest, LegionRowsShowTheQualitysValueAndTheRankLocks) {
  auto page = OpenSkills(41);
  ASSERT_TRUE(page);
  // The fixture's rank rows hold "1|" and 100 times the rank, so rank 2 gives 200.
  EXPECT_EQ(page->_labCtrlNum->text(), "200");
  EXPECT_EQ(page->_labCtrlType->text(), "SBtype_000");
  // Quality 3 picks 300 from the first list. The second list has just 250, and the third ends at
  // 200. Rank 2 reaches the unlock ranks 1 and 2 but not 3.
  EXPECT_EQ(Descs(*page), (std::vector<std::string>{"legion_des_701\t+3%", "legion_des_702\t+2.5%",
                                                    "legion_des_703\t+2% locked"}));
  EXPECT_EQ(page->_tabMarchSkill->transform().childCount(), 3);

  auto seven = OpenSkills(42);  // quality 6 of five values: the fifth
  ASSERT_TRUE(seven);
  EXPECT_EQ(Descs(*seven).front(), "legion_des_701\t+5%");
  // Rank 11 is above the fixture's top rank of 10. All three rows lock, although their unlock
  // ranks are just 1 to 3.
  seven->InitData(seven->ClientHeroData, Hero(43, 1, 11));  // a record without a rank row
  ASSERT_EQ(seven->_lstMarchInfoItems.size(), 3u);
  for (const auto& row : seven->_lstMarchInfoItems) EXPECT_TRUE(row->IsLock);
}

TEST_F(HeroSkillsTest, LegionTipsBlinkTheQualitysValueAndKeepTheSameSkill) {
  auto page = OpenSkills(41);
  ASSERT_TRUE(page);
  widgets::TouchDriver::Click(page->_lstMarchInfoItems[0]->gameObject());
  auto& tips = page->_tsShowLegionSkillTips;
  ASSERT_TRUE(tips && tips->gameObject().activeSelf());
  std::vector<std::string> values;
  for (const auto& label : tips->_labJunTuanValues) values.push_back(label->text());
  // There are six value labels but five values, so the last label is blank.
  EXPECT_EQ(values, (std::vector<std::string>{"1%", "2%", "3%", "4%", "5%", ""}));
  ASSERT_TRUE(tips->_curTween);
  // Quality 3 is the label at index 2, and the tween sits on that label's parent.
  EXPECT_EQ(&tips->_curTween->transform(), tips->_labJunTuanValues[2]->transform().parent());
  EXPECT_EQ(tips->_labLockTips->text(), "");

  widgets::TouchDriver::Click(page->_lstMarchInfoItems[2]->gameObject());  // locked at rank 3
  EXPECT_EQ(tips->_labName->text(), "legion_name_703");
  EXPECT_EQ(tips->_labLockTips->text(), "legion_ui_002");
  // A marker text: a second click on the same skill must not fill the tips again, or "kept" would
  // be overwritten.
  tips->Desc = "kept";
  widgets::TouchDriver::Click(page->_lstMarchInfoItems[2]->gameObject());
  EXPECT_EQ(tips->Desc, "kept");

  page->ShowTab(true);  // switching tabs hides the tips
  EXPECT_FALSE(tips->gameObject().activeSelf());
}

TEST_F(HeroSkillsTest, BattleCellsShowLevelsAndTheUnlockLevel) {
  auto page = OpenSkills(41);
  ASSERT_TRUE(page);
  widgets::TouchDriver::Click(page->_btnRpgSkill->gameObject());
  Frame();
  ASSERT_EQ(page->_lstRpgSkillInfoItems.size(), 3u);  // 999 has no row
  const auto& third = page->_lstRpgSkillInfoItems[2];
  // Cells are named by their index from zero, so the third is "2".
  EXPECT_EQ(third->gameObject().name(), "2");
  EXPECT_TRUE(third->_tsLock->gameObject().activeSelf());
  EXPECT_EQ(third->_labLockLev->text(), "Lev.40");
  EXPECT_EQ(third->_labLev->text(), "Lv.0");
  // Hero 41's level 30 has passed the second cell's unlock level of 20 but not the third's 40.
  EXPECT_FALSE(page->_lstRpgSkillInfoItems[1]->_tsLock->gameObject().activeSelf());
  EXPECT_EQ(page->_lstRpgSkillInfoItems[1]->_labLev->text(), "Lv.10");
  widgets::TouchDriver::Click(third->gameObject());
  auto& tips = page->_tsShowSkillTips;
  ASSERT_TRUE(tips && tips->gameObject().activeSelf());
  EXPECT_EQ(tips->_labName->text(), "skill_name_803");
  EXPECT_EQ(tips->_labSkillEffectNext->text(), "skill_name_803");
  EXPECT_EQ(tips->_labLock->text(), "英雄等级达到40可解锁");

  page->InitData(page->ClientHeroData, Hero(43, 30, 11));  // without a rank row no cell is locked
  ASSERT_EQ(page->_lstRpgSkillInfoItems.size(), 3u);
  // -1 stands for no lock. Level 30 is below the third skill's 40, yet that cell is open too, the
  // reverse of the legion rows, which all lock without a rank row.
  for (const auto& cell : page->_lstRpgSkillInfoItems) EXPECT_EQ(cell->_skillLock, -1);
}

}  // namespace
