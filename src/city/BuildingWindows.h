// The building windows that add little or nothing to the building window base: the arena and
// altar information window, the prison window, the base of the windows with a list of rows, and
// the cellar window with its protected amount per resource (the resource building window with
// its capacity, upkeep and output rows is in ViewCastleResBuild.h).
#pragma once

#include <string>
#include <vector>

#include "city/ViewBuildBase.h"

class CSLGObject;
namespace widgets {
class UIGrid;
}  // namespace widgets

// Window 110, for the arena and the altar.
class ViewBuildInfo : public ViewBuildBase {
 public:
  ViewBuildInfo() = default;
  ViewBuildInfo(const ViewBuildInfo& other) : ViewBuildBase(other) {}

  static void ShowViewBuildInfo(CSLGObject* object);
  void BuildInfoCloseCallBack() override;
  void CloseView() override;
};

// Window 113, for the prison.
class ViewPrison : public ViewBuildBase {
 public:
  ViewPrison() = default;
  ViewPrison(const ViewPrison& other) : ViewBuildBase(other) {}

  static void ShowViewPrison(CSLGObject* object);
  void BuildInfoCloseCallBack() override;
  void CloseView() override;
};

// The rows of the resource and cellar windows: made from the description's des_data entries
// ("icon|text key", comma separated) each time the window is shown, destroyed when it hides.
class ViewBuildRowsBase : public ViewBuildBase {
 public:
  engine::Ref<engine::Transform> baseInfoParent;               // "ResInfo/Tab_BaseInfo"
  engine::Ref<widgets::UIGrid> m_baseInfoGrid;                 // the grid on baseInfoParent
  std::vector<engine::Ref<engine::Transform>> baseInfoTrList;  // the rows made while shown
  engine::Ref<widgets::UILabel> m_buildDescriptLabel;          // "Info/ResDesc/Lab_ResDesc"

 protected:
  ViewBuildRowsBase() = default;
  ViewBuildRowsBase(const ViewBuildRowsBase& other) : ViewBuildBase(other) {}

  void GetUI() override;
  void InitData() override;
  void RefreshUI() override;
  void OnDisable() override;

  // Requests the row of one entry from its template (loaded in the background).
  virtual void RequestRow() = 0;
  // The k-th row to arrive: placed below the parent, filled from entry k (empty icon and key
  // beyond the entries), kept, and the grid laid out again.
  template <class Row>
  void AddRow(const engine::Ref<Row>& row);

  std::vector<std::string> m_entries;  // the des_data entries of this showing
  int m_arrived = 0;                   // rows arrived in this showing
};

// Window 47 (exclusive), for the cellar. Its bar keeps no hide callback.
class ViewCellarBuild : public ViewBuildRowsBase {
 public:
  ViewCellarBuild() = default;
  ViewCellarBuild(const ViewCellarBuild& other) : ViewBuildRowsBase(other) {}

  static void ShowViewCellarBuild(CSLGObject* object);
  void BuildInfoCloseCallBack() override;
  void CloseView() override;

 protected:
  void Awake() override;
  void RequestRow() override;
};
