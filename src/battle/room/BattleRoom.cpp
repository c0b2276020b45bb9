/*
 * Owns the two teams of a fight, links them to each other through the room, steps them and tells
 * when one side has run out.
 */
#include "battle/room/BattleRoom.h"

BattleRoom::BattleRoom(std::unique_ptr<BattleTeam> p_teamA, std::unique_ptr<BattleTeam> p_teamB)
    : teamA(std::move(p_teamA)), teamB(std::move(p_teamB)) {
  // The team keeps a plain pointer to this room and finds its opponents through it, so the room
  // must outlive its use by the teams.
  if (teamA) teamA->setRoom(this);
  if (teamB) teamB->setRoom(this);
}

std::unique_ptr<BattleRoom> BattleRoom::createBattleRoom(
    const std::vector<std::pair<common::UserHero, glm::vec3>>& heroes,
    const std::vector<std::pair<CopyMonster, glm::vec3>>& monsters) {
  return createBattleRoom(std::make_unique<BattleHeroTeam>(heroes), monsters);
}

std::unique_ptr<BattleRoom> BattleRoom::createBattleRoom(
    std::unique_ptr<BattleTeam> heroTeam, const std::vector<std::pair<CopyMonster, glm::vec3>>& monsters) {
  return std::make_unique<BattleRoom>(std::move(heroTeam), std::make_unique<BattleMonsterTeam>(monsters));
}

void BattleRoom::update(float dt) {
  if (teamA) teamA->update(dt);
  if (teamB) teamB->update(dt);
}

bool BattleRoom::battleEnd(bool& win) const {
  // A fallen unit counts until its team removes it; with both sides empty the fight ends with win
  // false.
  const bool aEmpty = !teamA || teamA->getUnits().empty();
  const bool bEmpty = !teamB || teamB->getUnits().empty();
  win = !aEmpty && bEmpty;
  return aEmpty || bEmpty;
}
