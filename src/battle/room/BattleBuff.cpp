/*
 * Keeps the clock and the amount of one buff. The constructor looks up the row that the other
 * methods read, update counts time and applies the ticks to the carrier, and getValue works out
 * the amount afresh on each call unless the buff is a shield. The carrier has to be set in
 * targetUnit before a tick can have an effect.
 */
#include "battle/room/BattleBuff.h"

#include "battle/room/BattleUnit.h"
#include "data/SkillTables.h"
#include "data/TableTool.h"

BattleBuff::BattleBuff(int p_id, int p_skillLv, BattleUnit* p_srcUnit, BuffKind p_kind)
    : id(p_id), skillLv(p_skillLv), srcUnit(p_srcUnit), kind(p_kind) {
  if (id > 0) bufData = TableTool<SkillBuffData>::GetTableDataRow(TableType::SkillBuffData, id);
  if (bufData && bufData->BuffType == BattleBuff_Shield) value = bufData->BufferValue1;
}

int BattleBuff::getType() const {
  return bufData ? bufData->BuffType : 0;
}

void BattleBuff::update(float dt) {
  totalTime += dt;
  deltaTime += dt;
  if (isExpired() || deltaTime < 1) return;
  // The remainder is kept: steps of 0.4 s reach 1.2 at the third, tick once and leave 0.2.
  deltaTime -= 1;
  if (!targetUnit) return;
  if (getType() == BattleBuff_HealOverTime) targetUnit->addHp(getValue());
  if (getType() == BattleBuff_DamageOverTime) targetUnit->addHp(-getValue());
}

bool BattleBuff::isExpired() const {
  return bufData && bufData->TotalTime > 0 && totalTime > bufData->TotalTime;
}

float BattleBuff::getValue() const {
  if (!bufData) return 0;
  if (bufData->BuffType == BattleBuff_Shield) return value;
  // The applier's base attribute: a bonus buff on it would otherwise read itself again.
  float x = 0;
  if (srcUnit) {
    switch (bufData->AttributeType) {
      case 0: x = srcUnit->hp; break;
      case 1: x = srcUnit->physicAttack; break;
      case 2: x = srcUnit->magicAttack; break;
      case 3: x = srcUnit->physicDefend; break;
      case 4: x = srcUnit->magicDefend; break;
      case 5: x = srcUnit->physicCrit; break;
      case 6: x = srcUnit->magicCrit; break;
      case 10: x = srcUnit->dodge; break;
      case 13: x = srcUnit->hitRating; break;
      default: break;
    }
  }
  // With x = 200 and row values 0.5 and 30, formula 2 gives 130; formula 3 at skill level 4 with
  // values 10 and 5 gives 45.
  switch (bufData->FormulaType) {
    case 1: return x;
    case 2: return x * bufData->BufferValue1 + bufData->BufferValue2;
    case 3: return static_cast<float>(skillLv) * bufData->BufferValue1 + bufData->BufferValue2;
    default: return 0;
  }
}
