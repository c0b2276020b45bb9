/*
 * Loads asset bundles together with the bundles they depend on, shares each one by name and closes
 * it when it is no longer used. LoadAsset makes sure the manifest is there, loads the dependencies
 * and then starts the bundle itself, each through LoadAB, which retains a cached record or
 * downloads and registers a new one. UnloadAssetBundle gives back one reference on the bundle and
 * on each recorded dependency. An unused record is closed at once or, in delay mode, aged by
 * Update first. The manager holds the records in a pool and finds them through a name cache.
 */
#include "assets/AssetBundleManager.h"

#include <fmt/format.h>

#include <filesystem>

#include "assets/BundleConfig.h"
#include "core/ClientContext.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Paths.h"
#include "platform/engine/Time.h"

namespace {

// The static state of the bundle records and their manager, one per client context.
struct AssetBundleState {
  // When false, a bundle is closed as soon as its count falls below 1. When true, Update closes it
  // after its cache time has run out.
  bool delayMode = false;
  engine::Ref<AssetBundleManager> instance;
  // Seconds gathered since Update last aged the unused records; it grows only in delay mode.
  float invaternalTime = 0.0f;
  AssetBundleManager::LoadBundleCall asyncLoadBundleCall;
  AssetBundleManager::LoadBundleCall syncLoadBundleCall;
  AssetBundleManager::LoadObjectCall loadBundleObjectCall;
};

AssetBundleState& State() {
  return ClientState<AssetBundleState>();
}

}  // namespace

// ============================================================================================
// [SECTION] AssetBundleData
// ============================================================================================

bool& AssetBundleData::delayMode() {
  return State().delayMode;
}

// Clears what an earlier use left behind, since records are pooled and handed out again under
// other names. The cache time goes back to 20 seconds.
void AssetBundleData::Init() {
  m_AssetBundle.Reset();
  m_AssetBundleName.clear();
  m_ReferenceCount = 0;
  m_cacheTime = 20.0f;
}

// A count going from 2 to 1 changes nothing else; from 1 to 0 it closes the bundle, unless delay
// mode is on. There the record stays in the cache, where a new load of the same name can pick it
// up.
void AssetBundleData::Release() {
  --m_ReferenceCount;
  if (!delayMode() && m_ReferenceCount < 1) ReleaseAB();
}

// Unload(false) closes the bundle but leaves the objects already loaded from it alive. The bundle
// reference is cleared at the end, so a second call finds nothing to do and the record is not
// returned to the pool twice.
void AssetBundleData::ReleaseAB() {
  if (m_AssetBundle) {
    m_AssetBundle->Unload(false);
    if (auto* manager = AssetBundleManager::Instance().Get()) manager->FreeAssetBundle(m_AssetBundleName);
  }
  m_AssetBundle.Reset();
}

void AssetBundleData::OnReleaseRes() {
  ReleaseAB();
}

// Takes the seconds passed since the last ageing, not those of a single frame. A record with 20
// seconds left that gets 1.2 goes down to 18.8, and it is closed on reaching 0.
void AssetBundleData::OnFrame(float time) {
  m_cacheTime -= time;
  if (m_cacheTime <= 0.0f) OnReleaseRes();
}

// ============================================================================================
// [SECTION] AssetBundleManager
// ============================================================================================

engine::Ref<AssetBundleManager>& AssetBundleManager::Instance() {
  return State().instance;
}

float& AssetBundleManager::m_InvaternalTime() {
  return State().invaternalTime;
}

AssetBundleManager::LoadBundleCall& AssetBundleManager::AsyncLoadBundleCall() {
  return State().asyncLoadBundleCall;
}

AssetBundleManager::LoadBundleCall& AssetBundleManager::SyncLoadBundleCall() {
  return State().syncLoadBundleCall;
}

AssetBundleManager::LoadObjectCall& AssetBundleManager::LoadBundleObjectCall() {
  return State().loadBundleObjectCall;
}

AssetBundleManager::AssetBundleManager() = default;
AssetBundleManager::~AssetBundleManager() = default;

void AssetBundleManager::Awake() {
  // The first manager to wake stays the shared one; a later one does not replace it.
  if (!Instance()) Instance() = engine::Ref<AssetBundleManager>(this);
}

void AssetBundleManager::OnDestroy() {
  // Only the registered manager clears the entry, so destroying a second one leaves the shared one
  // in place.
  if (Instance().Get() == this) Instance().Reset();
}

void AssetBundleManager::Update() {
  if (!AssetBundleData::delayMode()) return;
  float& gatheredTime = m_InvaternalTime();
  gatheredTime += engine::Time::deltaTime();
  // Ageing runs about once a second and passes on the whole time gathered, so slow frames are not
  // lost: two frames of 0.6 seconds age the records by 1.2.
  if (gatheredTime <= 1.0f) return;
  const float gathered = gatheredTime;
  std::vector<Record> due;
  auto& seek = m_assertBundlePool.GetGlobalBusyListSeek();
  while (auto* element = seek.GetNextElement()) {
    const Record& record = element->baseElement;
    if (record && record->m_ReferenceCount <= 0) due.push_back(record);
  }
  // Released after the walk: a release returns the record to the pool the walk runs over.
  for (const auto& record : due) record->OnFrame(gathered);
  m_InvaternalTime() = 0.0f;
}

// Registers a record under the name with a count of 1, which stands for the caller's own use. The
// caller still has to set the bundle. An existing cache entry for the name would be overwritten,
// so the cache must be checked first, as LoadAB does.
AssetBundleManager::Record AssetBundleManager::GetAssetBundle(const std::string& name) {
  auto* element = m_assertBundlePool.Pop();
  // A pool element keeps its record between uses, so one is created only when the element has none
  // yet.
  if (!element->baseElement) element->baseElement = std::make_shared<AssetBundleData>();
  Record record = element->baseElement;
  record->Init();
  record->m_AssetBundleName = name;
  record->m_ReferenceCount = 1;
  assetBundleDataCache[name] = element;
  return record;
}

AssetBundleManager::Record AssetBundleManager::GetAssetBundleData(const std::string& name) const {
  auto found = assetBundleDataCache.find(name);
  return found == assetBundleDataCache.end() ? nullptr : found->second->baseElement;
}

std::vector<std::string> AssetBundleManager::GetDepends(const std::string& name) const {
  auto found = dependCache.find(name);
  return found == dependCache.end() ? std::vector<std::string>{} : found->second;
}

void AssetBundleManager::SetDepends(const std::string& name, const std::vector<std::string>& depends) {
  // emplace keeps an existing entry, so the first list stored for a name stays and later calls
  // change nothing. SetError treats errors the same way.
  dependCache.emplace(name, depends);
}

std::string AssetBundleManager::GetError(const std::string& name) const {
  auto found = errorCache.find(name);
  return found == errorCache.end() ? std::string() : found->second;
}

void AssetBundleManager::SetError(const std::string& name, const std::string& error) {
  errorCache.emplace(name, error);
}

// The counterpart of LoadAsset, to be called once per load. The name must be the cache key, which
// has the bundle extension whenever LoadAsset had a manifest. Names that are not cached are
// skipped.
void AssetBundleManager::UnloadAssetBundle(const std::string& name) {
  if (auto record = GetAssetBundleData(name)) record->Release();
  for (const auto& dependency : GetDepends(name))
    if (auto record = GetAssetBundleData(dependency)) record->Release();
}

// Returns the element to the pool and forgets the name in one step, so a pooled record can no
// longer be found under its old name. An unknown name is ignored.
void AssetBundleManager::FreeAssetBundle(const std::string& name) {
  auto found = assetBundleDataCache.find(name);
  if (found == assetBundleDataCache.end()) return;
  m_assertBundlePool.Push(found->second);
  assetBundleDataCache.erase(found);
}

// ============================================================================================
// [SECTION] ResourcePathManager
// ============================================================================================

ResourcePathManager& ResourcePathManager::Instance() {
  return ClientState<ResourcePathManager>();
}

std::string ResourcePathManager::GetPersistentDataPath() const {
  return "file://" + engine::Paths::WritableFolder() + "/";
}

// A file in the writable folder wins over the packaged one of the same relative path. A name that
// fails the check gives an empty address.
std::string ResourcePathManager::CheckFilePath(const std::string& persistentAddress,
                                               const std::string& relativePath) const {
  if (!BundleConfig::IsSafeBundleName(relativePath)) return {};
  // With the error code, a file system error counts as "not a file" and leads to the packaged path
  // instead of throwing.
  std::error_code ec;
  const auto local = std::filesystem::path(engine::Paths::WritableFolder()) / relativePath;
  if (std::filesystem::is_regular_file(local, ec))
    return fmt::format("{}/{}", persistentAddress, relativePath);
  return GetStreamingAssetsPath(relativePath);
}

std::string ResourcePathManager::GetStreamingAssetsPath(const std::string& relativePath) const {
  return engine::Paths::PackagedFolder() + "/" + relativePath;
}

// Only a dot after the last slash counts as an extension. With ".x", "ui/main.old" becomes
// "ui/main.x", while "v1.2/main" has its dot in the folder part and becomes "v1.2/main.x".
std::string ResourcePathManager::ChangeExtension(const std::string& name, const std::string& extension) {
  const auto slash = name.find_last_of('/');
  const auto dot = name.find_last_of('.');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? name.substr(0, dot) : name) + extension;
}

std::string ResourcePathManager::GetLoadPath(const std::string& bundleName) const {
  return CheckFilePath(GetPersistentDataPath(), "AssetBundle/" + ChangeExtension(bundleName, abExtension));
}

// ============================================================================================
// [SECTION] LoadAssetBundle
// ============================================================================================

LoadAssetBundle& LoadAssetBundle::Instance() {
  return ClientState<LoadAssetBundle>();
}

// The manifest is read in LoadAB's callback, so it is in place when the awaited load ends. After a
// failure it stays empty, and the next LoadAsset tries again.
engine::Task LoadAssetBundle::LoadManifest() {
  auto* manager = AssetBundleManager::Instance().Get();
  if (!manager) co_return;
  auto& paths = ResourcePathManager::Instance();
  const std::string address = paths.CheckFilePath(paths.GetPersistentDataPath(), "AssetBundle/AssetBundle");
  auto loading = manager->StartCoroutine(LoadAB(
      address,
      [this](const std::shared_ptr<AssetBundleData>& record, const std::string&) {
        if (record && record->m_AssetBundle)
          bundleManifest =
              record->m_AssetBundle->LoadAsset<engine::AssetBundleManifest>("AssetBundleManifest");
      },
      "AssetBundle"));
  co_await loading;
}

// The arguments are taken by value because the coroutine can be suspended after the caller's own
// strings are gone.
engine::Task LoadAssetBundle::LoadAsset(std::string assetAddress, LoadABCallBack completion,
                                        std::string bundleName) {
  if (!AssetBundleManager::Instance()) {
    engine::Debug::LogError("AssetBundleManager.Instance is null");
    co_return;
  }
  if (!bundleManifest) co_await AssetBundleManager::Instance()->StartCoroutine(LoadManifest());
  auto& paths = ResourcePathManager::Instance();
  std::string name = bundleName;
  // Without a manifest the bundle is still loaded, but under its name as given and with no
  // dependencies recorded.
  if (!bundleManifest) {
    engine::Debug::LogError("LoadAssetBundle: the bundle manifest is missing; loading without dependencies");
  } else {
    name = ResourcePathManager::ChangeExtension(bundleName, ResourcePathManager::abExtension);
    const auto depends = bundleManifest->GetAllDependencies(name);
    // Stored so that UnloadAssetBundle can later release the same dependencies that are retained
    // below.
    if (!depends.empty() && AssetBundleManager::Instance())
      AssetBundleManager::Instance()->SetDepends(name, depends);
    // The dependencies load one after another and before the bundle itself, since its assets may
    // refer to objects in them. A failed one is logged by LoadAB and the loop goes on.
    for (const auto& dependency : depends) {
      // Looked up again in each round, because the manager may have been destroyed while the
      // coroutine was waiting.
      if (!AssetBundleManager::Instance()) co_return;
      const auto address = paths.CheckFilePath(paths.GetPersistentDataPath(), "AssetBundle/" + dependency);
      co_await AssetBundleManager::Instance()->StartCoroutine(LoadAB(address, nullptr, dependency));
    }
  }
  // Started but not awaited, so LoadAsset can end before the bundle is ready. The result is
  // reported through completion.
  if (AssetBundleManager::Instance())
    AssetBundleManager::Instance()->StartCoroutine(LoadAB(assetAddress, completion, name));
}

// On success completion gets the record and, as its second argument, the bundle name for a cache
// hit or the address after a download. On failure it is not called; the error is logged and stored
// under the bundle name.
engine::Task LoadAssetBundle::LoadAB(std::string address, LoadABCallBack completion, std::string bundleName) {
  if (!AssetBundleManager::Instance()) co_return;
  if (auto cached = AssetBundleManager::Instance()->GetAssetBundleData(bundleName)) {
    // Each load of a cached bundle takes its own reference and so needs its own release.
    cached->Retain();
    if (completion) completion(cached, bundleName);
    co_return;
  }
  auto request = engine::AssetBundle::DownloadAsync(address, 0);
  co_await request;
  auto* manager = AssetBundleManager::Instance().Get();
  if (!manager) co_return;
  auto bundle = request->assetBundle();
  if (!bundle) {
    engine::Debug::LogError(fmt::format("LoadAssetBundle: {} failed: {}", address, request->error()));
    manager->SetError(bundleName, request->error());
    co_return;
  }
  // Two loads of one name can both miss the cache and both download. The first to finish registers
  // its record with a count of 1; the second arrives here and raises it to 2.
  if (auto cached = manager->GetAssetBundleData(bundleName)) {
    // Another load of the same name finished meanwhile: keep its record, close this copy.
    bundle->Unload(false);
    cached->Retain();
    if (completion) completion(cached, address);
    co_return;
  }
  auto record = manager->GetAssetBundle(bundleName);
  // Set before completion runs, so the callback finds the bundle in the record.
  record->m_AssetBundle = bundle;
  if (completion) completion(record, address);
}

// Loads just the one bundle under the name given, without consulting the manifest or loading
// dependencies, and returns without waiting for it.
void LoadAssetBundle::LoadScene(const std::string& sceneAddress, const std::string& sceneName,
                                const std::string& bundleName, const LoadABCallBack& completion) {
  (void)sceneName;
  if (!AssetBundleManager::Instance()) {
    engine::Debug::LogError("AssetBundleManager.Instance is null");
    return;
  }
  AssetBundleManager::Instance()->StartCoroutine(LoadAB(sceneAddress, completion, bundleName));
}
