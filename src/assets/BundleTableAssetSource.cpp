/*
 * Cuts the table name out of a path, loads that asset from the table pool and copies its text
 * before releasing the bundle.
 */
#include "assets/BundleTableAssetSource.h"

#include <any>
#include <vector>

#include "assets/AssetPool.h"
#include "platform/engine/Assets.h"

std::optional<std::string> BundleTableAssetSource::LoadText(const std::string& path) {
  auto& pool = AssetPool::Instance().TableData;
  const auto& folder = pool.AssetPath();
  const auto& extension = pool.AssetExtension();
  const bool inPool = path.size() > folder.size() + extension.size() &&
                      path.compare(0, folder.size(), folder) == 0 &&
                      path.compare(path.size() - extension.size(), extension.size(), extension) == 0;
  if (!inPool) return std::nullopt;
  // "Table/Item.xml" has 14 characters; less 6 for the folder and 4 for the extension, "Item"
  // remains.
  const auto name = path.substr(folder.size(), path.size() - folder.size() - extension.size());
  std::optional<std::string> text;
  // The callback writes to the local `text` by reference, so it has to run before LoadAsset
  // returns.
  pool.LoadAsset<engine::TextAsset>(
      name,
      [&](const std::shared_ptr<HandlerParam>& param) {
        if (auto asset = param->assetObj.As<engine::TextAsset>()) text = asset->text();
      },
      std::any(std::vector<std::string>{name}), false, true, true);
  if (text) pool.UnLoadAssetBundle(name);
  return text;
}
