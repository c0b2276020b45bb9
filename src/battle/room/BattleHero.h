// A hero in the battle room, built from the player's hero record: its attributes, the skills its
// rank unlocks, and its aura skills' buffs on its own team.
#pragma once

#include <glm/vec3.hpp>

#include "battle/room/BattleUnit.h"
#include "hero/UserHeroExt.h"

class BattleHero : public BattleUnit {
 public:
  BattleHero(const common::UserHero& p_hero, glm::vec3 position);

  void initFSM() override { BattleUnit::initFSM(); }
  // Every unit of the hero's team takes the buffs of the hero's aura skills (aimed at friends
  // over every unit), at the hero's level of the skill.
  void initBuff() override;
  int getLevel() const override { return hero.record.level(); }
  void onUpdate(float dt) override { stepUnit(dt); }
  bool onWait(std::vector<std::any>&) override { return true; }
  bool onMove(std::vector<std::any>&) override { return true; }
  bool onAttack(std::vector<std::any>& args) override;
  bool onDie(std::vector<std::any>& args) override;
  bool onDizzy(std::vector<std::any>&) override { return true; }
  bool onFrozen(std::vector<std::any>&) override { return true; }
  bool onBeAttacked(std::vector<std::any>& args) override;
  // Slot n is open when the constant "hero_rpg_skill_unlock_" n + 1 is a rank the hero has.
  void initSkills() override;

  common::ClientUserHero hero;
};
