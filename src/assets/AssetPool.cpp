/*
 * Fixes, for each kind of asset, the folder and extension that turn a short name into a path, then
 * hands the whole set out through one accessor. Hero with the name "x", for example, gives
 * "Prefabs/Hero/x.prefab".
 */
#include "assets/AssetPool.h"

#include "core/ClientContext.h"

AssetPool& AssetPool::Instance() {
  return ClientState<AssetPool>();
}

// The arguments are spawn name, folder, extension, isUsePool and isAsynchLoad. Bundle adds
// nothing, so its names must already be full paths; Config adds only a folder, so a name there
// brings its own extension.
AssetPool::AssetPool()
    : Npc("Npc", "AllPrefab/Model/", kTemplateExtension, true, true),
      Scene("Scenes", "Scenes/", kSceneExtension, false, true),
      Build("Building", "Building/", kTemplateExtension, false, true),
      BuildSub("BuildSub", "Prefabs/BuildingSubscript/", kTemplateExtension, false, true),
      TableData("Table", "Table/", ".xml", false, true),
      Image("Image", "Image/", ".png", false, true),
      UI("UI", "Prefabs/UI/", kTemplateExtension, false, true),
      UICommon("UICommon", "Prefabs/UI/Common/", kTemplateExtension, false, true),
      Hero("Hero", "Prefabs/Hero/", kTemplateExtension, false, true),
      Effect("Effect", "Prefabs/Effect/", kTemplateExtension, false, true),
      Formation("Formation", "Prefabs/Zhenxing/", kTemplateExtension, false, true),
      Monster("Monster", "Prefabs/Monster/", kTemplateExtension, false, true),
      Chapter("Chapter", "Prefabs/Chapter/", kTemplateExtension, false, true),
      Bundle("", "", "", false, true),
      Config("Config", "Config/", "", false, true),
      UIAnim("UIAnim", "Prefabs/UI/Anim/", ".anim", false, true) {}
