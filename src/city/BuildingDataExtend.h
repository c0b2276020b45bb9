// Small derived values of the building, building-description and client effect-buff rows.
#pragma once

#include <string>
#include <vector>

class BuildingData;
class BuildingDesData;

class BuildingDataExtend {
 public:
  static constexpr int MaxLevel = 25;
  // The extra value of a level: the localised text of para_extra, or its second "|" part as a
  // percentage of hundredths ("x|1500" gives "15%"); empty without a row or value.
  static std::string GetExtra(const BuildingData* p_buildingData);
};

class BuildingDesDataExtend {
 public:
  // des_more_data split at "|"; empty when des_more is empty.
  static std::vector<std::string> DesMoreDataArr(const BuildingDesData& buildingDesData);
};
