/*
 * Turns one entry of a stage layout into a battle unit whose attributes, level and skill ids come
 * from the monster table. The event handlers pass on to BattleUnit and report true.
 */
#include "battle/room/BattleMonster.h"

#include "data/CharacterTables.h"
#include "data/SkillTables.h"
#include "data/TableTool.h"

namespace {
std::shared_ptr<RpgMonsterClientData> MonsterRow(int id) {
  return TableTool<RpgMonsterClientData>::GetTableDataRow(TableType::RpgMonsterClientData, id);
}
}  // namespace

BattleMonster::BattleMonster(const CopyMonster& p_monster, glm::vec3 position)
    : BattleUnit(MonsterRow(p_monster.Id), "Monster" + std::to_string(p_monster.Id), position),
      monster(p_monster) {
  // The cast holds because the constructor hands the base a monster row and nothing else. For an
  // id without a row the attributes are not read, the level is 0 and the slots stay empty.
  if (auto* row = static_cast<RpgMonsterClientData*>(characterData.get()))
    readAttributes([row](AttribValue type) { return row->GetAttribute(type); });
}

int BattleMonster::getLevel() const {
  const auto* row = static_cast<const RpgMonsterClientData*>(characterData.get());
  return row ? row->lv : 0;
}

void BattleMonster::initSkills() {
  for (int i = 0; i < kSkillCount; ++i) {
    auto& slot = skills[static_cast<std::size_t>(i)];
    // Cleared first, so a slot whose id has no row ends up empty even on a second call.
    slot.reset();
    auto row = characterData ? skillRow(characterData->GetCharacterSkillID(i)) : nullptr;
    if (!row) continue;
    if (i == kBigSkillPos) {
      slot = std::make_unique<BattleBigSkill>(std::move(row), 1);
    } else {
      slot = std::make_unique<BattleSkill>(std::move(row), 1, i);
    }
  }
}

bool BattleMonster::onAttack(std::vector<std::any>& args) {
  BattleUnit::onAttack(args);
  return true;
}

bool BattleMonster::onDie(std::vector<std::any>& args) {
  BattleUnit::onDie(args);
  return true;
}

bool BattleMonster::onBeAttacked(std::vector<std::any>& args) {
  BattleUnit::onBeAttacked(args);
  return true;
}
