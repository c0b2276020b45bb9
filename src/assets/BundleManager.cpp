#include "assets/BundleManager.h"

#include "assets/BundleConfig.h"
#include "assets/BundleLoader.h"
#include "core/ClientContext.h"
#include "platform/engine/Time.h"

namespace {

struct BundleManagerState {
  engine::Ref<BundleManager> instance;
};

}  // namespace

engine::Ref<BundleManager>& BundleManager::Instance() {
  return ClientState<BundleManagerState>().instance;
}

BundleManager::BundleManager()
    : mAssetLoader(std::make_unique<BundleLoader>()),
      m_realtime([] { return engine::Time::realtimeSinceStartupAsDouble(); }) {}

BundleManager::~BundleManager() = default;

void BundleManager::Awake() {
  if (!Instance()) Instance() = engine::Ref<BundleManager>(this);
  mAssetLoader->LoadManifest(BundleConfig::mainManifestFile);
}

void BundleManager::Update() {
  _UnloadUpdate();
}

void BundleManager::OnDestroy() {
  if (Instance().Get() == this) Instance().Reset();
}

engine::Ref<engine::Object> BundleManager::LoadObject(const std::string& bundleName, bool loadAssets) {
  return mAssetLoader->LoadAssetBundle(bundleName, loadAssets);
}

std::string DefaultAssetPath(const std::string& assetPath, const std::string& spawnName) {
  const auto slash = assetPath.find_last_of('/');
  const auto start = slash == std::string::npos ? 0 : slash + 1;
  const auto dot = assetPath.find_last_of('.');
  const std::string stem =
      assetPath.substr(start, dot == std::string::npos || dot < start ? std::string::npos : dot - start);
  if (stem.empty()) return assetPath;
  const std::string replacement = spawnName + "_Default";
  std::string out;
  std::size_t at = 0;
  for (std::size_t found; (found = assetPath.find(stem, at)) != std::string::npos; at = found + stem.size())
    out += assetPath.substr(at, found - at) + replacement;
  return out + assetPath.substr(at);
}

void BundleManager::LoadAsset(const std::string& assetPath, const LoadCallBackHandler& callback,
                              const std::shared_ptr<HandlerParam>& param, const std::string& spawnName,
                              bool loadAssets) {
  auto object = LoadObject(assetPath, loadAssets);
  if (!object) object = LoadObject(DefaultAssetPath(assetPath, spawnName), true);
  if (param) param->assetObj = object;
  if (callback) callback(param);
}

void BundleManager::LoadObjectAsync(const std::string& bundleName, const LoadCallBackHandler& callback,
                                    const std::shared_ptr<HandlerParam>& param, bool loadAssets,
                                    bool isScene) {
  mAssetLoader->LoadAssetAsyncBundle(bundleName, callback, param, loadAssets, isScene);
}

void BundleManager::LoadAsyncAsset(const std::string& assetPath, const LoadCallBackHandler& callback,
                                   const std::shared_ptr<HandlerParam>& param, const std::string& spawnName,
                                   bool loadAssets) {
  (void)spawnName;
  LoadObjectAsync(assetPath, callback, param, loadAssets, false);
}

void BundleManager::UnloadObject(const std::string& bundleName, const engine::Ref<engine::Object>& object,
                                 bool delRes) {
  mReleaseLinkedList.push_back(ObjectPair{bundleName, object, delRes, 0.0f});
}

void BundleManager::UnloadObject(const std::string& bundleName, bool delRes) {
  mReleaseLinkedList.push_back(ObjectPair{bundleName, {}, delRes, 0.0f});
}

void BundleManager::UnloadObject(std::string&& bundleName, bool delRes) {
  mReleaseLinkedList.push_back(ObjectPair{std::move(bundleName), {}, delRes, 0.0f});
}

void BundleManager::UnloadAllBundle() {
  mAssetLoader->UnloadAllAssetBundle();
}

void BundleManager::_UnloadUpdate() {
  while (!mReleaseLinkedList.empty()) {
    const double started = m_realtime();
    ObjectPair pair = std::move(mReleaseLinkedList.front());
    mReleaseLinkedList.pop_front();
    if (pair.mDelRes && pair.mObject) engine::Object::Destroy(pair.mObject);
    mAssetLoader->UnloadAssetBundle(pair.mResName, pair.mDelRes);
    // The budget is per entry: one slow release ends the step for this frame.
    if (m_realtime() - started > BundleConfig::limitedTimeEachFrame) break;
  }
}
