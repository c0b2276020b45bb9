/*
 * Turns a TMX document into two kinds of table: the layers give a global id for each tile key, and
 * the tilesets give an image and type for each global id. GetSource joins them at look-up time.
 * Init fills both once, and its later calls return early as soon as the "Base" table holds an
 * entry.
 */
#include "world/TileData.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/tmx/TmxMap.h"

namespace {

constexpr const char* kBaseLayer = "Base";
constexpr const char* kSurLayer = "Sur";
constexpr const char* kTypeProperty = "T";
constexpr const char* kSourceIdProperty = "SourceId";

// The file name of an image source without its folders and with every ".png" taken out.
std::string ImageName(std::string_view source) {
  const auto slash = source.rfind('/');
  std::string name(slash == std::string_view::npos ? source : source.substr(slash + 1));
  // The search starts over after each removal, so a ".png" formed by the joined ends goes too.
  for (auto at = name.find(".png"); at != std::string::npos; at = name.find(".png")) name.erase(at, 4);
  return name;
}

}  // namespace

ETileType ParseTileType(std::string_view name, bool* known) {
  static constexpr std::pair<std::string_view, ETileType> kNames[] = {
      {"None", ETileType::None},   {"Desert", ETileType::Desert}, {"Snow", ETileType::Snow},
      {"Grass", ETileType::Grass}, {"Lake", ETileType::Lake},     {"Sur", ETileType::Sur},
      {"Sur4", ETileType::Sur4},   {"Rock", ETileType::Rock},
  };
  for (const auto& [text, type] : kNames) {
    if (text == name) {
      if (known) *known = true;
      return type;
    }
  }
  // The result alone can't tell the text "None" from an unknown name; only the flag does.
  if (known) *known = false;
  return ETileType::None;
}

void TileData::Init(std::string_view mapAssets) {
  // A refused document leaves this table empty, so a later call tries again.
  if (!_tileDict.empty()) return;
  const tmx::ReadResult read = tmx::Read(mapAssets);
  if (!read.map) {
    engine::Debug::LogError("TileData: the tile map is refused: " + read.error);
    return;
  }
  const tmx::Map& map = *read.map;
  // The width must be set before the layers are read, as it is part of every tile key.
  _mapHeight = map.height;
  _mapWidth = map.width;

  for (const tmx::Tileset& tileset : map.tilesets) {
    const auto type = tileset.properties.find(kTypeProperty);
    if (type == tileset.properties.end()) {
      engine::Debug::LogWarning("TileData: tileset \"" + tileset.name +
                                "\" has no \"T\": its tiles stay bare");
    } else if (bool known = false; ParseTileType(type->second, &known), !known) {
      engine::Debug::LogWarning("TileData: tileset \"" + tileset.name + "\" has the unknown type \"" +
                                type->second + "\": its tiles stay bare");
    }
    // The type is kept as text even when it is unknown; whoever parses it later gets None and
    // finds no template for it.
    const std::string typeName = type == tileset.properties.end() ? std::string() : type->second;
    for (const tmx::TilesetTile& tile : tileset.tiles) {
      std::string image = ImageName(tile.imageSource);
      // A "SourceId" property takes precedence over the image's file name.
      if (const auto source = tile.properties.find(kSourceIdProperty); source != tile.properties.end())
        image = source->second;
      // Tile ids count from their tileset's first global id: with firstGid 101, tile 4 becomes
      // 105, the number the layers use.
      _tileSetIdDict[tileset.firstGid + tile.id] = TileParams{std::move(image), typeName};
    }
  }

  const auto fill = [&](const char* name, std::unordered_map<int, int>& dict) {
    const tmx::Layer* layer = map.FindLayer(name);
    if (!layer) {
      engine::Debug::LogWarning(std::string("TileData: the tile map has no layer \"") + name +
                                "\": its cells stay bare");
      return -1;
    }
    int largest = -1;
    for (int y = 0; y < layer->height; ++y) {
      for (int x = 0; x < layer->width; ++x) {
        const uint32_t gid = layer->Gid(x, y);
        // Global id 0 marks a cell without a tile, so it gets no entry.
        if (gid == 0) continue;
        // Uses the map's width and not the layer's, to match GetTid: at width 256, tile (3, 5) has
        // key 3 + 5 * 256 = 1283.
        const int key = x + y * _mapWidth;
        dict[key] = static_cast<int>(gid);
        largest = std::max(largest, key);
      }
    }
    return largest;
  };
  const int largest = fill(kBaseLayer, _tileDict);
  if (largest >= 0) engine::Debug::Log("<b>Max Map Id:</b> " + std::to_string(largest));
  fill(kSurLayer, _surDict);
}

int TileData::GetTid(int x, int y, ELayer layer) const {
  const std::unordered_map<int, int>* dict = layer == ELayer::Tile  ? &_tileDict
                                             : layer == ELayer::Sur ? &_surDict
                                                                    : nullptr;
  if (!dict) return 0;
  // Callers keep x within 0 and _mapWidth - 1; an x past the end would form the key of a tile in
  // the next row.
  const auto found = dict->find(x + y * _mapWidth);
  return found == dict->end() ? 0 : found->second;
}

TileParams TileData::GetSource(int x, int y, ELayer layer) const {
  const int gid = GetTid(x, y, layer);
  // Covers both a missing entry and an id that became negative when stored as an int.
  if (gid <= 0) return {};
  const auto found = _tileSetIdDict.find(gid);
  return found == _tileSetIdDict.end() ? TileParams{} : found->second;
}
