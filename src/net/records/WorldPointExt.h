// Client-side members and properties of the map point records.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <string>

#include "net/proto/world.pb.h"
#include "net/records/RecordTime.h"

namespace world {

// A map point with its place in the scene, set by the world map.
struct ClientPointInfo {
  PointInfo record;
  glm::vec3 WorldPosition{0.0f, 0.0f, 0.0f};
};

// What the title of a point is made from: the map cell store, the text table and the
// resource-tile table.
struct PointTitleSources {
  std::function<int32_t(int32_t x, int32_t y)> terrainAttrib;  // the cell's terrain attribute
  records::TextLookup text;                                    // localised text of a key
  // The name key of the resource-tile row of an item id; throws when the table has no such row.
  std::function<std::string(int32_t itemId)> resTileName;
};

// The point's title for the map's windows, by pointType: empty ground (0), a player, camp or
// non-player city (1, 2, 5) as "[tag]name" (the id without a name), a resource tile (3) as
// "{name} LV{level}", the id for the others (4, 6, 7). Any other type throws
// engine::EngineException.
std::string Desc(const PointInfo& point, const PointTitleSources& sources);
// True when the point lies outside the map (x 0 to 511, y 0 to 1023).
bool IsUnLegalPoint(const PointInfo& point);
// "K:{k} X:{x} Y:{y}".
std::string Line(const PointInfo& point);
// Diagnostic line: "id:…_x:…_y:…_gridType:…_pointType:…_itemid:…" and a line end.
std::string ToString(const PointInfo& point);
// The ToString texts of all points, each followed by a line end.
std::string ToString(const WorldInfoResp& response);

}  // namespace world
