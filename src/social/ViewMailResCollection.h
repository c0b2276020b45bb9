// The window of the resource-collection reports (201): one row for every such report of the
// store, newest first, with the tile's level and name, its place, the time and the amount; the
// header shows the newest report.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/Task.h"
#include "social/ViewMailReportList.h"

class ResTileClientData;
class ResTileData;

class ViewMailResCollection : public ViewMailReportList {
 public:
  ViewMailResCollection() = default;
  ViewMailResCollection(const ViewMailResCollection& other) : ViewMailReportList(other) {}

  static void ShowViewResCollectionReport(const MailCell& mail);
  static void CloseResCollectionReport();

  bool RefreshUI() override;
  // The tile rows of the listed report at index; both absent outside the list or without a row.
  void GetTileData(int index, std::shared_ptr<ResTileClientData>& clientData,
                   std::shared_ptr<ResTileData>& serverData) const;

  std::vector<CollectionData> m_collectionDataList;  // the listed reports' contents, in order

 protected:
  int ListedType() const override;

 private:
  void InitData();
  void ShowHeader();
  void AddRow(std::size_t index, const ResTileClientData& clientData, const ResTileData& serverData);
  engine::Task ResetScrollAtEndOfFrame();
};
