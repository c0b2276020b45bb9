#include "assets/AssetSpawnPool.h"

#include "assets/AssetBundleManager.h"
#include "assets/BundleManager.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Debug.h"

AssetSpawnPool::AssetSpawnPool(std::string spawnName, std::string assetPath, std::string assetExtension,
                               bool isUsePool, bool isAsynchLoad)
    : m_spawnName(std::move(spawnName)),
      m_assetPath(std::move(assetPath)),
      m_assetExtension(std::move(assetExtension)),
      m_isUsePool(isUsePool),
      m_isAsynchLoad(isAsynchLoad) {}

std::string AssetSpawnPool::FullPath(const std::string& assetName) const {
  return m_assetPath + assetName + m_assetExtension;
}

void AssetSpawnPool::Load(const std::string& assetName, const LoadCallBackHandler& callBack,
                          std::any paramsArr, bool loadAssets) {
  if (assetName.empty()) {
    engine::Debug::LogWarning("Load AssetName is null " + assetName);
    return;
  }
  auto param = std::make_shared<HandlerParam>();
  param->assetName = assetName;
  param->paramObj = std::move(paramsArr);
  param->fullAssetName = FullPath(assetName);
  const std::string& path = param->fullAssetName;  // nothing changes the record before the callback
  auto* manager = BundleManager::Instance().Get();
  engine::Ref<engine::Object> object;
  if (manager) {
    object = manager->LoadObject(path, loadAssets);
    if (!object) object = manager->LoadObject(DefaultAssetPath(path, m_spawnName), true);
  }
  param->assetObj = object;
  if (callBack) callBack(param);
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
  manager->UnloadObject(FullPath(assetName), true);
}

void AssetSpawnPool::LoadSceneAsync(const std::string& assetName, const LoadCallBackHandler& callBack,
                                    std::any paramsArr, bool loadAssets) {
  if (assetName.empty()) {
    engine::Debug::LogWarning("Load AssetName is null " + assetName);
    return;
  }
  const std::string path = FullPath(assetName);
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
  const std::string abName =
      ResourcePathManager::ChangeExtension(bundleName, ResourcePathManager::abExtension);
  auto param = std::make_shared<HandlerParam>();
  param->assetName = sceneName;
  LoadAssetBundle::Instance().LoadScene(
      loadPath, sceneName, abName,
      [param, callBack](const std::shared_ptr<AssetBundleData>& data, const std::string&) {
        param->m_assetBundleData = data;
        if (callBack) callBack(param);
      });
}

engine::Ref<engine::Object> AssetSpawnPool::LoadFromRecord(const HandlerParam& param) {
  if (!param.m_assetBundleData || !param.m_assetBundleData->m_AssetBundle) return {};
  return param.m_assetBundleData->m_AssetBundle->LoadAsset(param.assetName);
}
