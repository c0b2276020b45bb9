/*
 * Picks one of a skill row's five separate delay members by number.
 */
#include "data/SkillTables.h"

float SkillDataExtent::GetDelayAttackTime(const SkillData& skillData, int index) {
  switch (index) {
    case 0: return skillData.DelayAttackTime0;
    case 1: return skillData.DelayAttackTime1;
    case 2: return skillData.DelayAttackTime2;
    case 3: return skillData.DelayAttackTime3;
    case 4: return skillData.DelayAttackTime4;
    // Covers negative indexes too, so no index reads outside the row.
    default: return 0;
  }
}
