// Bundle folders for the asset tests: a packaged and a writable folder, set as the client's
// folders, with helpers that write bundles and manifests into their "BundleAssets" folders.
#pragma once

#include <string>
#include <vector>

#include "assets/BundleLoader.h"
#include "assets/BundleManager.h"
#include "platform/engine/BundleFile.h"
#include "platform/engine/BundleManifest.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Paths.h"
#include "tests/support/TempFolder.h"

namespace assetstest {

class BundleFolders {
 public:
  BundleFolders() {
    engine::Paths::SetPackagedFolder(packaged.String());
    engine::Paths::SetWritableFolder(writable.String());
  }
  ~BundleFolders() { engine::AssetBundle::UnloadAllAssetBundles(true); }

  // A bundle holding one text asset.
  static engine::BundleWriter Text(const std::string& assetName, const std::string& text) {
    engine::BundleWriter writer;
    writer.Add(assetName, engine::AssetKind::Bytes, text);
    return writer;
  }
  static engine::BundleWriter Template(const std::string& assetName, const std::string& xml) {
    engine::BundleWriter writer;
    writer.Add(assetName, engine::AssetKind::Template, xml);
    return writer;
  }
  void Packaged(const std::string& bundle, const engine::BundleWriter& writer) const {
    writer.Write(packaged.Path() / "BundleAssets" / bundle);
  }
  void Local(const std::string& bundle, const engine::BundleWriter& writer) const {
    writer.Write(writable.Path() / "BundleAssets" / bundle);
  }
  // The manifest in the packaged folder; every bundle named gets a text asset named after its
  // main asset unless it already has a file.
  void Manifest(const engine::BundleManifestData& manifest) const {
    engine::BundleWriter writer;
    writer.Add("AssetBundleManifest", engine::AssetKind::Manifest, manifest.Serialize());
    Packaged("BundleAssets", writer);
  }
  void PackagedTexts(const engine::BundleManifestData& manifest) const {
    Manifest(manifest);
    for (const auto& bundle : manifest.GetAllAssetBundles())
      Packaged(bundle, Text(BundleLoader::MainAssetName(bundle), "text of " + bundle));
  }

  testsupport::TempFolder packaged;
  testsupport::TempFolder writable;
};

// The bundle manager on its own object (its Awake reads the manifest).
inline engine::Ref<BundleManager> StartBundleManager() {
  return engine::GameObject::Create("Boot")->AddComponent<BundleManager>();
}

// Reference count of an open bundle in the loader's table; -1 when it is not there.
inline int CountOf(const BundleManager& manager, const std::string& bundle) {
  const auto& table = manager.mAssetLoader->mBundleLoaderSharedObjectDict;
  auto found = table.find(bundle);
  return found == table.end() ? -1 : found->second->mReferance;
}

}  // namespace assetstest
