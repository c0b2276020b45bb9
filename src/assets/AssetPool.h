// The single set of asset pools, one per kind of asset.
#pragma once

#include "assets/AssetSpawnPool.h"

class AssetPool {
 public:
  // The current client context's pools, made when first used.
  static AssetPool& Instance();

  // File extensions of the platform's object templates and scenes.
  static constexpr const char* kTemplateExtension = ".prefab";
  static constexpr const char* kSceneExtension = ".scene";

  AssetSpawnPool Npc;        // "AllPrefab/Model/" templates; no user
  AssetSpawnPool Scene;      // "Scenes/" scene bundles
  AssetSpawnPool Build;      // "Building/" city buildings and world-map building objects
  AssetSpawnPool BuildSub;   // "Prefabs/BuildingSubscript/" head views and arrows over buildings
  AssetSpawnPool TableData;  // "Table/" static data tables (.xml)
  AssetSpawnPool Image;      // "Image/" textures (.png)
  AssetSpawnPool UI;         // "Prefabs/UI/" window templates
  AssetSpawnPool UICommon;   // "Prefabs/UI/Common/" shared widgets spawned into windows
  AssetSpawnPool Hero;       // "Prefabs/Hero/" hero models
  AssetSpawnPool Effect;     // "Prefabs/Effect/" effects
  AssetSpawnPool Formation;  // "Prefabs/Zhenxing/" formation and soldier-group models
  AssetSpawnPool Monster;    // "Prefabs/Monster/" monster models
  AssetSpawnPool Chapter;    // "Prefabs/Chapter/" campaign chapter maps
  AssetSpawnPool Bundle;     // full relative paths: sounds, map cell file, replays, stage layouts
  AssetSpawnPool Config;     // "Config/" without extension; no user
  AssetSpawnPool UIAnim;     // "Prefabs/UI/Anim/" window open animations (.anim)

 private:
  friend class ClientContext;  // makes the one instance of a context
  AssetPool();
};
