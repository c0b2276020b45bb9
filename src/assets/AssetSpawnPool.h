// One kind of asset (models, windows, tables, images, ...): forms the asset path of a short name
// from the kind's folder and extension, loads it through the bundle manager, falls back to the
// kind's default asset, and queues the bundle's release when the feature is done with it.
#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <string>

#include "assets/HandlerParam.h"
#include "platform/engine/Object.h"
#include "platform/engine/Task.h"

class AssetSpawnPool {
 public:
  AssetSpawnPool(std::string spawnName, std::string assetPath, std::string assetExtension, bool isUsePool,
                 bool isAsynchLoad);

  const std::string& spawnName() const { return m_spawnName; }
  const std::string& AssetPath() const { return m_assetPath; }            // the folder
  const std::string& AssetExtension() const { return m_assetExtension; }  // may be empty
  bool IsUsePool() const { return m_isUsePool; }                          // no load consults it
  bool IsAsynchLoad() const { return m_isAsynchLoad; }                    // no load consults it

  // The load that features use. Synchronous: the callback has run, with the record's assetObj
  // set (absent when neither the asset nor the kind's default exists), when this returns. An
  // empty name logs "Load AssetName is null " and calls nothing. useType and isAsync change nothing.
  template <class T>
  requires std::derived_from<T, engine::Object>
  void LoadAsset(const std::string& assetName, const LoadCallBackHandler& callBack, std::any paramsArr = {},
                 bool useType = false, bool isAsync = true, bool loadAssets = true) {
    (void)useType;
    (void)isAsync;
    Load(assetName, callBack, std::move(paramsArr), loadAssets);
  }
  // The same load, also synchronous in spite of its name.
  template <class T>
  requires std::derived_from<T, engine::Object>
  void LoadAssetAsync(const std::string& assetName, const LoadCallBackHandler& callBack,
                      std::any paramsArr = {}, bool useType = false, bool loadAssets = true) {
    (void)useType;
    Load(assetName, callBack, std::move(paramsArr), loadAssets);
  }
  // The asset of a full relative path (no folder or extension added) as T; absent when missing
  // or of another type.
  template <class T>
  requires std::derived_from<T, engine::Object> engine::Ref<T> LoadObject(const std::string& name) {
    return LoadObjectUntyped(name).template As<T>();
  }
  // Queues the release of the asset's bundle (under the asset path, with delRes true).
  void UnLoadAssetBundle(const std::string& assetName);
  // The same release for the record of a load of this pool, under the path the load built (the
  // record's fullAssetName, which it gives up to the queued release: empty afterwards, with the
  // room of an earlier release's path for the next load's).
  void UnLoadLoadedBundle(HandlerParam& param);

  // Asynchronous scene load through the bundle manager; the callback comes with isSucess set.
  template <class T>
  void LoadScene(const std::string& assetName, const LoadCallBackHandler& callBack, std::any paramsArr = {},
                 bool useType = false, bool isAsync = true, bool loadAssets = true) {
    (void)useType;
    (void)isAsync;
    LoadSceneAsync(assetName, callBack, std::move(paramsArr), loadAssets);
  }
  // Scene load through the second bundle loader; the callback gets the opened bundle record.
  void LoadScene(const std::string& sceneName, const LoadCallBackHandler& callBack);
  // A task: loads the record's assetName from the bundle of its m_assetBundleData, stores it in
  // assetObj, waits one frame and calls back. Start it on a component.
  template <class T>
  static engine::Task LoadAsyncAssetFromAB(std::shared_ptr<HandlerParam> param, LoadCallBackHandler callBack,
                                           bool useType) {
    auto object = LoadFromRecord(*param);
    param->assetObj = useType ? engine::Ref<engine::Object>(object.template As<T>()) : object;
    co_await engine::WaitForNextFrame{};
    if (callBack) callBack(param);
  }

  // folder + name + extension.
  std::string FullPath(const std::string& assetName) const;
  // The same path written into path (its room kept), a string other than assetName.
  void BuildFullPath(const std::string& assetName, std::string& path) const;

 private:
  void Load(const std::string& assetName, const LoadCallBackHandler& callBack, std::any paramsArr,
            bool loadAssets);
  void LoadSceneAsync(const std::string& assetName, const LoadCallBackHandler& callBack, std::any paramsArr,
                      bool loadAssets);
  engine::Ref<engine::Object> LoadObjectUntyped(const std::string& name) const;
  static engine::Ref<engine::Object> LoadFromRecord(const HandlerParam& param);

  std::string m_spawnName;       // names the default asset: "<spawn name>_Default"
  std::string m_assetPath;       // folder, ending in "/" (or empty)
  std::string m_assetExtension;  // with its dot (or empty)
  bool m_isUsePool;
  bool m_isAsynchLoad;
};
