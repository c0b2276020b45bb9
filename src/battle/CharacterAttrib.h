// The formulas that turn a hero row, a level and a military rank into battle attributes: the
// row's base values, what one point of strength, dexterity and intelligence adds to each
// attribute (the constants "str_exchange", "dex_exchange", "int_exchange"), and the rank's
// growth per level.
#pragma once

#include <array>

#include "battle/UnitEnums.h"

class MilitaryRankData;
class RpgHeroClientData;

class CharacterAttrib {
 public:
  CharacterAttrib() = delete;

  using ExchangeTable = std::array<float, AttribValue_MAX>;

  // One attribute of the hero at that level and rank into `value` (0 without a row); returns
  // the row again.
  static const RpgHeroClientData* GetCharacterArrtib(const RpgHeroClientData* hero, int level, int rank,
                                                     AttribValue which, float& value);
  // Growth per level of strength, dexterity or intelligence at the rank (0, logged, without a
  // hero row); throws std::out_of_range naming "attr" for another attribute.
  static float getAttrGrow(int heroId, AttribType attribute, int rank);
  // The base part: the row's own value plus what its strength, dexterity and intelligence add.
  static float ComputeInitAttribValue(AttribValue which, const RpgHeroClientData& hero);
  // The growth part: the level times what the rank's growth adds (0 without a rank row).
  static float ComputeAttribValue(AttribValue which, const MilitaryRankData* rankRow, int level);

  // The three exchange tables, built from the constants on first use and kept for the run.
  static const ExchangeTable& strExchange();
  static const ExchangeTable& dexExchange();
  static const ExchangeTable& intExchange();
  // Kept for the unit's formulas; nothing fills it.
  static std::array<std::array<float, AttribValue_MAX>, 3>& AttribRelationValue();
};
