// The sizes of the kingdom map's point cache: a block holds 5 x 5 cells of two points each, and
// the grid of 52 columns by 103 rows of blocks covers the 512 x 1024 map.
#pragma once

enum WorldMapCount : int {
  WorldMapCell_Width = 5,
  WorldMapCell_Height = 5,
  WorldMapCount_Width = 52,
  WorldMapCount_Height = 103,
  WorldMapCount_BigCell = 25,
};
