// Reads stage layouts from the stage layout files ("Config/CopyMap/<name>.xml" in the asset
// bundles) and keeps each one for the whole run.
#pragma once

#include <memory>
#include <string>

#include "battle/CopyData.h"

class StaticData {
 public:
  StaticData() = delete;

  // The layout of level levId of chapter mapId, read from the layout file mapName, cached under
  // levId + mapId x 100 (the first layout cached under a key is returned for it). Throws
  // engine::EngineException when the file is missing, is not XML, lacks a required attribute or
  // holds a value that is not a number, or when the constant "spawn_pos_xyz" is not three
  // numbers; nothing is cached then.
  static std::shared_ptr<CopyMap> LoadMapData(int mapId, int levId, const std::string& mapName);
  // The path of the last layout file read.
  static const std::string& ConfigPath();
};
