// The kingdom map's tile map, read once per client: for each tile of the layers "Base" (terrain)
// and "Sur" (surface decorations) its global tile id, and for each tileset tile its image name and
// type. A map cell (X, Y) is tile (X / 2, Y); the tile geometry converts before it asks.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "core/Singleton.h"

// The tile types, as the tilesets' "T" property names them.
enum class ETileType : int {
  None = 0,
  Desert = 1,
  Snow = 2,
  Grass = 3,
  Lake = 4,
  Sur = 5,
  Sur4 = 6,
  Rock = 7
};

// The member of that exact (case-sensitive) name; None for any other text.
ETileType ParseTileType(std::string_view name, bool* known = nullptr);

// The source of one tile: its image name (the mesh's name) and its type name. Both empty for a
// cell without a tile.
struct TileParams {
  std::string Image;
  std::string Type;
  bool operator==(const TileParams&) const = default;
};

class TileData : public Singleton<TileData> {
 public:
  enum class ELayer : int { None = 0, Tile = 1, Sur = 2 };

  std::unordered_map<int, TileParams> _tileSetIdDict;  // global tile id -> source
  std::unordered_map<int, int> _tileDict;              // tile key -> global id on "Base"
  std::unordered_map<int, int> _surDict;               // tile key -> global id on "Sur"
  int _mapWidth = 0;
  int _mapHeight = 0;

  // Reads the tile map from the bytes of a TMX document, unless one was read already. A document
  // the reader refuses is logged and leaves the data empty; a tileset without "T", a type that
  // names no ETileType member or a missing layer is logged, and its cells stay bare.
  void Init(std::string_view mapAssets);
  // The global id on a layer at tile (x, y) (key x + y * _mapWidth); 0 without an entry and for
  // a layer other than Tile and Sur.
  int GetTid(int x, int y, ELayer layer) const;
  // The source of the global id GetTid gives; the empty record when there is none.
  TileParams GetSource(int x, int y, ELayer layer) const;

  void Init() {}
  void UnInit() {}

 private:
  friend class Singleton<TileData>;
  TileData() = default;
};
