// The tile map data read from the reader's fixtures: image names from the image path or the
// "SourceId" property, the same cells for every encoding, flipped tiles resolving to their
// tileset tile, one read per client, and odd or refused maps leaving cells bare without throwing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/engine/Debug.h"
#include "tests/support/TestPaths.h"
#include "world/TileData.h"

namespace {

// Binary mode hands the bytes on unchanged. A name that cannot be opened yields an empty string
// here, so the problem shows only in what Init makes of it.
std::string Fixture(const std::string& name) {
  std::ifstream in(testsupport::SourceDir() / "tests" / "platform" / "tmx" / "fixtures" / name,
                   std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Init reads a map only once per instance, so the old instance is destroyed first. That ends the
// life of any reference returned by an earlier call; copy what must outlast the next one.
TileData& Fresh(const std::string& fixture) {
  TileData::DestroyInstance();
  TileData& data = TileData::GetInstance();
  data.Init(Fixture(fixture));
  return data;
}

using L = TileData::ELayer;

TEST(TileData, ImageNamesComeFromTheImageFileOrTheSourceIdProperty) {
  TileData& data = Fresh("map-csv.tmx");
  EXPECT_EQ(data._mapWidth, 3);
  EXPECT_EQ(data._mapHeight, 4);
  EXPECT_EQ(data.GetSource(0, 0, L::Tile), (TileParams{"desert_0", "Desert"}));
  EXPECT_EQ(data.GetSource(1, 1, L::Tile), (TileParams{"grass_big", "Grass"}));  // SourceId
  EXPECT_EQ(data.GetSource(1, 0, L::Tile), (TileParams{"desert_1", "Desert"}));  // flipped
  EXPECT_EQ(data.GetSource(2, 1, L::Tile), (TileParams{"lake_0", "Lake"}));      // flipped twice
  EXPECT_EQ(data.GetSource(2, 1, L::Sur), (TileParams{"sur4_0", "Sur4"}));
  EXPECT_EQ(data.GetSource(0, 2, L::Sur), (TileParams{"rock_0", "Rock"}));
  // No tile, another layer, a place off the map.
  EXPECT_EQ(data.GetTid(0, 2, L::Tile), 0);
  // Tile id 0 stands for no tile, and GetSource answers it with default TileParams. The same pair
  // of answers covers a layer without data.
  EXPECT_EQ(data.GetSource(0, 2, L::Tile), TileParams{});
  EXPECT_EQ(data.GetTid(0, 0, L::None), 0);
  EXPECT_EQ(data.GetSource(0, 0, L::None), TileParams{});
  // The fixture is 3 x 4, so (9, 9) lies off it and gets 0 like a bare cell.
  EXPECT_EQ(data.GetTid(9, 9, L::Tile), 0);
}

TEST(TileData, EveryEncodingGivesTheSameDictionaries) {
  const TileData& reference = Fresh("map-xml.tmx");
  // These are copies on purpose: each Fresh in the loop destroys the instance that reference
  // points to.
  const auto tiles = reference._tileDict;
  const auto surs = reference._surDict;
  // The map has 3 * 4 = 12 cells and (0, 2) has no terrain tile, which leaves 11 entries: bare
  // cells are not stored.
  ASSERT_EQ(tiles.size(), 11u);
  ASSERT_EQ(surs.size(), 4u);
  for (const char* name : {"map-csv.tmx", "map-base64.tmx", "map-base64-zlib.tmx", "map-base64-gzip.tmx"}) {
    SCOPED_TRACE(name);
    const TileData& data = Fresh(name);
    EXPECT_EQ(data._tileDict, tiles);
    EXPECT_EQ(data._surDict, surs);
  }
}

TEST(TileData, TheMapIsReadOncePerClient) {
  TileData& data = Fresh("map-csv.tmx");
  engine::LogCapture log;
  // Called on the same instance without Fresh, so this second map must be ignored. Reading it
  // would log warnings, as the next test shows, so a silent log means it was not parsed.
  data.Init(Fixture("map-odd-types.tmx"));
  EXPECT_EQ(data.GetSource(1, 1, L::Tile), (TileParams{"grass_big", "Grass"}));  // unchanged
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, ""));
}

TEST(TileData, OddTypesAndAMissingLayerLeaveCellsBareAndLogged) {
  // The capture has to start before Fresh, because the warnings are logged while Init reads the
  // map.
  engine::LogCapture log;
  TileData& data = Fresh("map-odd-types.tmx");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "tileset \"grass\" has no \"T\""));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "unknown type \"Swamp\""));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no layer \"Sur\""));
  EXPECT_EQ(data.GetSource(0, 1, L::Tile).Type, "");  // grass without a type
  // One tileset without a type does not spoil the others: cells of the desert tileset still
  // resolve in full.
  EXPECT_EQ(data.GetSource(0, 0, L::Tile), (TileParams{"desert_0", "Desert"}));
  EXPECT_TRUE(data._surDict.empty());
}

TEST(TileData, ARefusedMapLeavesTheDataEmpty) {
  for (const char* name : {"bad-xml.tmx", "bad-truncated.tmx", "bad-zstd.tmx", "bad-external-tileset.tmx"}) {
    SCOPED_TRACE(name);
    // A new capture for each fixture, so the error must come from this map and not from the one
    // before.
    engine::LogCapture log;
    TileData& data = Fresh(name);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the tile map is refused"));
    EXPECT_TRUE(data._tileDict.empty());
    // The tileset table is checked as well, so that a map refused part-way leaves no tilesets
    // behind.
    EXPECT_TRUE(data._tileSetIdDict.empty());
    EXPECT_EQ(data.GetSource(0, 0, L::Tile), TileParams{});
  }
}

TEST(TileData, TypeNamesAreExactMembers) {
  bool known = false;
  EXPECT_EQ(ParseTileType("Sur4", &known), ETileType::Sur4);
  EXPECT_TRUE(known);
  // The flag is still true from the call above, so this also shows that a failed look-up resets
  // it. The names differ only in the case of the first letter.
  EXPECT_EQ(ParseTileType("sur4", &known), ETileType::None);
  EXPECT_FALSE(known);
}

}  // namespace
