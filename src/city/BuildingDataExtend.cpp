#include "city/BuildingDataExtend.h"

#include <cstdint>

#include "core/StringUtils.h"
#include "data/InvariantNumber.h"
#include "data/LanguageString.h"
#include "data/ListText.h"

std::string BuildingDataExtend::GetExtra(const BuildingData* p_buildingData) {
  if (!p_buildingData || p_buildingData->para_extra.empty()) return {};
  const auto parts = SplitListText(p_buildingData->para_extra, '|');
  if (parts.size() < 2) return LanguageString::String(p_buildingData->para_extra);
  std::int64_t value = 0;
  ParseInvariantLong(parts[1], value);
  return StringUtils::Format("{0}%", value / 100);
}

std::vector<std::string> BuildingDesDataExtend::DesMoreDataArr(const BuildingDesData& buildingDesData) {
  std::vector<std::string> keys;
  if (buildingDesData.des_more.empty()) return keys;
  for (auto part : SplitListText(buildingDesData.des_more_data, '|')) keys.emplace_back(part);
  return keys;
}

std::string EffectBuffClientExtend::SpecialName(const EffectBuffClientData& effectData, bool first) {
  if (effectData.special_name.empty()) return {};
  const auto parts = SplitListText(effectData.special_name, '|');
  return LanguageString::String(std::string(parts.size() == 1 || first ? parts[0] : parts[1]));
}
