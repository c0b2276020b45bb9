// A block of placeholder point models on two grids: the march map manager instantiates it and
// reads its sizes. When it starts each grid gets `_tileCount` copies of the placeholder
// "BulidUnit", named by their place in the block, and a tap on any of them opens its point.
#pragma once

#include <glm/vec2.hpp>

#include "platform/engine/GameObject.h"
#include "platform/widgets/UIGrid.h"

class BuildUnit;

class MapArea : public engine::Behaviour {
 public:
  MapArea() = default;
  MapArea(const MapArea& other)
      : engine::Behaviour(other),
        _tileCount(other._tileCount),
        _cellWidth(other._cellWidth),
        _cellHeight(other._cellHeight),
        _columnNum(other._columnNum) {}  // a copy finds its own grids

  // The block's width in cells of the map: a cell's width times the cells in a line.
  int CellWidth() const { return _cellWidth * _columnNum; }
  // The block's height: the lines of a grid times a cell's height.
  int CellHeight() const { return _tileCount * _cellHeight / _columnNum; }

  engine::Ref<widgets::UIGrid> _grid1;
  engine::Ref<widgets::UIGrid> _grid2;
  engine::Ref<engine::GameObject> _objBuildUnit;
  int _tileCount = 16;
  int _cellWidth = 2;
  int _cellHeight = 1;
  int _columnNum = 4;
  glm::vec2 MapAreaFocusPos{0.0f};  // written by the march map manager
  glm::vec2 MapPonintsKey{0.0f};

 protected:
  void Awake() override;
  void Start() override;

 private:
  void FillGrid(widgets::UIGrid& grid, int gridNumber);
  static void OnClickUnit(BuildUnit& unit);
};
