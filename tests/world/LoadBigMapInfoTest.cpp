/*
 * Builds small map records in memory and checks how the store turns them into open or closed
 * terrain. Each store starts empty and takes its extent and listed cells from InitMapInfo, after
 * which GetTerrainAttrib answers 1 for an open cell and 0 for a listed or outside one. Separate
 * tests cover the decoding of the serialized record, plain or deflated, the fixed bounds check and
 * the XY value type.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "net/proto/DataHelper.h"
#include "net/proto/common.pb.h"
#include "net/proto/map.pb.h"
#include "world/LoadBigMapInfo.h"
#include "world/XY.h"

namespace {

TEST(LoadBigMapInfo, TerrainIsOpenInsideTheMapExceptWhereTheFileListsACell) {
  map::MapInfo file;
  file.set_cellnumw(3);  // x 0..5
  file.set_cellnumh(2);  // y 0..3
  // Only the first element spells out the tuple type; the braces after it are converted to that
  // type, so the first must stay typed.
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
  // Three cells were added but (1, 1) came twice, so two entries remain. The cell with attr 0 is
  // stored too: being listed closes a cell, not its attr.
  EXPECT_EQ(store.PositionInfoDic.size(), 2u);
  EXPECT_EQ(store.PositionInfoDic.at(100001), 7);  // a repeated cell keeps the later attr
}

TEST(LoadBigMapInfo, BeforeTheFileEveryCellIsOutsideTheMap) {
  LoadBigMapInfo store;
  EXPECT_EQ(store.GetTerrainAttrib(0, 0), 0);
}

// The sample map's file: 256 x 512 cells with (3, 5) listed.
map::MapInfo SampleFile() {
  map::MapInfo file;
  file.set_cellnumw(256);
  file.set_cellnumh(512);
  map::MapCell* cell = file.add_cells();
  cell->set_x(3);
  cell->set_y(5);
  return file;
}

std::string Deflated(const std::string& plain, int level) {
  uLongf size = compressBound(static_cast<uLong>(plain.size()));
  std::string out(size, '\0');
  // compress2 takes the buffer's capacity in size and writes back the bytes used, so the resize
  // below must follow it to cut off the unused tail.
  compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(plain.data()),
            static_cast<uLong>(plain.size()), level);
  out.resize(size);
  return out;
}

TEST(LoadBigMapInfo, ACellFileIsInflatedOnlyWhenItStartsAsAZlibStream) {
  const std::string plain = SampleFile().SerializeAsString();
  const std::string best = Deflated(plain, 9);  // 0x78 0xDA
  // The level decides the second header byte, so both headers are asserted before the decoding
  // results are relied on.
  ASSERT_EQ(static_cast<uint8_t>(best[1]), 0xDA);
  const std::string fast = Deflated(plain, 1);  // 0x78 0x01: not taken for a zlib stream
  ASSERT_EQ(static_cast<uint8_t>(fast[1]), 0x01);
  auto decode = [](const std::string& bytes) {
    return Network::DataHelper::BytesToObject<map::MapInfo>(
        {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
  };
  const auto inflated = decode(best);
  ASSERT_TRUE(inflated);
  EXPECT_EQ(inflated->cellnumh(), 512);
  // 0x78 0x01 is read as the message itself: it is no map record.
  const auto plainRead = decode(fast);
  // Either outcome passes: no object at all, or one whose fields do not match the sample. The
  // bytes are not promised to fail parsing.
  EXPECT_FALSE(plainRead && plainRead->cellnumw() == 256 && plainRead->cells_size() == 1);
}

TEST(LoadBigMapInfo, OnTheFullMapOnlyUnlistedCellsInsideItAreOpen) {
  LoadBigMapInfo store;
  store.InitMapInfo(SampleFile());
  // The store keeps the file's cell counts, while coordinates run to twice those: 2 * 256 = 512
  // and 2 * 512 = 1024 are the first x and y outside.
  EXPECT_EQ(store.mapWidth, 256);
  EXPECT_EQ(store.mapHeight, 512);
  EXPECT_EQ(store.GetTerrainAttrib(511, 1023), 1);
  EXPECT_EQ(store.GetTerrainAttrib(3, 5), 0);  // listed, written without attr
  for (auto [x, y] : {std::pair{512, 0}, {0, 1024}, {-1, 5}}) EXPECT_EQ(store.GetTerrainAttrib(x, y), 0);
}

TEST(LoadBigMapInfo, TheMapsBoundsAreItsFixedExtentWithNegativesOutside) {
  struct Case {
    int x, y;
    bool out;
  };
  for (const Case& c : {Case{511, 1023, false},
                        {0, 0, false},
                        {512, 0, true},
                        {0, 1024, true},
                        {-1, 0, true},
                        {0, -1, true}}) {
    common::Position position;
    position.set_x(c.x);
    position.set_y(c.y);
    // Called on the class with no store created here, so this check needs no loaded file, unlike
    // GetTerrainAttrib.
    EXPECT_EQ(LoadBigMapInfo::IsOutBoundce(position), c.out) << c.x << "," << c.y;
  }
}

TEST(XY, ItsTextAndEquality) {
  EXPECT_EQ(XY(3, 5).ToString(), "X:3,Y:5");
  EXPECT_TRUE(XY(3, 5).Equals(XY(3, 5)));
  EXPECT_FALSE(XY(3, 5).Equals(XY(5, 3)));
  EXPECT_EQ(XY(-2, 7).V2(), glm::vec2(-2.0f, 7.0f));
}

}  // namespace
