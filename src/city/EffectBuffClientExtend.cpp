/*
 * Picks one key from a '|' separated list and translates it: "a|b" gives a when first is true,
 * otherwise b.
 */
#include "city/EffectBuffClientExtend.h"

#include "data/LanguageString.h"
#include "data/ListText.h"
#include "data/SkillTables.h"

std::string EffectBuffClientExtend::SpecialName(const EffectBuffClientData& effectData, bool first) {
  if (effectData.special_name.empty()) return {};
  const auto parts = SplitListText(effectData.special_name, '|');
  return LanguageString::GetLang(std::string(parts.size() == 1 || first ? parts[0] : parts[1]));
}
