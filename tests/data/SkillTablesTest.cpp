// Skill, buff and soldier rows and their derived values.
#include <gtest/gtest.h>

#include "core/Global.h"
#include "data/SkillTables.h"
#include "data/SoldierTables.h"
#include "data/TableTool.h"
#include "tests/data/TableFixture.h"

namespace {

TEST(SkillTables, SampleRowsReadTheirColumns) {
  // The values below come from the sample content, where skill 1002 names buff 1 and effect 101
  // appears in both effect-buff tables.
  tabletest::LoadSampleTables();
  const auto skill = TableTool<SkillData>::GetTableDataRow(TableType::SkillData, 1002);
  ASSERT_NE(skill, nullptr);
  EXPECT_FLOAT_EQ(skill->DamageRate, 2.5f);
  EXPECT_EQ(skill->BuffID1, 1);
  EXPECT_EQ(skill->EffectShoot, "fx_fireball");
  EXPECT_FLOAT_EQ(skill->DelayAttackTime4, 0.6f);
  EXPECT_EQ(skill->ImpactCameraShake, 1);
  EXPECT_FALSE(skill->IsUnLock);

  // The buff is fetched by the id just read from the skill, so a change to either sample table
  // that parts the two shows up here.
  const auto buff = TableTool<SkillBuffData>::GetTableDataRow(TableType::SkillBuffData, skill->BuffID1);
  ASSERT_NE(buff, nullptr);
  EXPECT_EQ(buff->EffectName, "fx_burn");

  // The two effect-buff tables share their ids.
  const auto effect = Global::getEffectBuffData(101);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->value_type, 10000);
  EXPECT_EQ(effect->paraType1, "soldier_type");
  EXPECT_EQ(TableTool<EffectBuffClientData>::GetTableDataRow(TableType::EffectBuffClient, 101)->name,
            "buff_name_101");
  // An id without a row gives null, so callers have to test the result before using it.
  EXPECT_EQ(Global::getEffectBuffData(999), nullptr);

  const auto wall = TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, 8001);
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->type, CORP_TYPE_RAMPART);
  EXPECT_EQ(wall->posPriority, 0);  // column absent
  EXPECT_EQ(TableTool<FormationClient>::GetTableDataRow(TableType::FormationClient, 1)->position_info,
            "0|0,1|0,0|1,1|1");
}

TEST(SkillDataExtent, DelayAttackTimeBySlot) {
  auto source = tabletest::UseMemoryTables();
  // No DelayAttackTime2 column; the slots are read from columns in the order 0, 4, 1, 3.
  source->SetTable(
      "skill",
      R"(<Data id="7" DelayAttackTime0="0.1" DelayAttackTime4="0.5" DelayAttackTime1="0.2")"
      R"( DelayAttackTime3="0.4" EffectBeforeShoot="" EffectShoot="" EffectHit="" name="n" icon="")"
      R"( typeText="" description1="" description2="" SelectSlogan="" SkillSlogan="" HitSlogan=""/>)");
  LoadTableData::Instance().LoadAllTable();
  const auto skill = TableTool<SkillData>::GetTableDataRow(TableType::SkillData, 7);
  ASSERT_NE(skill, nullptr);
  // The slot number decides, not the place of the column: slot 1 is 0.2 although its column comes
  // third. Slot 2 has no column and stays 0, and the indexes 5 and -1, outside the slots 0 to 4,
  // give 0 as well.
  const struct {
    int index;
    float delay;
  } cases[] = {{0, 0.1f}, {1, 0.2f}, {2, 0.0f}, {3, 0.4f}, {4, 0.5f}, {5, 0.0f}, {-1, 0.0f}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(SkillDataExtent::GetDelayAttackTime(*skill, c.index), c.delay) << c.index;
}

// ValueType has to stay a floating-point field, since an integer could not hold 1.5.
TEST(SkillBuffData, ValueTypeKeepsItsFraction) {
  auto source = tabletest::UseMemoryTables();
  // This table is keyed by BuffId and has no id column, so the row is found under 3.
  source->SetTable("skill_buff", R"(<Data BuffId="3" ValueType="1.5" EffectName=""/>)");
  LoadTableData::Instance().LoadAllTable();
  EXPECT_FLOAT_EQ(TableTool<SkillBuffData>::GetTableDataRow(TableType::SkillBuffData, 3)->ValueType, 1.5f);
}

TEST(SoldierClientDataExtend, TrapsAndKindTextKeys) {
  // The key ends in the type minus one, filled with zeros to three digits. Type 0 gives -1,
  // written -001 with the sign in front of the digits, and 1235 gives 1234, which is longer and
  // not cut. Traps are the three anti kinds; the catapult just below them and the rampart just
  // above are not.
  const struct {
    int type;
    bool trap;
    const char* key;
  } cases[] = {
      {CORP_TYPE_INFANTRY, false, "SBtype_000"},
      {CORP_TYPE_CATAPULT, false, "SBtype_003"},
      {CORP_TYPE_ANTI_INFTRY, true, "SBtype_004"},
      {CORP_TYPE_ANTI_CAVALRY, true, "SBtype_005"},
      {CORP_TYPE_ANTI_RANGED, true, "SBtype_006"},
      {CORP_TYPE_RAMPART, false, "SBtype_007"},
      {0, false, "SBtype_-001"},
      {1235, false, "SBtype_1234"},
  };
  for (const auto& c : cases) {
    // Both helpers work from the row's type, so a row made by hand will do and no table is loaded.
    SoldierClientData row;
    row.type = c.type;
    EXPECT_EQ(SoldierClientDataExtend::IsTrap(row), c.trap) << c.type;
    EXPECT_EQ(SoldierClientDataExtend::SoldierType(row), c.key) << c.type;
  }
}

}  // namespace
