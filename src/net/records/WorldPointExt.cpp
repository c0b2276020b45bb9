/*
 * Builds titles and diagnostic texts for map points and checks their coordinates. Desc chooses by
 * point type, asking the supplied callback for terrain and the tables for language texts and
 * resource tiles. The text of a whole response is assembled from the single-point ToString.
 */
#include "net/records/WorldPointExt.h"

#include <fmt/format.h>

#include "data/LanguageString.h"
#include "data/MailMapTables.h"
#include "data/TableTool.h"
#include "platform/engine/EngineException.h"

namespace world {

std::string Desc(const PointInfo& point, const TerrainAttribLookup& terrainAttrib) {
  switch (point.pointtype()) {
    case 0:
      // Terrain attribute 0 decides the title before the point's own name is considered.
      if (terrainAttrib(point.x(), point.y()) == 0) return LanguageString::GetLang("DDTres_010");
      return point.name().empty() ? LanguageString::GetLang("DDTres_006") : point.name();
    case 1:
    case 2:
    case 5: {
      // The id stands in for an empty name before the tag is added, so tag "AB" with id 7 gives
      // "[AB]7".
      const std::string name = point.name().empty() ? std::to_string(point.id()) : point.name();
      return point.tag().empty() ? name : fmt::format("[{}]{}", point.tag(), name);
    }
    case 3: {
      const auto tile =
          TableTool<ResTileClientData>::GetTableDataRow(TableType::ResTileClient, point.itemid());
      // Must come before the row's name is read below.
      if (!tile) throw engine::NullReferenceException();
      return fmt::format("{} LV{}", LanguageString::String(tile->name), point.level());
    }
    case 4:
    case 6:
    case 7: return std::to_string(point.id());
    default: throw engine::EngineException(fmt::format("pointType {} is out of range", point.pointtype()));
  }
}

bool IsUnLegalPoint(const PointInfo& point) {
  // Both upper bounds are inclusive, so x 511 is inside and 512 outside.
  return point.x() < 0 || point.x() > 511 || point.y() < 0 || point.y() > 1023;
}

std::string Line(const PointInfo& point) {
  return fmt::format("K:{} X:{} Y:{}", point.k(), point.x(), point.y());
}

std::string ToString(const PointInfo& point) {
  return fmt::format("id:{}_x:{}_y:{}_gridType:{}_pointType:{}_itemid:{}\n", point.id(), point.x(), point.y(),
                     point.gridtype(), point.pointtype(), point.itemid());
}

std::string ToString(const WorldInfoResp& response) {
  std::string text;
  // Each point's text already ends its line, so the added line end leaves a blank line after every
  // point.
  for (const PointInfo& point : response.points()) text += ToString(point) + "\n";
  return text;
}

}  // namespace world
