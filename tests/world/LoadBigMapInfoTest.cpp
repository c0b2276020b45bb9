#include <gtest/gtest.h>

#include "net/proto/map.pb.h"
#include "world/LoadBigMapInfo.h"

namespace {

TEST(LoadBigMapInfo, TerrainIsOpenInsideTheMapExceptWhereTheFileListsACell) {
  map::MapInfo file;
  file.set_cellnumw(3);  // x 0..5
  file.set_cellnumh(2);  // y 0..3
  for (auto [x, y, attr] : {std::tuple{1, 1, 2}, {5, 3, 0}, {1, 1, 7}}) {
    map::MapCell* cell = file.add_cells();
    cell->set_x(x);
    cell->set_y(y);
    cell->set_attr(attr);
  }
  LoadBigMapInfo store;
  store.InitMapInfo(file);

  struct Case {
    int x, y, attrib;
  };
  const Case cases[] = {
      {0, 0, 1},  {4, 2, 1},  // open cells
      {1, 1, 0},  {5, 3, 0},  // listed cells, whatever their attr
      {6, 0, 0},  {0, 4, 0},  // just outside
      {-1, 0, 0}, {0, -1, 0}, {100000, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(store.GetTerrainAttrib(c.x, c.y), c.attrib);
  }
  EXPECT_EQ(store.PositionInfoDic.size(), 2u);
  EXPECT_EQ(store.PositionInfoDic.at(100001), 7);  // a repeated cell keeps the later attr
}

TEST(LoadBigMapInfo, BeforeTheFileEveryCellIsOutsideTheMap) {
  LoadBigMapInfo store;
  EXPECT_EQ(store.GetTerrainAttrib(0, 0), 0);
}

}  // namespace
