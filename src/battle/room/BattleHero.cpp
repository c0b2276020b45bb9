/*
 * Turns a player's hero record into a battle unit. The constructor reads the attributes from the
 * record, initSkills fills the slots by rank, and initBuff hands out the buffs of those skills. So
 * initSkills has to come before initBuff, and the hero must already be in a team whose other
 * members have been added. The event handlers pass on to BattleUnit and report true.
 */
#include "battle/room/BattleHero.h"

#include "battle/GlobalRPG.h"
#include "battle/room/BattleTeam.h"
#include "data/CharacterTables.h"
#include "data/InvariantNumber.h"
#include "data/SkillTables.h"
#include "data/TableTool.h"
#include "hero/CCharacterPropMgr.h"

namespace {
std::shared_ptr<RpgHeroClientData> HeroRow(int id) {
  return TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, id);
}
}  // namespace

BattleHero::BattleHero(const common::UserHero& p_hero, glm::vec3 position)
    : BattleUnit(HeroRow(p_hero.heroid()), "Hero" + std::to_string(p_hero.heroid()), position), hero(p_hero) {
  readAttributes([this](AttribValue type) { return CCharacterPropMgr::GetAttributeSelf(hero, type, false); });
}

void BattleHero::initSkills() {
  const auto& config = GlobalRPG::rpgConstantConfigParam();
  for (int i = 0; i < kSkillCount; ++i) {
    auto& slot = skills[static_cast<std::size_t>(i)];
    slot.reset();
    const std::string need =
        config ? config("hero_rpg_skill_unlock_" + std::to_string(i + 1)) : std::string();
    int32_t needRank = 0;
    // An empty or unreadable constant keeps the slot closed, as does a rank below it: with a
    // needed rank of 3, rank 2 gets no skill and rank 3 does.
    if (need.empty() || ParseInvariantInt(need, needRank) != NumberParse::Ok || hero.record.rank() < needRank)
      continue;
    auto row = skillRow(hero.GetCharacterSkillID(i));
    if (!row) continue;
    const int level = hero.GetCharacterSkillLev(i);
    if (i == kBigSkillPos) {
      slot = std::make_unique<BattleBigSkill>(std::move(row), level);
    } else {
      slot = std::make_unique<BattleSkill>(std::move(row), level, i);
    }
  }
}

void BattleHero::initBuff() {
  if (!team) return;
  for (const auto& skill : skills) {
    if (!skill) continue;
    const SkillData& row = skill->data();
    if (row.SkillArmType != 1 || row.DamageRangeType != 4) continue;
    for (const auto& unit : team->getUnits()) {
      // The hero is among its team's units, so it takes its own aura too. addBuff drops ids of 0
      // or less, and a buff id that a second hero also brings restarts its time instead of
      // stacking.
      for (const int buffId : {row.BuffID1, row.BuffID2, row.BuffID3, row.BuffID4})
        unit->addBuff(buffId, skill->level, this);
    }
  }
}

bool BattleHero::onAttack(std::vector<std::any>& args) {
  BattleUnit::onAttack(args);
  return true;
}

bool BattleHero::onDie(std::vector<std::any>& args) {
  BattleUnit::onDie(args);
  return true;
}

bool BattleHero::onBeAttacked(std::vector<std::any>& args) {
  BattleUnit::onBeAttacked(args);
  return true;
}
