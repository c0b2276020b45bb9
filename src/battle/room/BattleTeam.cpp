/*
 * Owns the units and bullets of one side and steps them. Both can leave the lists while a step is
 * running, so they are moved to holding lists rather than freed on the spot: removed units stay
 * there as long as the team, spent bullets until its next update. The hero and monster teams
 * differ just in the units they build.
 */
#include "battle/room/BattleTeam.h"

#include <algorithm>

#include "battle/room/BattleHero.h"
#include "battle/room/BattleMonster.h"
#include "battle/room/BattleRoom.h"

void BattleTeam::update(float dt) {
  m_spent.clear();
  for (std::size_t i = units.size(); i-- > 0;) {
    // One unit's step may remove several, which can leave the index past the end; walking
    // backwards keeps a unit that removes itself from making the loop skip another.
    if (i >= units.size()) continue;
    BattleUnit* unit = units[i].get();
    unit->updateBuffs(dt);
    unit->onUpdate(dt);
  }
  for (std::size_t i = bullets.size(); i-- > 0;) {
    if (i < bullets.size()) bullets[i]->update(dt);
  }
}

BattleTeam* BattleTeam::getOppositeTeam() const {
  if (!room) return nullptr;
  // The side is told by address, so a team that the room does not hold has no opponents.
  if (room->teamA.get() == this) return room->teamB.get();
  if (room->teamB.get() == this) return room->teamA.get();
  return nullptr;
}

void BattleTeam::removeUnit(BattleUnit* unit) {
  const auto found =
      std::find_if(units.begin(), units.end(), [unit](const auto& u) { return u.get() == unit; });
  if (found == units.end()) return;
  m_removed.push_back(std::move(*found));
  // The entry is already moved out, so this erases an empty pointer and not the unit.
  units.erase(found);
}

void BattleTeam::addBullet(std::unique_ptr<Bullet> bullet) {
  if (!bullet) return;
  bullet->team = this;
  bullets.push_back(std::move(bullet));
}

void BattleTeam::removeBullet(Bullet* bullet) {
  const auto found =
      std::find_if(bullets.begin(), bullets.end(), [bullet](const auto& b) { return b.get() == bullet; });
  if (found == bullets.end()) return;
  // Kept to the next step: the bullet may be the caller.
  m_spent.push_back(std::move(*found));
  bullets.erase(found);
}

void BattleTeam::initTeamBuff() {
  for (std::size_t i = 0; i < units.size(); ++i) units[i]->initBuff();
}

BattleUnit& BattleTeam::addUnit(std::unique_ptr<BattleUnit> unit) {
  // The unit must not be null.
  unit->setTeam(this);
  units.push_back(std::move(unit));
  return *units.back();
}

BattleHeroTeam::BattleHeroTeam(const std::vector<std::pair<common::UserHero, glm::vec3>>& heroes) {
  units.reserve(heroes.size());
  for (const auto& [hero, at] : heroes) addUnit(std::make_unique<BattleHero>(hero, at));
}

BattleMonsterTeam::BattleMonsterTeam(const std::vector<std::pair<CopyMonster, glm::vec3>>& monsters) {
  units.reserve(monsters.size());
  for (const auto& [monster, at] : monsters) addUnit(std::make_unique<BattleMonster>(monster, at));
}
