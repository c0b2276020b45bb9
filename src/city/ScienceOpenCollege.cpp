/*
 * Finds a technology's row and its category, then opens the category panel followed by the
 * technology's detail. Both lookups finish before any window is touched, so a failed one leaves
 * the screen as it was.
 */
#include "city/ScienceOpenCollege.h"

#include <memory>

#include "city/CScienceManage.h"
#include "city/ViewScienceBase.h"
#include "city/ViewScienceInfo.h"
#include "data/ResearchTables.h"
#include "data/TableTool.h"
#include "ui/UINodeManager.h"

void ScienceOpenCollege::OpenCollege(int scienceID) {
  const auto row = TableTool<ScienceClientData>::GetTableDataRow(TableType::ScienceClient, scienceID);
  if (!row) return;
  std::shared_ptr<ScienceTypeClientData> category;
  for (const auto& type : TableTool<ScienceTypeClientData>::GetTableData(TableType::ScienceTypeClient)) {
    // The first category whose type equals the row's type_science wins.
    if (type->type == row->type_science) {
      category = type;
      break;
    }
  }
  if (!category) return;
  ViewScienceBase::ShowScienceCategoryPanel(category);
  // The trap factory window, when open, makes way (the trap repair hop leads here).
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewCityWallTrapFactory, 5.0f);
  auto record = std::make_shared<ScienceTempData>();
  record->scienceClientData = row;
  // Without a cell the new record keeps its defaults, level 0 and isEmptyScience true, which
  // already describe a technology not researched.
  if (const CScienceCell* cell = CScienceManage::SearchScienceCell(row->group_id)) {
    record->scienceLevel = cell->Level();
    record->isEmptyScience = cell->Level() < 1;
  }
  ViewScienceInfo::ShowScienceInfo(record, nullptr);
}
