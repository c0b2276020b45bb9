// Client-side members and properties of the map point records.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <string>

#include "net/proto/world.pb.h"

namespace world {

// A map point with its place in the scene, set by the world map.
struct ClientPointInfo {
  PointInfo record;
  glm::vec3 WorldPosition{0.0f, 0.0f, 0.0f};
};

// The terrain attribute of a map cell, from the kingdom map's cell store.
using TerrainAttribLookup = std::function<int32_t(int32_t x, int32_t y)>;

// The point's title for the map's windows, by pointType: empty ground (0), a player, camp or
// non-player city (1, 2, 5) as "[tag]name" (the id without a name), a resource tile (3) as
// "{tile name} LV{level}" from the resource-tile table, the id for the others (4, 6, 7). A
// resource without a tile row throws engine::NullReferenceException, any other point type
// engine::EngineException.
std::string Desc(const PointInfo& point, const TerrainAttribLookup& terrainAttrib);
// True when the point lies outside the map (x 0 to 511, y 0 to 1023).
bool IsUnLegalPoint(const PointInfo& point);
// "K:{k} X:{x} Y:{y}".
std::string Line(const PointInfo& point);
// Diagnostic line: "id:…_x:…_y:…_gridType:…_pointType:…_itemid:…" and a line end.
std::string ToString(const PointInfo& point);
// The ToString texts of all points, each followed by a line end.
std::string ToString(const WorldInfoResp& response);

}  // namespace world
