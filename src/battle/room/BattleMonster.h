// A monster of a stage layout in the battle room: its row's attributes and all five skills of
// its row at level 1.
#pragma once

#include <glm/vec3.hpp>

#include "battle/CopyData.h"
#include "battle/room/BattleUnit.h"

class BattleMonster : public BattleUnit {
 public:
  BattleMonster(const CopyMonster& p_monster, glm::vec3 position);

  void initFSM() override { BattleUnit::initFSM(); }
  int getLevel() const override;
  void onUpdate(float dt) override { stepUnit(dt); }
  bool onWait(std::vector<std::any>&) override { return true; }
  bool onMove(std::vector<std::any>&) override { return true; }
  bool onAttack(std::vector<std::any>& args) override;
  bool onDie(std::vector<std::any>& args) override;
  bool onDizzy(std::vector<std::any>&) override { return true; }
  bool onFrozen(std::vector<std::any>&) override { return true; }
  bool onBeAttacked(std::vector<std::any>& args) override;
  void initSkills() override;

  CopyMonster monster;
};
