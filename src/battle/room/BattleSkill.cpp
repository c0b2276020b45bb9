/*
 * Works out a skill's fixed numbers from its row once, at construction.
 */
#include "battle/room/BattleSkill.h"

#include "data/SkillTables.h"

BattleSkill::BattleSkill(std::shared_ptr<SkillData> p_skillData, int p_level, int p_pos)
    : skillData(std::move(p_skillData)), level(p_level), pos(p_pos), engery(skillData->SkillEngryInit) {
  // A rate of 150 growing by 5 a level gives, at level 10, 150 * (50 + 100) / 10000 = 2.25.
  m_damageRate =
      skillData->DamageRate * (skillData->DamageRateGrow * static_cast<float>(level) + 100) / 10000;
  m_engeryMax = skillData->SkillEngryMax;
  m_engeryAddSpeed = skillData->SkillEngryAddSpeed;
}

BattleBigSkill::BattleBigSkill(std::shared_ptr<SkillData> p_skillData, int p_level)
    : BattleSkill(std::move(p_skillData), p_level, 4) {
  engery = 0;
}
