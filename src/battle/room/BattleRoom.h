// A fight between a hero team and a monster team, advanced by time steps: nothing in the client
// plays one; a driver builds it, gives the units their skills and team buffs, and steps it.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "battle/room/BattleTeam.h"

class BattleRoom {
 public:
  BattleRoom(std::unique_ptr<BattleTeam> p_teamA, std::unique_ptr<BattleTeam> p_teamB);
  BattleRoom(const BattleRoom&) = delete;
  BattleRoom& operator=(const BattleRoom&) = delete;

  // A hero team and a monster team, one unit per entry at its position, in the given order.
  static std::unique_ptr<BattleRoom> createBattleRoom(
      const std::vector<std::pair<common::UserHero, glm::vec3>>& heroes,
      const std::vector<std::pair<CopyMonster, glm::vec3>>& monsters);
  static std::unique_ptr<BattleRoom> createBattleRoom(
      std::unique_ptr<BattleTeam> heroTeam, const std::vector<std::pair<CopyMonster, glm::vec3>>& monsters);

  // The heroes' team, then the monsters'.
  void update(float dt);
  // True when a side has no units left; win: the heroes still have units.
  bool battleEnd(bool& win) const;

  std::unique_ptr<BattleTeam> teamA;  // the heroes
  std::unique_ptr<BattleTeam> teamB;  // the monsters
};
