// The city's defence in four titled sections (window 64): wall health, traps and defending
// heroes against their limits, the trap building bonus, the traps owned and the traps damaged.
// The titles and the summary's captions come from the description of the building passed in;
// the values are a snapshot taken when the window opens.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "city/BuildTempData.h"
#include "city/ViewStatisticsBase.h"
#include "data/BuildingTables.h"

class ViewCityDefenceStatistics : public ViewStatisticsBase {
 public:
  struct CellData {
    std::string title;    // a text key
    std::string content;  // shown unchanged
    bool isEmpty = true;
  };
  enum Section { DefenceInfo = 0, TrapAdditionInfo = 1, TrapInfo = 2, TrapRepair = 3 };

  ViewCityDefenceStatistics() = default;
  ViewCityDefenceStatistics(const ViewCityDefenceStatistics& other) : ViewStatisticsBase(other) {}

  // Keeps the building's data and opens window 64 under the centre anchor.
  static void ShowCityWallStatistics(const BuildTempData& data);
  static void CloseCityWallStatistics();
  // The building whose description gives the texts (only m_buildID is read).
  static BuildTempData& m_buildTempData();

  std::shared_ptr<BuildingDesData> m_buildingDesData;
  std::vector<std::string> m_titleList;
  std::map<int, std::vector<CellData>> m_contentCellDataListDic;

 protected:
  // The sections and their cells from the description's des_static.
  void InitData() override;
  // The four sections, when the description gave at least one title.
  void RefreshUI() override;

 private:
  void TitleRow(int section);
  void ContentRow(const std::string& title, const std::string& content, bool isEmpty);
  // One row per cell of the section, with its key and an empty value ("-" for an empty cell).
  void PlaceholderRows(int section);
};
