// Values derived from the building, building description and effect rows.
#pragma once

#include <string>
#include <vector>

#include "data/BuildingTables.h"
#include "data/SkillTables.h"

class BuildingDataExtend {
 public:
  static constexpr int MaxLevel = 25;  // the highest building level

  // The extra value text of a level: empty for no row or no para_extra; the localised text of
  // para_extra without "|"; else its second part / 100 (truncated) as "{0}%".
  static std::string GetExtra(const BuildingData* p_buildingData);
};

class BuildingDesDataExtend {
 public:
  // The function text keys: none when des_more is empty, else des_more_data split at "|".
  static std::vector<std::string> DesMoreDataArr(const BuildingDesData& buildingDesData);
};

class EffectBuffClientExtend {
 public:
  // The localised special name: empty for an empty special_name; the first key when it is the
  // only one or `first` is set, else the second.
  static std::string SpecialName(const EffectBuffClientData& effectData, bool first);
};
