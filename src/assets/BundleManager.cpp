/*
 * Loads objects out of bundles through one loader and gives the bundles back through a queue. A
 * load goes straight to the loader, and LoadAsset turns to a default asset when the first path
 * yields nothing. UnloadObject just adds an entry; Update works entries off from the front, and
 * their list nodes then wait in a spare list for later requests. Awake publishes the first
 * instance and has the loader read its manifest.
 */
#include "assets/BundleManager.h"

#include <iterator>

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
  // A later component leaves the first handle in place but still loads the manifest into its own
  // loader.
  if (!Instance()) Instance() = engine::Ref<BundleManager>(this);
  mAssetLoader->LoadManifest(BundleConfig::mainManifestFile);
}

void BundleManager::Update() {
  _UnloadUpdate();
}

void BundleManager::OnDestroy() {
  // Without this check, the end of a second component would clear the handle to the first.
  if (Instance().Get() == this) Instance().Reset();
}

engine::Ref<engine::Object> BundleManager::LoadObject(const std::string& bundleName, bool loadAssets) {
  return mAssetLoader->LoadAssetBundle(bundleName, loadAssets);
}

// The stem is replaced in folder names too: "ui/ui.png" with "Image" gives
// "Image_Default/Image_Default.png". A dot before the last slash is no extension, so "a.b/icon"
// has the stem "icon".
std::string DefaultAssetPath(const std::string& assetPath, const std::string& spawnName) {
  const auto slash = assetPath.find_last_of('/');
  const auto start = slash == std::string::npos ? 0 : slash + 1;
  const auto dot = assetPath.find_last_of('.');
  const std::string stem =
      assetPath.substr(start, dot == std::string::npos || dot < start ? std::string::npos : dot - start);
  // A path such as "Image/" or "Image/.png" has no stem. An empty one would match at every
  // position without moving `at` on, and the loop below would not end.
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
  // The fallback passes true whatever the caller's loadAssets was. If it yields nothing either,
  // the callback still runs, with assetObj absent.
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

ObjectPair& BundleManager::QueueEntry(bool delRes) {
  if (m_spareReleases.empty()) {
    mReleaseLinkedList.emplace_back();
  } else {
    // Splicing relinks the node without copying it, so the name's buffer comes along.
    mReleaseLinkedList.splice(mReleaseLinkedList.end(), m_spareReleases, m_spareReleases.begin());
  }
  ObjectPair& entry = mReleaseLinkedList.back();
  entry.mDelRes = delRes;
  entry.mTime = 0.0f;
  return entry;
}

void BundleManager::UnloadObject(const std::string& bundleName, const engine::Ref<engine::Object>& object,
                                 bool delRes) {
  ObjectPair& entry = QueueEntry(delRes);
  entry.mResName.assign(bundleName);
  entry.mObject = object;
}

void BundleManager::UnloadObject(const std::string& bundleName, bool delRes) {
  QueueEntry(delRes).mResName.assign(bundleName);
}

void BundleManager::UnloadObject(std::string&& bundleName, bool delRes) {
  // The caller gets the entry's earlier room back, emptied.
  QueueEntry(delRes).mResName.swap(bundleName);
  bundleName.clear();
}

void BundleManager::UnloadAllBundle() {
  mAssetLoader->UnloadAllAssetBundle();
}

void BundleManager::_UnloadUpdate() {
  while (!mReleaseLinkedList.empty()) {
    // The clock is read anew for each entry, so times do not add up. With a 15 ms limit and
    // releases of 4, 20 and 3 ms, the first two run now and the third waits for the next frame.
    const double started = m_realtime();
    // The entry leaves the queue before its release runs (a release may queue others).
    m_releasing.splice(m_releasing.end(), mReleaseLinkedList, mReleaseLinkedList.begin());
    const auto taken = std::prev(m_releasing.end());
    ObjectPair& pair = *taken;
    if (pair.mDelRes && pair.mObject) engine::Object::Destroy(pair.mObject);
    mAssetLoader->UnloadAssetBundle(pair.mResName, pair.mDelRes);
    // QueueEntry does not clear mObject, so a spare node must go back without one.
    pair.mObject.Reset();
    if (m_spareReleases.size() < kSpareReleases)
      m_spareReleases.splice(m_spareReleases.end(), m_releasing, taken);
    else
      m_releasing.erase(taken);
    // The budget is per entry: one slow release ends the step for this frame.
    if (m_realtime() - started > BundleConfig::limitedTimeEachFrame) break;
  }
}
