// The window shown after a won area battle (182): the kinds of building the opened area allows;
// closing it shows the experience the battle gave. CurUnlockData names the area whose battle is
// under way.
#pragma once

#include <memory>

#include "data/BuildingTables.h"
#include "ui/PopupPanel.h"

namespace widgets {
class UIGrid;
class UILabel;
}  // namespace widgets

class ViewUnlockCityArea : public PopupPanel {
 public:
  ViewUnlockCityArea() = default;
  ViewUnlockCityArea(const ViewUnlockCityArea& other) : PopupPanel(other) {}

  // The area whose battle is under way: set before the attack, cleared when this window closes.
  static std::shared_ptr<CityAreaData>& CurUnlockData();

  // Opens the window with remove time 0 (destroyed when it closes) for the area.
  static engine::Ref<ViewUnlockCityArea> ShowView(const std::shared_ptr<CityAreaData>& cityAreaData);
  void Init(const std::shared_ptr<CityAreaData>& cityAreaData) { _cityAreaData = cityAreaData; }

  engine::Ref<widgets::UIGrid> _grid;            // "ScrollView/Grid"
  engine::Ref<widgets::UILabel> _labTips2;       // "Lab_Tips2"
  engine::Ref<engine::Transform> _objBuildItem;  // "UnlockBuildItem", the row template
  std::shared_ptr<CityAreaData> _cityAreaData;

 protected:
  void Awake() override;
  // The rows of the area's building kinds and the tips text.
  void Start() override;

 private:
  // The experience toast of the won campaign, then the area under attack is forgotten.
  static void OnClosed();
};
