#include "assets/PoolTableAssetSource.h"

#include "assets/AssetPool.h"
#include "platform/engine/Assets.h"

std::optional<std::string> PoolTableAssetSource::LoadText(const std::string& path) {
  AssetSpawnPool& pool = AssetPool::Instance().Bundle;
  auto asset = pool.LoadObject<engine::TextAsset>(path);
  if (!asset) return std::nullopt;
  std::string text = asset->text();
  pool.UnLoadAssetBundle(path);
  return text;
}
