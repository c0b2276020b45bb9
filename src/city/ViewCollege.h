// The college window (69): the building window of the college with the list of research
// categories and the progress bars of the running research.
#pragma once

#include <vector>

#include "city/ViewBuildBase.h"

namespace widgets {
class UIGrid;
}

class ViewCollege : public ViewBuildBase {
 public:
  ViewCollege() = default;
  ViewCollege(const ViewCollege& other) : ViewBuildBase(other) {}

  static engine::Ref<ViewCollege>& Instance();  // the window while its object exists

  // The building window show of the college: a null building does nothing.
  static void ShowViewCollege(CSLGObject* p_cSLGOjbect);
  // Shows window 69 again without changing the current building.
  static void ShowViewCollege();
  static void CloseCollege();
  void CloseView() override { CloseCollege(); }
  void BuildInfoCloseCallBack() override;

  void GetUI() override;
  void RefreshUI() override;
  void HideProgress();

  engine::Ref<widgets::UIGrid> m_grid;                   // "Middle/ScrollView/Grid"
  engine::Ref<engine::Transform> m_gridTr;               // its first child is the category tile template
  engine::Ref<engine::Transform> m_progressParent;       // "Top/ProgressParent"
  std::vector<engine::Ref<engine::Transform>> itemList;  // the category tiles
  std::vector<engine::Ref<engine::Transform>> progressTrList;  // the research bars shown

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
};
