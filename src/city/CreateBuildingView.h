// The list of building kinds that may be built on a touched empty position, one row per kind
// the position allows and the player may still add; a row leads to that kind's building window,
// and closing that window brings the list back for the same position.
#pragma once

#include <memory>
#include <vector>

#include "city/CSLGObject.h"
#include "data/BuildingTables.h"
#include "platform/engine/GameObject.h"
#include "ui/PopupPanel.h"

namespace widgets {
class UIGrid;
class UILabel;
class UIProgressBar;
}  // namespace widgets

class CreateBuildingView : public PopupPanel {
 public:
  CreateBuildingView() = default;
  CreateBuildingView(const CreateBuildingView& other) : PopupPanel(other) {}

  // The touched position node, kept from one show to the next.
  static engine::Ref<CSLGObject>& m_cSLGObject();

  // Keeps the node; refuses a position in a locked area with a red text; else opens window 0.
  static void ShowUpgradeView(CSLGObject* cSLGObject);
  static void CloseUpgradeView();
  // Closes this window, then opens the building window to build the kind at the position.
  static void CreateBuilding(int p_buildId);
  // Opens the building window in the same way, then closes this window.
  static void OpenUpgradeBuilding(int p_buildId);
  // The building window's close: this list again for the same position.
  static void CloseUpgradeCallBack();

  engine::Ref<widgets::UILabel> m_titleLabel;                       // "TitleBG/Label"
  engine::Ref<widgets::UIGrid> m_uiGridList;                        // "MailScroll/Grid"
  engine::Ref<widgets::UIProgressBar> m_uiScrollBar;                // "ScrollBar"
  std::vector<engine::Ref<engine::Transform>> upgradeBuildingList;  // the rows made
  std::shared_ptr<CityDefaultData> m_cityDefaultData;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static bool OpenBuildingWindow(int p_buildId);
};
