/*
 * Turns short asset names into paths, gets the objects from BundleManager and hands them to
 * callbacks inside a HandlerParam. A plain load runs start to end in one call: take a record,
 * build the path, try the asset, then the kind's default, call back, recycle the record. Releases
 * go by the same path, rebuilt from the name or taken out of the record. Scenes load either
 * through BundleManager's asynchronous call or through LoadAssetBundle, which delivers an opened
 * bundle instead of an object.
 */
#include "assets/AssetSpawnPool.h"

#include <array>

#include "assets/AssetBundleManager.h"
#include "assets/BundleManager.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Debug.h"

namespace {

// Records of this thread's loads whose callbacks kept no handle on them, emptied, for the next
// loads (a few, for the loads made inside a load's callback): a load then takes no new record
// and, when the path fits the room an earlier one left, builds the path without allocating. A
// record a callback kept is let go as before.
constexpr std::size_t kSpareRecords = 4;
// Slots below count hold records and the rest are empty. Each thread has its own set, so no lock
// is needed.
struct SpareRecords {
  std::array<std::shared_ptr<HandlerParam>, kSpareRecords> records;
  std::size_t count = 0;
};
thread_local SpareRecords t_spare;

std::shared_ptr<HandlerParam> TakeRecord() {
  // The count drops before it indexes: with 2 spares, slot 1 is taken and count becomes 1. Moving
  // out leaves the slot empty, so the taker holds the only handle.
  if (t_spare.count > 0) return std::move(t_spare.records[--t_spare.count]);
  return std::make_shared<HandlerParam>();
}

void GiveBack(std::shared_ptr<HandlerParam>&& record) {
  // A use count above 1 means a callback stored the handle, so the record must not be wiped or
  // reused. On this early return the caller's handle is left as it was.
  if (t_spare.count == kSpareRecords || record.use_count() != 1) return;
  HandlerParam& kept = *record;
  kept.isSucess = false;
  kept.assetName.clear();
  // A spare can sit idle for long, so its handles are dropped here; otherwise it would hold on to
  // the last load's parameters and object.
  kept.paramObj.reset();
  kept.m_assetBundleData.reset();
  kept.assetObj.Reset();
  kept.count = 0;
  kept.fullAssetName.clear();
  t_spare.records[t_spare.count++] = std::move(record);
}

}  // namespace

AssetSpawnPool::AssetSpawnPool(std::string spawnName, std::string assetPath, std::string assetExtension,
                               bool isUsePool, bool isAsynchLoad)
    : m_spawnName(std::move(spawnName)),
      m_assetPath(std::move(assetPath)),
      m_assetExtension(std::move(assetExtension)),
      m_isUsePool(isUsePool),
      m_isAsynchLoad(isAsynchLoad) {}

std::string AssetSpawnPool::FullPath(const std::string& assetName) const {
  std::string path;
  BuildFullPath(assetName, path);
  return path;
}

// The path takes its whole length at once and its three parts are copied into place: three
// appends would each check the room and call out to copy again.
void AssetSpawnPool::BuildFullPath(const std::string& assetName, std::string& path) const {
  using Chars = std::string::traits_type;
  const std::size_t folder = m_assetPath.size();
  const std::size_t name = assetName.size();
  // Sizing comes before data(), since a resize may move the buffer. With "Image/", "icon" and
  // ".png" the size is 14, the name starts at 6 and the extension at 10.
  path.resize(folder + name + m_assetExtension.size());
  char* out = path.data();
  Chars::copy(out, m_assetPath.data(), folder);
  Chars::copy(out + folder, assetName.data(), name);
  Chars::copy(out + folder + name, m_assetExtension.data(), m_assetExtension.size());
}

void AssetSpawnPool::Load(const std::string& assetName, const LoadCallBackHandler& callBack,
                          std::any paramsArr, bool loadAssets) {
  if (assetName.empty()) {
    engine::Debug::LogWarning("Load AssetName is null " + assetName);
    return;
  }
  // The record leaves the spares for the whole call, so a load made inside the callback gets a
  // different one.
  auto param = TakeRecord();
  param->assetName = assetName;
  param->paramObj = std::move(paramsArr);
  BuildFullPath(assetName, param->fullAssetName);
  const std::string& path = param->fullAssetName;  // nothing changes the record before the callback
  auto* manager = BundleManager::Instance().Get();
  engine::Ref<engine::Object> object;
  if (manager) {
    object = manager->LoadObject(path, loadAssets);
    // The default is loaded with true whatever loadAssets says. Without a manager both tries are
    // skipped, yet the callback still runs, with no object.
    if (!object) object = manager->LoadObject(DefaultAssetPath(path, m_spawnName), true);
  }
  param->assetObj = std::move(object);
  if (callBack) callBack(param);
  GiveBack(std::move(param));
}

engine::Ref<engine::Object> AssetSpawnPool::LoadObjectUntyped(const std::string& name) const {
  auto* manager = BundleManager::Instance().Get();
  return manager ? manager->LoadObject(name, true) : engine::Ref<engine::Object>();
}

void AssetSpawnPool::UnLoadAssetBundle(const std::string& assetName) {
  auto* manager = BundleManager::Instance().Get();
  if (!manager) {
    engine::Debug::LogError("BundleManager.Instance is null");
    return;
  }
  // The name must be the one given to the load, so that the rebuilt path matches.
  manager->UnloadObject(FullPath(assetName), true);
}

void AssetSpawnPool::UnLoadLoadedBundle(HandlerParam& param) {
  auto* manager = BundleManager::Instance().Get();
  if (!manager) {
    engine::Debug::LogError("BundleManager.Instance is null");
    return;
  }
  // The path is moved out, so read fullAssetName before this call; without a manager it stays in
  // the record.
  manager->UnloadObject(std::move(param.fullAssetName), true);
}

void AssetSpawnPool::LoadSceneAsync(const std::string& assetName, const LoadCallBackHandler& callBack,
                                    std::any paramsArr, bool loadAssets) {
  if (assetName.empty()) {
    engine::Debug::LogWarning("Load AssetName is null " + assetName);
    return;
  }
  const std::string path = FullPath(assetName);
  // This record is shared with the asynchronous load, so it is a new one and does not go back to
  // the spares.
  auto param = std::make_shared<HandlerParam>();
  param->assetName = assetName;
  param->paramObj = std::move(paramsArr);
  param->fullAssetName = path;
  auto* manager = BundleManager::Instance().Get();
  if (!manager) {
    engine::Debug::LogError("BundleManager.Instance is null");
    return;
  }
  manager->LoadObjectAsync(path, callBack, param, loadAssets, true);
}

void AssetSpawnPool::LoadScene(const std::string& sceneName, const LoadCallBackHandler& callBack) {
  const std::string bundleName = m_assetPath + sceneName;
  auto& paths = ResourcePathManager::Instance();
  const std::string loadPath = paths.GetLoadPath(bundleName);
  // The pool's own extension plays no part here: in a pool with folder "Scenes/", "City" becomes
  // "Scenes/City.data". A dot in the scene name would count as an extension and be replaced.
  const std::string abName =
      ResourcePathManager::ChangeExtension(bundleName, ResourcePathManager::abExtension);
  auto param = std::make_shared<HandlerParam>();
  param->assetName = sceneName;
  LoadAssetBundle::Instance().LoadScene(
      loadPath, sceneName, abName,
      [param, callBack](const std::shared_ptr<AssetBundleData>& data, const std::string&) {
        // The data may be absent, so the callback has to check it before use.
        param->m_assetBundleData = data;
        if (callBack) callBack(param);
      });
}

engine::Ref<engine::Object> AssetSpawnPool::LoadFromRecord(const HandlerParam& param) {
  if (!param.m_assetBundleData || !param.m_assetBundleData->m_AssetBundle) return {};
  // The lookup inside the bundle uses the short assetName, not the full path. An absent bundle
  // yields an empty reference, which LoadAsyncAssetFromAB still passes on to its callback.
  return param.m_assetBundleData->m_AssetBundle->LoadAsset(param.assetName);
}
