// The second, address-based bundle loader: LoadAssetBundle fetches bundles from the folder
// "AssetBundle" (persistent folder first, then the packaged folder) through the engine's bundle
// download, and AssetBundleManager keeps the opened bundles as pooled AssetBundleData records
// with reference counts, dependency and error tables and an optional delayed release.
// ResourcePathManager forms the addresses.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/HandlerParam.h"
#include "core/SList.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Component.h"
#include "platform/engine/Task.h"

// ============================================================================================
// [SECTION] AssetBundleData
// ============================================================================================

// One opened bundle; pooled (records are reused, the taker initialises them).
class AssetBundleData {
 public:
  engine::Ref<engine::AssetBundle> m_AssetBundle;  // the bundle, or absent
  std::string m_AssetBundleName;                   // the cache key
  std::int32_t m_ReferenceCount = 0;
  float m_cacheTime = 20.0f;  // seconds left once unused, in delayed mode
  static bool& delayMode();   // false at first; nothing sets it

  int ReferenceCount() const { return m_ReferenceCount; }
  // Resets the record as it is taken from the pool.
  void Init();
  void Retain() { ++m_ReferenceCount; }
  // One reference less; without delayed release, below 1 closes the bundle (ReleaseAB).
  void Release();
  // Closes the bundle keeping what was loaded from it, returns the record to the pool.
  void ReleaseAB();
  // The delayed release of an unused record: the same as ReleaseAB.
  void OnReleaseRes();
  // Delayed mode: counts down the cache time of an unused record; at 0 it is released.
  void OnFrame(float time);
};

// ============================================================================================
// [SECTION] AssetBundleManager
// ============================================================================================

class AssetBundleManager final : public engine::Behaviour {
 public:
  using Record = std::shared_ptr<AssetBundleData>;

  AssetBundleManager();
  ~AssetBundleManager() override;

  using LoadBundleCall = std::function<void(const std::string&, const LoadCallBackHandler&,
                                            const std::shared_ptr<HandlerParam>&, const std::string&, bool)>;
  using LoadObjectCall = std::function<engine::Ref<engine::Object>(const std::string&)>;

  // The current context's state: the first created instance (absent once destroyed), the time
  // gathered for the delayed release, and callback slots that nothing sets or calls.
  static engine::Ref<AssetBundleManager>& Instance();
  static float& m_InvaternalTime();
  static LoadBundleCall& AsyncLoadBundleCall();
  static LoadBundleCall& SyncLoadBundleCall();
  static LoadObjectCall& LoadBundleObjectCall();
  static constexpr const char* defaultName = "AssetBundleManager";

  // Takes a record from the pool, resets it, names it, counts 1 and caches it.
  Record GetAssetBundle(const std::string& name);
  // The cached record of a name, or none.
  Record GetAssetBundleData(const std::string& name) const;
  bool InCache(const std::string& name) const { return assetBundleDataCache.count(name) != 0; }
  // Dependency lists and first errors per name: the first value set for a name stays.
  std::vector<std::string> GetDepends(const std::string& name) const;
  void SetDepends(const std::string& name, const std::vector<std::string>& depends);
  std::string GetError(const std::string& name) const;
  void SetError(const std::string& name, const std::string& error);
  // Releases the record of the name, then that of each dependency.
  void UnloadAssetBundle(const std::string& name);
  // Returns the record to the pool and drops it from the cache.
  void FreeAssetBundle(const std::string& name);

  const std::map<std::string, SSList::Element<Record>*>& AssetBundleDataCache() const {
    return assetBundleDataCache;
  }
  const std::map<std::string, std::vector<std::string>>& DependCache() const { return dependCache; }
  const std::map<std::string, std::string>& ErrorCache() const { return errorCache; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  SSList::SList<Record> m_assertBundlePool;  // records taken from and returned here
  std::map<std::string, SSList::Element<Record>*> assetBundleDataCache;  // bundle name -> its pooled record
  std::map<std::string, std::vector<std::string>> dependCache;           // bundle name -> dependency names
  std::map<std::string, std::string> errorCache;                         // bundle name -> first load error
};

// ============================================================================================
// [SECTION] ResourcePathManager
// ============================================================================================

class ResourcePathManager {
 public:
  // The current context's instance.
  static ResourcePathManager& Instance();
  static inline const std::string abExtension = ".data";  // the platform's bundle file extension

  // "file://" + the persistent folder + "/".
  std::string GetPersistentDataPath() const;
  // "{0}/{1}" of the persistent address and the path when the file exists below the persistent
  // folder, else GetStreamingAssetsPath of the path. Empty (logged) for a refused path.
  std::string CheckFilePath(const std::string& persistentAddress, const std::string& relativePath) const;
  // The packaged folder + "/" + the path.
  std::string GetStreamingAssetsPath(const std::string& relativePath) const;
  // CheckFilePath of "AssetBundle/" + the name with its extension changed to abExtension.
  std::string GetLoadPath(const std::string& bundleName) const;
  // The name with its last extension replaced (or the extension added).
  static std::string ChangeExtension(const std::string& name, const std::string& extension);
};

// ============================================================================================
// [SECTION] LoadAssetBundle
// ============================================================================================

class LoadAssetBundle {
 public:
  using LoadABCallBack = std::function<void(const std::shared_ptr<AssetBundleData>&, const std::string&)>;

  // The current context's instance.
  static LoadAssetBundle& Instance();

  engine::Ref<engine::AssetBundleManifest> bundleManifest;  // this loader's manifest; none until loaded

  // Tasks: run them on AssetBundleManager::Instance (StartCoroutine).
  engine::Task LoadManifest();
  engine::Task LoadAsset(std::string assetAddress, LoadABCallBack completion, std::string bundleName);
  engine::Task LoadAB(std::string address, LoadABCallBack completion, std::string bundleName);
  // Starts LoadAB of the scene address on AssetBundleManager::Instance(); dependencies are not loaded.
  void LoadScene(const std::string& sceneAddress, const std::string& sceneName, const std::string& bundleName,
                 const LoadABCallBack& completion);
};
