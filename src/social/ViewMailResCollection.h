// The window of the resource-collection reports (201): one row for every such report of the
// store, newest first, with the tile's level and name, its place, the time and the amount; the
// header shows the newest report.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/Task.h"
#include "social/ViewMailDetailBase.h"

class ResTileClientData;
class ResTileData;

namespace widgets {
class UIGrid;
class UIProgressBar;
}  // namespace widgets

class ViewMailResCollection : public ViewMailDetailBase {
 public:
  ViewMailResCollection() = default;
  ViewMailResCollection(const ViewMailResCollection& other) : ViewMailDetailBase(other) {}

  static void ShowViewResCollectionReport(const MailCell& mail);
  static void CloseResCollectionReport();

  bool RefreshUI() override;
  // The tile rows of the listed report at index; both absent outside the list or without a row.
  void GetTileData(int index, std::shared_ptr<ResTileClientData>& clientData,
                   std::shared_ptr<ResTileData>& serverData) const;

  engine::Ref<engine::Transform> m_item;    // "ItemParent/Item", the row template
  engine::Ref<engine::Transform> m_gridTr;  // "MailScroll/Grid"
  engine::Ref<widgets::UIGrid> m_grid;
  engine::Ref<widgets::UIProgressBar> m_scrollBar;         // "ScrollBar"
  std::vector<engine::Ref<engine::Transform>> itemTrList;  // the rows made
  std::vector<const MailCell*> m_mailCellList;             // the reports listed (store records)
  std::vector<CollectionData> m_collectionDataList;        // their contents, in the same order

 protected:
  void Awake() override;
  void OnEnable() override { RefreshUI(); }
  void OnDisable() override;
  // Drops the listed reports of the mail box's tab and closes.
  void DelOnClick() override;

 private:
  void InitData();
  void ShowHeader();
  void AddRow(std::size_t index, const ResTileClientData& clientData, const ResTileData& serverData);
  engine::Task ResetScrollAtEndOfFrame();
};
