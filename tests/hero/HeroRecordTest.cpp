// A hero record's table-derived values: its rank and quality rows, trophy slots, troops led,
// skill levels, per-record unlock flags and the bonus of its passive skills; a clone shares the
// rows kept so far.
#include <gtest/gtest.h>

#include "data/LoadTableData.h"
#include "hero/UserHeroExt.h"
#include "tests/data/TableFixture.h"
#include "tests/hero/HeroRows.h"

namespace {

using namespace herotest;

class HeroRecordTest : public testing::Test {
 protected:
  void SetUp() override {
    tabletest::UseSampleTablesInMemory();
    LoadTableData::Instance().LoadAllTable();
    auto hero = HeroRow(7);
    hero->rpgCommonAttackID = 70;
    hero->rpgSkillAttackID1 = 71;
    hero->rpgSkillAttackID2 = 72;
    hero->rpgSkillAttackID3 = 73;
    hero->rpgSkillAttackID4 = 74;
    testsupport::SetTableRows(TableDefine::rpg_hero, std::vector{hero});
    auto rank1 = RankRow(7001, "", "1|500");
    rank1->item1 = 301;
    rank1->item2 = 999;  // no trophy row
    auto rank2 = RankRow(7002, "", "7");
    rank2->item1 = 302;
    testsupport::SetTableRows(TableDefine::military_rank, std::vector{rank1, rank2});
    testsupport::SetTableRows(TableDefine::trophie, std::vector{TrophyRow(301), TrophyRow(302)});
    testsupport::SetTableRows(TableDefine::rpg_quality_para,
                              std::vector{QualityRow(14001), QualityRow(14002)});
    // Skills 71 and 74 are passive and raise hit points by 0.1 and 0.2 (formula 2); skill 72
    // (level 21 and up) would raise them by 5.
    testsupport::SetTableRows(TableDefine::skill,
                              std::vector{SkillRow(70, 1), SkillRow(71, 5, {1}), SkillRow(72, 5, {3}),
                                          SkillRow(73, 5), SkillRow(74, 5, {2, -1, 4})});
    testsupport::SetTableRows(
        TableDefine::skill_buff_data,
        std::vector{SkillBuffRow(1, AttribValue_HP, 2, 0.1f, 3), SkillBuffRow(2, AttribValue_HP, 2, 0.2f),
                    SkillBuffRow(3, AttribValue_HP, 3, 5.0f),
                    SkillBuffRow(4, AttribValue_PhysicAttack, 1, 9.0f, 4)});
  }
};

TEST_F(HeroRecordTest, RankAndQualityRowsFollowTheHeroRowAndNothingPastTheLast) {
  auto hero = Hero(7, 1, 1, 1);
  ASSERT_TRUE(hero->RankData());
  EXPECT_EQ(hero->RankData()->id, 7001);
  EXPECT_EQ(hero->NextRankData()->id, 7002);
  EXPECT_EQ(hero->HeroOriQuality()->id, 14001);
  EXPECT_EQ(hero->HeroNextQualityData()->id, 14002);
  auto last = Hero(7, 1, 2, 2);
  EXPECT_EQ(last->RankData()->id, 7002);
  EXPECT_FALSE(last->NextRankData());
  EXPECT_FALSE(last->HeroNextQualityData());
  const auto upRank = last->LstEquipItem(EmEquipStyle::UpRank);
  ASSERT_EQ(upRank->size(), 6u);
  for (const auto& [slot, row] : *upRank) EXPECT_FALSE(row) << slot;
  EXPECT_EQ(hero->StrQuality(), "hero_1");
}

TEST_F(HeroRecordTest, TrophySlotsOfTheCurrentRankAreKeptAndTheNextRanksAreBuiltEachTime) {
  auto hero = Hero(7);
  const auto bag = hero->LstEquipItem(EmEquipStyle::HeroBag);
  ASSERT_EQ(bag->size(), 6u);
  EXPECT_EQ(bag->at(0)->id, 301);
  EXPECT_FALSE(bag->at(1));  // an id without a row
  EXPECT_EQ(hero->LstEquipItem(EmEquipStyle::HeroDetail), bag);
  const auto next = hero->LstEquipItem(EmEquipStyle::UpRank);
  EXPECT_EQ(next->at(0)->id, 302);
  EXPECT_NE(hero->LstEquipItem(EmEquipStyle::UpRank), next);
  EXPECT_EQ(hero->LstEquipItem(EmEquipStyle::HeroBag), bag);
}

TEST_F(HeroRecordTest, TroopsLedAreTheSecondPartOfTheRankBuff) {
  EXPECT_EQ(Hero(7)->LeadArmyNum(), 500);
  EXPECT_EQ(common::ClientUserHero::GetLeadArmyNum(Hero(7, 1, 2)->RankData().get()), 0);  // "7"
  EXPECT_EQ(common::ClientUserHero::GetLeadArmyNum(nullptr), 0);
  EXPECT_EQ(Hero(7)->LeadArmyType(), "SBtype_002");  // troop type 3, no text row
}

TEST_F(HeroRecordTest, SkillLevelsOpenAtLevelsOneTwentyOneAndFortyOne) {
  struct Case {
    int level;
    std::vector<int> levels;
  };
  for (const Case& c : {Case{30, {1, 30, 10, 0, 30}}, Case{10, {1, 10, 0, 0, 10}},
                        Case{41, {1, 41, 21, 1, 41}}, Case{0, {1, 0, 0, 0, 0}}}) {
    auto hero = Hero(7, c.level);
    for (int index = 0; index < 5; ++index)
      EXPECT_EQ(hero->GetCharacterSkillLev(index), c.levels[static_cast<std::size_t>(index)])
          << "level " << c.level << " skill " << index;
    EXPECT_EQ(hero->GetCharacterSkillID(3), 73);
    EXPECT_EQ(hero->GetCharacterSkillID(5), 0);
  }
}

TEST_F(HeroRecordTest, PassiveSkillsOfUnlockedLevelsGiveTheirBonus) {
  float percent = 0;
  float numeric = 0;
  Hero(7, 10)->GetSkillBuffBySelf(AttribValue_HP, percent, numeric);
  EXPECT_FLOAT_EQ(percent, 1.3f);  // skill 72 (level 21) is still locked
  EXPECT_FLOAT_EQ(numeric, 3.0f);
  Hero(7, 30)->GetSkillBuffBySelf(AttribValue_HP, percent, numeric);
  EXPECT_FLOAT_EQ(percent, 6.3f);
  Hero(7, 30)->GetSkillBuffBySelf(AttribValue_PhysicAttack, percent, numeric);
  EXPECT_FLOAT_EQ(percent, 1.0f);  // formula 1 adds only the amount
  EXPECT_FLOAT_EQ(numeric, 4.0f);
  Hero(7, 30)->GetSkillBuffBySelf(AttribValue_MagicAttack, percent, numeric);
  EXPECT_FLOAT_EQ(percent, 1.0f);
  EXPECT_FLOAT_EQ(numeric, 0.0f);
}

// The unlock flags belong to each record: building the skills of a level-30 record leaves those
// of a level-10 record of the same hero (sharing the table's skill rows) locked, and its bonus.
TEST_F(HeroRecordTest, TwoRecordsOfOneHeroKeepTheirOwnUnlockFlags) {
  auto low = Hero(7, 10);
  auto high = Hero(7, 30);
  EXPECT_FALSE(low->LstSkillDatas()[2].IsUnLock);
  EXPECT_TRUE(high->LstSkillDatas()[2].IsUnLock);
  EXPECT_EQ(low->LstSkillDatas()[2].row, high->LstSkillDatas()[2].row);  // the one table row
  EXPECT_FALSE(low->LstSkillDatas()[2].IsUnLock);
  float percent = 0;
  float numeric = 0;
  low->GetSkillBuffBySelf(AttribValue_HP, percent, numeric);
  EXPECT_FLOAT_EQ(percent, 1.3f);
  ASSERT_EQ(low->LstSkillDatas().size(), 5u);
}

TEST_F(HeroRecordTest, AMissingRowIsLookedUpAgainAndACloneSharesWhatWasKept) {
  auto hero = Hero(8);
  EXPECT_FALSE(hero->ClientData());
  testsupport::SetTableRows(TableDefine::rpg_hero, std::vector{HeroRow(8)});
  ASSERT_TRUE(hero->ClientData());
  const auto slots = hero->LstEquipItem(EmEquipStyle::HeroBag);
  const auto& skills = hero->LstSkillDatas();
  auto copy = hero->Clone();
  EXPECT_EQ(copy->ClientData(), hero->ClientData());
  EXPECT_EQ(copy->LstEquipItem(EmEquipStyle::HeroBag), slots);
  EXPECT_EQ(&copy->LstSkillDatas(), &skills);
  EXPECT_EQ(copy->ToString(), "id:8\nlevel:1\n军衔:1\n品质:1\nmight:0\nexp:0\n");
}

}  // namespace
