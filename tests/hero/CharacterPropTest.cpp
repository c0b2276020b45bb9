// A hero's attributes from its record and the tables, in single precision: the base attributes
// with their growth and trophies, every combat attribute by the hero's attribute type, the
// passive skill bonus on hit points and attacks, and trophy texts that cannot be read.
#include <gtest/gtest.h>

#include "core/GlobalData.h"
#include "data/LoadTableData.h"
#include "hero/CCharacterPropMgr.h"
#include "platform/engine/Debug.h"
#include "platform/engine/EngineException.h"
#include "tests/data/TableFixture.h"
#include "tests/hero/HeroRows.h"

namespace {

using namespace herotest;

// Hero 7 at level 2: str 10 + (1.5 + 0.5) x 2 + 1 = 15, dex 8 + 0.75 x 2 + 2 = 11.5,
// int 6 + 1 x 2 + 3 = 11, wearing trophy 301 in slot 1 (attr_2 10, 1, 2, ... 19).
class CharacterPropTest : public testing::Test {
 protected:
  // The sample tables go in first and the rows the expected values depend on are set afterwards,
  // so that the tests work with these rows and not with the sample ones.
  void SetUp() override {
    tabletest::UseSampleTablesInMemory();
    LoadTableData::Instance().LoadAllTable();
    SetHeroRow(1);
    // The texts are split at the bars and read by attribute number: hit points first, then
    // physical and magic attack, down to str, dex and int in the last three places. The second row
    // serves the test of negative totals.
    testsupport::SetTableRows(
        TableDefine::military_rank,
        std::vector{RankRow(7001, "100|10|20|5|3|2|1|70|80|90|100|110|120|130|140|150|160|1|2|3"),
                    RankRow(7002, "-5000|-5000|-5000")});
    testsupport::SetTableRows(TableDefine::rpg_quality_para, std::vector{QualityRow(14001)});
    // The first text of a trophy holds str, dex and int, the second the combat attributes in the
    // same order as the rank row. Trophies 302 and 303 are faulty on purpose and are worn in the
    // last test alone.
    testsupport::SetTableRows(
        TableDefine::trophie,
        std::vector{TrophyRow(301, "1|2|3", "10|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19"),
                    TrophyRow(302, "", "1|1|1"), TrophyRow(303, "x|1", "")});
    testsupport::SetTableRows(TableDefine::skill, std::vector{SkillRow(71, 5, {1})});
    testsupport::SetTableRows(TableDefine::skill_buff_data,
                              std::vector{SkillBuffRow(1, AttribValue_HP, 2, 0.3f),
                                          SkillBuffRow(2, AttribValue_PhysicDefend, 2, 9.0f)});
    hero = Hero(7, 2);
    hero->record.set_equipslot1(301);
  }
  // Puts a single hero row with the given attribute type in the table and ties it to skill 71,
  // whose buff supplies the passive bonus.
  static void SetHeroRow(int attributeType) {
    auto row = HeroRow(7, attributeType);
    row->rpgSkillAttackID1 = 71;
    testsupport::SetTableRows(TableDefine::rpg_hero, std::vector{row});
  }

  // Made anew in SetUp for each test, so a test may fill further slots without affecting the
  // others.
  std::shared_ptr<common::ClientUserHero> hero;
};

TEST_F(CharacterPropTest, BaseAttributesAddGrowthPerLevelAndTrophies) {
  EXPECT_FLOAT_EQ(CCharacterPropMgr::GetBaseProp(*hero, AttribType_Str), 15.0f);
  EXPECT_FLOAT_EQ(CCharacterPropMgr::GetBaseProp(*hero, AttribType_Dex), 11.5f);
  EXPECT_FLOAT_EQ(CCharacterPropMgr::GetBaseProp(*hero, AttribType_Int), 11.0f);
  // AttribType_Max stands for no attribute and gives 0 without an exception.
  EXPECT_FLOAT_EQ(CCharacterPropMgr::GetBaseProp(*hero, AttribType_Max), 0.0f);
  // The growth is the amount for one level, so neither the level nor the trophy's 2 enters into
  // it.
  EXPECT_FLOAT_EQ(CCharacterPropMgr::GetBasePropGrow(*hero, AttribType_Dex), 0.75f);
  EXPECT_FLOAT_EQ(CCharacterPropMgr::GetEquipBaseProp(*hero, AttribType_Int), 3.0f);
}

TEST_F(CharacterPropTest, EveryCombatAttributeByAttributeType) {
  struct Case {
    int attributeType;
    AttribValue attribute;
    float value;
  };
  // Each sum is the trophy's part plus a bracket of the rank value, a fixed amount and weighted
  // base attributes. Physical attack of type 1 is 1 + (10 + 40 + 0.75 x 11.5 + 0.5 x 15) = 67.125;
  // type 2 weights dex by 1.25 and leaves out str, giving 65.375. Type 0 has no attack at all, not
  // even the trophy's. For str the trophy counts twice: 17 from its second text, and 1 from its
  // first within the 15.
  const Case cases[] = {
      {1, AttribValue_HP, 835.0f},  // 10 + (100 + 500 + 15 x 15)
      {1, AttribValue_PhysicAttack, 1.0f + (10.0f + 40.0f + 0.75f * 11.5f + 0.5f * 15.0f)},
      {2, AttribValue_PhysicAttack, 1.0f + (10.0f + 40.0f + 1.25f * 11.5f)},
      {3, AttribValue_PhysicAttack, 1.0f + (10.0f + 40.0f + 0.75f * 11.5f)},
      {0, AttribValue_PhysicAttack, 0.0f},
      {1, AttribValue_MagicAttack, 2.0f + (20.0f + 20.0f + 0.75f * 11.0f)},
      {2, AttribValue_MagicAttack, 2.0f + (20.0f + 20.0f + 0.75f * 11.0f)},
      {3, AttribValue_MagicAttack, 2.0f + (20.0f + 20.0f + 1.25f * 11.0f)},
      {0, AttribValue_MagicAttack, 0.0f},
      {1, AttribValue_PhysicDefend, 3.0f + (5.0f + 30.0f + 0.1f * 15.0f + 0.05f * 11.5f)},
      {1, AttribValue_MagicDefend, 4.0f + (3.0f + 15.0f + 0.1f * 11.0f + 0.05f * 11.5f)},
      {1, AttribValue_PhysicCrit, 5.0f + (2.0f + 0.1f * 11.5f)},
      {1, AttribValue_MagicCrit, 6.0f + (1.0f + 0.1f * 11.0f)},
      // The ten minor attributes are the rank row's value alone, whatever the trophy carries.
      {1, AttribValue_HPRecover, 70.0f},
      {1, AttribValue_AngerRecover, 80.0f},
      {1, AttribValue_Vampire, 90.0f},
      {1, AttribValue_Dodge, 100.0f},
      {1, AttribValue_PhysicPThrough, 110.0f},
      {1, AttribValue_MagicPThrough, 120.0f},
      {1, AttribValue_HitRating, 130.0f},
      {1, AttribValue_Healing_Add, 140.0f},
      {1, AttribValue_HpRecoverBySec, 150.0f},
      {1, AttribValue_HurtImmune, 160.0f},
      {1, AttribValue_Str, 17.0f + (1.0f + 15.0f)},
      {1, AttribValue_Dex, 18.0f + (2.0f + 11.5f)},
      {1, AttribValue_Int, 19.0f + (3.0f + 11.0f)},
      {1, AttribValue_MAX, 0.0f},
  };
  for (const Case& c : cases) {
    // The row is replaced before the hero is made, and each case gets a new hero, so nothing tied
    // to the previous attribute type can carry over.
    SetHeroRow(c.attributeType);
    auto fresh = Hero(7, 2);
    fresh->record.set_equipslot1(301);
    EXPECT_FLOAT_EQ(CCharacterPropMgr::GetAttributeSelf(*fresh, c.attribute, false), c.value)
        << AttribValueName(c.attribute) << " of attribute type " << c.attributeType;
  }
}

TEST_F(CharacterPropTest, ThePassiveBonusMultipliesOnlyHitPointsAndAttacks) {
  // The bonus of 0.3 applies to the bracket and not to the trophy's 10: 10 + 1.3 x 825 = 1082.5.
  EXPECT_FLOAT_EQ(CCharacterPropMgr::GetAttributeSelf(*hero, AttribValue_HP, true), 10.0f + 1.3f * 825.0f);
  EXPECT_FLOAT_EQ(CCharacterPropMgr::GetAttributeSelf(*hero, AttribValue_HP, false), 835.0f);
  // Skill 71 now points to buff 2, which names physical defence with a value of 9. With and
  // without the bonus the result must agree, since defence takes no passive bonus.
  testsupport::SetTableRows(TableDefine::skill, std::vector{SkillRow(71, 5, {2})});
  auto other = Hero(7, 2);
  other->record.set_equipslot1(301);
  EXPECT_FLOAT_EQ(CCharacterPropMgr::GetAttributeSelf(*other, AttribValue_PhysicDefend, true),
                  CCharacterPropMgr::GetAttributeSelf(*other, AttribValue_PhysicDefend, false));
  EXPECT_GT(GlobalData::GetHeroMight(*hero), 0);
}

TEST_F(CharacterPropTest, UnreadableTrophyPartsAddNothingAndLogAndNegativeValuesGiveZero) {
  // Capturing has to begin before the calls below, as they write the messages checked later.
  engine::LogCapture log;
  hero->record.set_equipslot2(302);  // attr_2 of three parts
  hero->record.set_equipslot3(303);  // attr_1 "x|1", empty attr_2
  // Trophy 301 gives 3. The text of 302 ends before the fourth place, and 303 has none, so both
  // add nothing.
  EXPECT_FLOAT_EQ(CCharacterPropMgr::GetEquipAttribute(*hero, AttribValue_PhysicDefend), 3.0f);
  EXPECT_FLOAT_EQ(CCharacterPropMgr::GetEquipBaseProp(*hero, AttribType_Str), 1.0f);
  // Parts are read one by one: the x in 303 spoils str but not dex, which is 2 from 301 plus 1
  // from 303.
  EXPECT_FLOAT_EQ(CCharacterPropMgr::GetEquipBaseProp(*hero, AttribType_Dex), 3.0f);
  // The message closes with the attribute's name and the trophy's whole text, which leads back to
  // the faulty row.
  EXPECT_TRUE(log.Contains("装备二级属性转换失败->AttribValue_PhysicDefend_1|1|1"));
  EXPECT_TRUE(log.Contains("装备力敏智转换失败->AttribType_Str_x|1"));
  EXPECT_FLOAT_EQ(CCharacterPropMgr::ComputeEquipAttribute(-1, AttribValue_HP), 0.0f);
  auto weak = Hero(7, 1, 2);  // rank row of -5000s
  // Without a trophy at level 1 str is 12, so the sum is -5000 + 500 + 15 x 12 = -4320, which is
  // raised to 0.
  EXPECT_FLOAT_EQ(CCharacterPropMgr::GetAttributeSelf(*weak, AttribValue_HP, false), 0.0f);
  // AttribValue_MAX still gives 0, as the table of cases shows, while a number beyond it throws.
  EXPECT_THROW(CCharacterPropMgr::GetAttributeSelf(*hero, static_cast<AttribValue>(21), false),
               engine::IndexOutOfRangeException);
}

}  // namespace
