/*
 * Awake finds the grids and the placeholder and sets the cell sizes; Start then fills each grid
 * with copies, relying on what Awake found. A missing grid or placeholder just leaves that part
 * empty.
 */
#include "world/MapArea.h"

#include <string>

#include "ui/TsTools.h"
#include "world/BuildUnit.h"
#include "world/CPointInfo.h"

void MapArea::Awake() {
  _grid1 = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "Grid_1");
  _grid2 = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "Grid_2");
  if (auto placeholder = transform().Find("BulidUnit"))
    _objBuildUnit = engine::Ref<engine::GameObject>(&placeholder->gameObject());
  for (auto* grid : {_grid1.Get(), _grid2.Get()}) {
    if (!grid) continue;
    grid->cellHeight = static_cast<float>(_cellHeight);
    grid->cellWidth = static_cast<float>(_cellWidth);
    grid->maxPerLine = _columnNum;
  }
}

void MapArea::Start() {
  if (_grid1) FillGrid(*_grid1, 1);
  if (_grid2) FillGrid(*_grid2, 2);
}

void MapArea::FillGrid(widgets::UIGrid& grid, int gridNumber) {
  if (!_objBuildUnit) return;
  for (int i = 0; i < _tileCount; ++i) {
    auto copy = engine::Object::Instantiate(_objBuildUnit);
    copy->SetActive(true);
    // Numbering runs on across the grids: with 16 tiles, copy 3 of the second grid is named 19.
    copy->SetName(std::to_string(i + (gridNumber - 1) * _tileCount));
    // Set on each copy, because copying a BuildUnit does not carry its callback over.
    if (auto unit = copy->GetComponent<BuildUnit>()) unit->onClickBuild = &MapArea::OnClickUnit;
    grid.AddChild(copy->transform());
  }
}

void MapArea::OnClickUnit(BuildUnit& unit) {
  // A unit that has no point yet ignores the tap.
  if (unit.pointInfo) CPointInfo::OpenPointInfo(*unit.pointInfo);
}
