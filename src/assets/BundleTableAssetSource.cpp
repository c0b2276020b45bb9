#include "assets/BundleTableAssetSource.h"

#include "assets/AssetPool.h"
#include "platform/engine/Assets.h"

std::optional<std::string> BundleTableAssetSource::LoadText(const std::string& path) {
  auto& pool = AssetPool::Instance().TableData;
  const auto& folder = pool.AssetPath();
  const auto& extension = pool.AssetExtension();
  const bool inPool = path.size() > folder.size() + extension.size() &&
                      path.compare(0, folder.size(), folder) == 0 &&
                      path.compare(path.size() - extension.size(), extension.size(), extension) == 0;
  engine::Ref<engine::TextAsset> text;
  if (inPool) {
    const auto name = path.substr(folder.size(), path.size() - folder.size() - extension.size());
    pool.LoadAsset<engine::TextAsset>(name, [&](const std::shared_ptr<HandlerParam>& param) {
      text = param->assetObj.As<engine::TextAsset>();
    });
  } else {
    text = AssetPool::Instance().Bundle.LoadObject<engine::TextAsset>(path);
  }
  if (!text) return std::nullopt;
  return text->text();
}
