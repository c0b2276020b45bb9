// A reader of Tiled TMX tile maps (orthogonal or not, finite maps): the map's size, its
// tilesets with their properties and tiles (image source and properties), and its tile layers
// with the global id and the flip bits of every cell. Layer data may be XML <tile> elements, CSV,
// or base64 (plain, zlib or gzip). What it cannot read is a reported error, never a partial map:
// XML that does not parse, data shorter or longer than the layer, zstd compression, infinite maps,
// external tilesets (.tsx files), unknown encodings and sizes beyond kMaxCells.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tmx {

using Properties = std::map<std::string, std::string, std::less<>>;

struct TilesetTile {
  int id = 0;               // local id in its tileset
  std::string imageSource;  // the tile's <image source>, empty when it has none
  Properties properties;
};

struct Tileset {
  int firstGid = 1;
  std::string name;
  std::string imageSource;  // the whole tileset's image, when it has one
  Properties properties;
  std::vector<TilesetTile> tiles;  // the tiles the tileset lists, in document order
};

// The flip bits of a cell, kept apart from its global id.
struct Flips {
  bool horizontal = false;
  bool vertical = false;
  bool diagonal = false;
  bool hexRotated = false;
  bool operator==(const Flips&) const = default;
};

struct Layer {
  std::string name;
  int width = 0;
  int height = 0;
  Properties properties;
  std::vector<uint32_t> gids;  // width x height global ids (flip bits cleared), row by row; 0 is empty
  std::vector<Flips> flips;    // the flip bits of each cell

  uint32_t Gid(int x, int y) const { return gids[static_cast<std::size_t>(y * width + x)]; }
};

struct Map {
  int width = 0;  // in tiles
  int height = 0;
  int tileWidth = 0;  // in pixels
  int tileHeight = 0;
  std::string orientation;
  Properties properties;
  std::vector<Tileset> tilesets;
  std::vector<Layer> layers;  // tile layers, groups flattened, in document order

  // The first tile layer of that name, or null.
  const Layer* FindLayer(std::string_view name) const;
};

// Cells a map may hold (its width x height, and each layer's), so that a file cannot ask for
// unbounded memory.
inline constexpr int64_t kMaxCells = int64_t{1} << 24;

struct ReadResult {
  std::optional<Map> map;
  std::string error;  // why the document was refused; empty when it was read
};

ReadResult Read(std::string_view document);

}  // namespace tmx
