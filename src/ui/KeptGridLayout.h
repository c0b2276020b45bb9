// What a plain grid's last layout left: the rows it placed and their places, with the cells it
// placed them by, so that a list laid out at every change can tell that laying it out again
// would write every row where it stands and leave the layout out.
#pragma once

#include <utility>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/widgets/UIGrid.h"

class KeptGridLayout {
 public:
  // Whether the grid places each row by its index alone, straight to its cell and keeping the
  // row's depth: a plain grid (no derived layout) in rows or columns, in child order or by
  // name, with no pivot shift, no springs, no panel to keep the rows in and no one told of its
  // layouts. Laying such a grid out again, while no row moved, showed, hid, came or went, puts
  // every row where it is.
  static bool RelayoutKeepsPlaces(const widgets::UIGrid& grid);

  // Lays the grid out, unless it stands as the layout kept last left it (the same rows in the
  // same order, each at the place bit for bit, and the same cells), where a layout would write
  // each row's place as it is: then only the layout's request for the next step is cleared, as
  // the layout clears it. Keeps what the layout left for the next call.
  void Reposition(widgets::UIGrid& grid);

  // Whether the grid stands as the kept layout left it.
  bool Stands(const widgets::UIGrid& grid) const;

 private:
  struct Cells {
    widgets::UIGrid::Arrangement arrangement{};
    int maxPerLine = 0;
    float cellWidth = 0.0f, cellHeight = 0.0f;
    bool hideInactive = false;
    bool operator==(const Cells& other) const;
  };
  static Cells CellsOf(const widgets::UIGrid& grid);
  // After a layout: the rows it placed (its child list) and their places.
  void Keep(const widgets::UIGrid& grid);

  bool m_kept = false;
  Cells m_cells;
  std::vector<std::pair<const engine::Transform*, glm::vec3>> m_rows;
};
