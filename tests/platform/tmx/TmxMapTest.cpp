// The TMX reader on the fixtures of tools/world_map/world_map.py: one small map in every layer
// encoding reads to the same cells with the flip bits kept apart, layers in groups are found, and
// what the reader cannot read is a reported error.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/tmx/TmxMap.h"
#include "tests/support/TestPaths.h"

namespace {

// Binary mode keeps the bytes as they are on disk. A file that can't be opened fails the
// expectation, but the function still returns, with empty text.
std::string Fixture(const std::string& name) {
  std::ifstream in(testsupport::SourceDir() / "tests" / "platform" / "tmx" / "fixtures" / name,
                   std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_TRUE(in.good() || in.eof()) << name;
  return text.str();
}

tmx::Map Read(const std::string& name) {
  auto result = tmx::Read(Fixture(name));
  EXPECT_TRUE(result.map) << name << ": " << result.error;
  // An ASSERT can't be used in a function that returns a value, so a failed read yields an empty
  // map and leaves it to the caller's size checks to stop the test.
  return result.map.value_or(tmx::Map{});
}

TEST(TmxMap, EveryEncodingReadsTheSameCellsAndFlips) {
  const tmx::Map reference = Read("map-xml.tmx");
  ASSERT_EQ(reference.width, 3);
  ASSERT_EQ(reference.height, 4);
  ASSERT_EQ(reference.layers.size(), 2u);
  const tmx::Layer& base = *reference.FindLayer("Base");
  EXPECT_EQ(base.Gid(1, 0), 2u);  // desert_1, flipped horizontally
  // Cells are stored row by row, so flips[1] is cell (1, 0) and, at width 3, flips[5] is cell (2,
  // 1): 1 * 3 + 2.
  EXPECT_EQ(base.flips[1], (tmx::Flips{true, false, false, false}));
  EXPECT_EQ(base.Gid(2, 1), 8u);  // the lake, flipped vertically and diagonally
  EXPECT_EQ(base.flips[5], (tmx::Flips{false, true, true, false}));
  EXPECT_EQ(base.Gid(0, 2), 0u);
  EXPECT_EQ(reference.FindLayer("Sur")->Gid(0, 2), 12u);  // the rock, flipped

  // The grouped map goes through the same comparison, so its layers must come out as a flat list
  // with the same names in the same order.
  for (const char* name :
       {"map-csv.tmx", "map-base64.tmx", "map-base64-zlib.tmx", "map-base64-gzip.tmx", "map-grouped.tmx"}) {
    SCOPED_TRACE(name);
    const tmx::Map map = Read(name);
    // Must stop the test on a mismatch, since the loop uses the index of one map on the layers of
    // the other.
    ASSERT_EQ(map.layers.size(), reference.layers.size());
    for (std::size_t i = 0; i < map.layers.size(); ++i) {
      EXPECT_EQ(map.layers[i].name, reference.layers[i].name);
      EXPECT_EQ(map.layers[i].gids, reference.layers[i].gids);
      EXPECT_EQ(map.layers[i].flips, reference.layers[i].flips);
    }
  }
}

TEST(TmxMap, TilesetsKeepTheirPropertiesAndTiles) {
  const tmx::Map map = Read("map-csv.tmx");
  ASSERT_EQ(map.tilesets.size(), 7u);
  const tmx::Tileset& grass = map.tilesets[2];
  EXPECT_EQ(grass.name, "grass");
  // A tile's global id is this number plus its local id, so local tile 1 of this set is 7 in a
  // layer.
  EXPECT_EQ(grass.firstGid, 6);
  EXPECT_EQ(grass.properties.at("T"), "Grass");
  ASSERT_EQ(grass.tiles.size(), 2u);
  EXPECT_EQ(grass.tiles[0].imageSource, "../Tiles/Grass/grass_0.png");
  EXPECT_EQ(grass.tiles[1].properties.at("SourceId"), "grass_big");
}

TEST(TmxMap, WhatItCannotReadIsAnErrorAndNoMap) {
  struct Case {
    const char* file;
    const char* says;
  };
  const Case cases[] = {
      {"bad-xml.tmx", "not a TMX document"}, {"bad-truncated.tmx", "truncated"},
      {"bad-short-csv.tmx", "shorter"},      {"bad-zstd.tmx", "zstd"},
      {"bad-infinite.tmx", "infinite"},      {"bad-external-tileset.tmx", "external"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Each error is matched by one telling word, which ties it to its cause but leaves the rest of
    // the message free to change.
    const auto result = tmx::Read(Fixture(c.file));
    EXPECT_FALSE(result.map);
    EXPECT_NE(result.error.find(c.says), std::string::npos) << result.error;
  }
  EXPECT_FALSE(tmx::Read("").map);
  EXPECT_FALSE(tmx::Read("<other/>").map);
}

TEST(TmxMap, ASizeBeyondTheBoundIsRefusedBeforeAnythingIsAllocated) {
  // The product is 10^10 cells, more than a 32-bit integer can hold.
  const auto result = tmx::Read(R"(<map width="100000" height="100000" tilewidth="1" tileheight="1"/>)");
  EXPECT_FALSE(result.map);
  EXPECT_NE(result.error.find("too large"), std::string::npos);
  // A layer states its own size, so the bound must hold for it too: here the map is a single cell
  // and only the layer is huge.
  const auto layer = tmx::Read(
      R"(<map width="1" height="1"><layer name="Base" width="100000" height="100000"><data encoding="csv">1</data></layer></map>)");
  EXPECT_FALSE(layer.map);
}

}  // namespace
