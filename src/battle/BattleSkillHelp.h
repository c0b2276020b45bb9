// Binds a hero unit of the player's camp to its button on the skill bar: the unit's health and
// energy fill the button's bars, the button's touches aim and cast the unit's special skill.
#pragma once

class CAIHeroPlayer;

class BattleSkillHelp {
 public:
  BattleSkillHelp() = delete;
  // The hub's setBattleSkill: opens the skill bar when it is missing and binds the hero to the
  // button of its formation place.
  static void RegisterBattleSkill(CAIHeroPlayer& p_heroPlayer);
};
