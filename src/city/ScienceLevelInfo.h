// The research level table (73): every level of one technology with its buff value, the
// player's current level highlighted.
#pragma once

#include <memory>
#include <vector>

#include "city/ScienceTempData.h"
#include "ui/PopupPanel.h"

namespace widgets {
class UIGridExtend;
class UILabel;
}  // namespace widgets
class ScienceClientData;

class ScienceLevelInfo : public PopupPanel {
 public:
  ScienceLevelInfo() = default;
  ScienceLevelInfo(const ScienceLevelInfo& other) : PopupPanel(other) {}

  // One level row.
  struct ItemClass {
    engine::Ref<engine::Transform> itemTr;
    engine::Ref<engine::Transform> m_bg_blue;                 // "BG_Blue": even rows
    engine::Ref<engine::Transform> m_bg_blue1;                // "BG_Blue1": odd rows
    engine::Ref<engine::Transform> m_bg_purple;               // "BG_Purple": the player's level
    std::vector<engine::Ref<widgets::UILabel>> m_desLabList;  // the labels below "DesParent"
  };

  static std::shared_ptr<ScienceTempData>& m_ScienceTempData();  // the technology shown

  // Stores the record and shows window 73.
  static void ShowScienceLevelInfo(std::shared_ptr<ScienceTempData> p_scienceTempData);
  static void CloseView();

  virtual void GetUI();
  virtual void RefreshUI();
  virtual void RefreshItem();

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UILabel> m_typeLabel;  // "Lab_Type"
  engine::Ref<engine::Transform> m_gridTr;    // "ScrollView/Grid"
  engine::Ref<widgets::UIGridExtend> m_grid;
  engine::Ref<engine::Transform> levelInfoItemTr;                     // "ItemParent/LevelInfoItem"
  std::vector<engine::Ref<widgets::UILabel>> funcDesList;             // the column headers
  std::vector<std::shared_ptr<ScienceClientData>> m_ScienceDataList;  // the rows, by level
  std::vector<ItemClass> levelInfoItemList;
  std::vector<engine::Ref<engine::Transform>> hideDestroyList;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void InitData();
  void GetScienceData();
  void InitItemUI();
};
