// The hero panel of the send-march window. For now it holds the text of a hero's march skill
// effects, which the wall's hero lineup shows as well.
#pragma once

#include <string>

#include "hero/UserHeroManager.h"
#include "platform/engine/Component.h"

class LegionSkillClientData;

class ViewSelectMarchHero : public engine::Behaviour {
 public:
  ViewSelectMarchHero() = default;
  ViewSelectMarchHero(const ViewSelectMarchHero& other) : engine::Behaviour(other) {}

  // The effect lines of the hero's legion skills 2 to 4 that its rank unlocks and that act on
  // the march (skill type 2), each followed by a line break; empty without any.
  static std::string GetSkillDesc(const HeroPtr& hero);
  // The skill's description, a tab, "+" and its effect value for the quality (the unlock rank
  // does not enter the text).
  static std::string GetSkillValue(int quality, int unlockRank, const LegionSkillClientData& skillData);
};
