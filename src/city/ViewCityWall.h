// The wall's building window (window 62): the building window base with a statistics button,
// and in its template four rows (defending heroes, wall repair, trap factory, trap repair) that
// each open a window of their own and bring this one back when it closes.
#pragma once

#include "city/ViewBuildBase.h"

class CSLGObject;
namespace widgets {
class UIButton;
}  // namespace widgets

class ViewCityWall : public ViewBuildBase {
 public:
  ViewCityWall() = default;
  ViewCityWall(const ViewCityWall& other) : ViewBuildBase(other) {}

  // Makes the object's building the current one and opens window 62; nothing for none.
  static void ShowViewCityWall(CSLGObject* object);
  // Opens window 62 for the building stored before (the rows' windows close back to it).
  static void ShowViewCityWall();
  static void CloseCityWall();

  void BuildInfoCloseCallBack() override;
  void CloseView() override;
  // The defence statistics of this window's building.
  void StatisOnClick();

  engine::Ref<widgets::UIButton> m_statisBtn;  // "Info/StatisBtn"

 protected:
  // The base's show step, then RefreshUI once more.
  void OnEnable() override;
  void GetUI() override;
};
