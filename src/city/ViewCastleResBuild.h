// The resource building window (42, exclusive), for the lumber yard, quarry, ore mine, farm and
// manor: the building window with its function text and one row per description entry with
// this building's capacity, the army's upkeep, the total capacity and the output.
#pragma once

#include "city/BuildingWindows.h"

// Window 42 (exclusive), for the lumber yard, quarry, ore mine, farm and manor.
class ViewCastleResBuild : public ViewBuildRowsBase {
 public:
  ViewCastleResBuild() = default;
  ViewCastleResBuild(const ViewCastleResBuild& other) : ViewBuildRowsBase(other) {}

  static void ShowViewCastleRes(CSLGObject* object);
  // Hides window 42 with remove time 5.
  static void CloseCastleResBuild();
  void BuildInfoCloseCallBack() override;
  void CloseView() override;

 protected:
  void RequestRow() override;
};
