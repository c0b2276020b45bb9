// The pop-up with the table of all levels of a building's kind: one row per level with the level
// and up to four values, the row of the current level marked, the kind's description and
// functions, and the extra awards some levels bring. The ten kinds differ in their window, in
// whether closing reopens the calling window, and in how they write a level's values.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "city/BuildTempData.h"
#include "data/BuildingTables.h"
#include "platform/engine/GameObject.h"
#include "ui/PopupPanel.h"

namespace widgets {
class UIGridExtend;
class UILabel;
}  // namespace widgets

class BuildLevelInfoBase : public PopupPanel {
 public:
  using OnCloseAction = std::function<void()>;

  // One row: its clone, its three backgrounds and the labels below "DesParent".
  struct ItemClass {
    engine::Ref<engine::Transform> itemTr;
    engine::Ref<engine::GameObject> m_bg_blue, m_bg_blue1, m_bg_purple;
    std::vector<engine::Ref<widgets::UILabel>> m_desLabList;
  };

  // Opens the kind's window for the parameters' object kind; nothing (an error logged) without
  // parameters, nothing for a kind without a level window.
  static void OpenBuildInfoPanel(const std::optional<BuildTempData>& p_buildTempData,
                                 OnCloseAction p_callBack);

  static std::optional<BuildTempData>& m_buildTempData();  // the parameters of the window opened
  static OnCloseAction& onCloseCallBack();                 // run once when the window closes

  // The popup's close, then the close callback once.
  void Close() override;

  engine::Ref<engine::Transform> tr;
  std::shared_ptr<BuildingData> m_buildData;
  std::shared_ptr<BuildingDesData> m_buildingDesData;
  int m_buildLevel = 0;
  std::vector<std::shared_ptr<BuildingData>> m_buildingDataList;  // the kind's levels, ascending by id
  std::vector<std::pair<int, std::string>> m_extraAwardList;  // (level, text); first (-1, des_extra_reward)
  engine::Ref<widgets::UILabel> m_typeLabel, m_descript_Label;
  engine::Ref<engine::Transform> m_gridTr;
  engine::Ref<widgets::UIGridExtend> m_grid;
  engine::Ref<engine::Transform> levelInfoItemTr, m_ExtraLabel, m_ExtraAwardDesParent, extraInfoItemTr;
  std::vector<engine::Ref<widgets::UILabel>> funcDesList;
  std::vector<ItemClass> levelInfoItemList, extraInfoItemList;
  std::vector<engine::Ref<engine::Transform>> hideDestroyList;
  std::vector<engine::Ref<widgets::UILabel>> extraDesList;

 protected:
  BuildLevelInfoBase() = default;
  BuildLevelInfoBase(const BuildLevelInfoBase& other) : PopupPanel(other) {}

  // Stores the parameters and the callback, then shows the window of T under the centre anchor.
  template <class T>
  static void ShowKind(UIMANAGE_MUTEX id, const BuildTempData& data, OnCloseAction callBack);
  static void HideKind(UIMANAGE_MUTEX id);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void GetUI();
  virtual void RefreshUI();
  // The level rows (each kind's own), after the extra block.
  virtual void RefreshItem() = 0;
  virtual void RefreshExtarItem();

  // Fills labels 1 to 4 of every level row: `text(c, value)` gives label c's text from the
  // second "|" part of column para<c>, or nothing to leave the label as it is.
  void FillLevelRows(const std::function<std::optional<std::string>(int c, const std::string& value)>& text);
  // The columns para1 to para4 of a level.
  static const std::string& Column(const BuildingData& row, int c);

 private:
  void InitData();
  void GetBuildingData();
  void GetExtraAwardData();
  void InitItemUI();
  ItemClass CreateItem(const engine::Ref<engine::Transform>& itemTemplate, int stripe, int mark);
  void RepositionGrid();
};

// Label 1 to 4: the value unchanged (camps, cellar, resources).
class BuildingLevelCampInfo : public BuildLevelInfoBase {
 public:
  static void ShowInfo(const BuildTempData& p_buildTempData);
  static void CloseInfo();

 protected:
  void RefreshItem() override;
};

class BuildingLevelCellarInfo : public BuildLevelInfoBase {
 public:
  static void ShowBuildingLevelCellarInfo(const BuildTempData& p_buildTempData,
                                          OnCloseAction p_closeCallBack);
  static void CloseBuildingLevelResourceInfo();

 protected:
  void RefreshItem() override;
};

class BuildingLevelResourceInfo : public BuildLevelInfoBase {
 public:
  static void ShowBuildingLevelResourceInfo(const BuildTempData& p_buildTempData,
                                            OnCloseAction p_closeCallBack);
  static void CloseBuildingLevelResourceInfo();

 protected:
  void RefreshItem() override;
};

// Label 3 read as an integer.
class BuildingLevelHeadquarterInfo : public BuildLevelInfoBase {
 public:
  static void ShowBuildingLevelHeadquarterInfo(const BuildTempData& p_buildTempData,
                                               OnCloseAction p_closeCallBack);
  static void CloseBuildingLevelHeadquarterInfo();

 protected:
  void RefreshItem() override;
};

// Label 3 in hundredths as a percentage (250 gives 2.5%).
class BuildingLevelCityWall : public BuildLevelInfoBase {
 public:
  static void ShowBuildingLevelCityWall(const BuildTempData& p_buildTempData, OnCloseAction p_closeCallBack);
  static void CloseBuildingLevelCityWall();

 protected:
  void RefreshItem() override;
};

class BuildingLevelManorInfo : public BuildLevelInfoBase {
 public:
  static void ShowBuildingLevelManorInfo(const BuildTempData& p_buildTempData, OnCloseAction p_closeCallBack);
  static void CloseBuildingLevelResourceInfo();

 protected:
  void RefreshItem() override;
};

// Label 1 only, in hundredths as a percentage.
class BuildingLevelCollege : public BuildLevelInfoBase {
 public:
  static void ShowBuildingLevelCollege(const BuildTempData& p_buildTempData, OnCloseAction p_closeCallBack);
  static void CloseBuildingLevelCollege();

 protected:
  void RefreshItem() override;
};

// Every label in whole hundredths as a percentage (250 gives 2%).
class BuildingLevelForging : public BuildLevelInfoBase {
 public:
  static void ShowInfo(const BuildTempData& p_buildTempData);
  static void CloseInfo();

 protected:
  void RefreshItem() override;
};

// Label 1 as an integer, label 2 in hundredths as a percentage.
class BuildingLevelMarket : public BuildLevelInfoBase {
 public:
  static void ShowBuildingLevelMarket(const BuildTempData& p_buildTempData, OnCloseAction p_closeCallBack);
  static void CloseBuildingLevelMarket();

 protected:
  void RefreshItem() override;
};

// The name of the level's effect (para1's first part); a level without para1 is not shown.
class BuildingLevelWatchTower : public BuildLevelInfoBase {
 public:
  static void ShowBuildingLevelWatchTower(const BuildTempData& p_buildTempData,
                                          OnCloseAction p_closeCallBack);
  static void CloseBuildingLevelCityWall();

 protected:
  void RefreshItem() override;
};
