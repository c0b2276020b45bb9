// Reads stage layouts from the stage layout files ("Config/CopyMap/<name>.xml" in the asset
// bundles) and keeps each one for the whole run.
#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>

#include "battle/CopyData.h"

class StaticData {
 public:
  StaticData() = delete;

  // The layout of level levId of chapter mapId, read from the layout file mapName once and kept
  // under the chapter and the level for the whole run. Throws
  // engine::EngineException when the file is missing, is not XML, lacks a required attribute or
  // holds a value that is not a number, or when the constant "spawn_pos_xyz" is not three
  // numbers; nothing is cached then.
  static std::shared_ptr<CopyMap> LoadMapData(int mapId, int levId, const std::string& mapName);
  // An attribute of a layout row: 0 when missing or empty, else its integer value (throws
  // engine::EngineException when it is not one).
  static int StringToInt32(const pugi::xml_attribute& attribute);
  // An attribute's text; empty when missing.
  static std::string StringToString(const pugi::xml_attribute& attribute);
  // The path of the last layout file read.
  static const std::string& ConfigPath();
};
