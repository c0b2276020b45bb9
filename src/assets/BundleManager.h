// The one scene component through which the client loads an asset from its bundle and hands the
// bundle back. Releases are queued and worked off a little in every frame.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>

#include "assets/HandlerParam.h"
#include "platform/engine/AssetBundle.h"  // what the users of the loads receive
#include "platform/engine/Component.h"

class BundleLoader;

// One queued release.
class ObjectPair {
 public:
  std::string mResName;                 // the name under which the bundle is to be released
  engine::Ref<engine::Object> mObject;  // an object to destroy with it, or absent
  bool mDelRes = false;                 // destroy the object and what was loaded from the bundle
  float mTime = 0.0f;                   // starts at 0
};

class BundleManager final : public engine::Behaviour {
 public:
  BundleManager();
  ~BundleManager() override;

  // The first created instance in the current context; absent once it is destroyed.
  static engine::Ref<BundleManager>& Instance();

  std::unique_ptr<BundleLoader> mAssetLoader;  // made with the component
  std::list<ObjectPair> mReleaseLinkedList;    // waiting releases, oldest first
  std::string wwwPath;                         // base address of the bundle fetch; nothing sets it

  // Synchronous load of a bundle's main asset (and its dependencies); absent when missing.
  engine::Ref<engine::Object> LoadObject(const std::string& bundleName, bool loadAssets = true);
  // LoadObject of the path, else of the kind's default asset; calls back before returning.
  void LoadAsset(const std::string& assetPath, const LoadCallBackHandler& callback,
                 const std::shared_ptr<HandlerParam>& param, const std::string& spawnName, bool loadAssets);
  // Asynchronous load of the bundle named by the record's fullAssetName.
  void LoadObjectAsync(const std::string& bundleName, const LoadCallBackHandler& callback,
                       const std::shared_ptr<HandlerParam>& param, bool loadAssets, bool isScene);
  void LoadAsyncAsset(const std::string& assetPath, const LoadCallBackHandler& callback,
                      const std::shared_ptr<HandlerParam>& param, const std::string& spawnName,
                      bool loadAssets);
  // Queue a release (with an object to destroy, or without); nothing else happens now. The
  // overload taking the name's string leaves it empty, with the room of an earlier entry's name.
  void UnloadObject(const std::string& bundleName, const engine::Ref<engine::Object>& object, bool delRes);
  void UnloadObject(const std::string& bundleName, bool delRes);
  void UnloadObject(std::string&& bundleName, bool delRes);
  // Closes every open bundle at once.
  void UnloadAllBundle();
  // The release step: queued releases, oldest first, until one took more than 15 ms.
  void _UnloadUpdate();

  // The real-time source the release step measures with (seconds); tests replace it.
  void SetRealtimeSource(std::function<double()> source) { m_realtime = std::move(source); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The next entry at the back of the queue, with delRes, no time waited and no object: a
  // worked-off entry's node (its object let go as it was worked off, its name's room kept) or a
  // new one; the caller sets the name and any object.
  ObjectPair& QueueEntry(bool delRes);

  std::function<double()> m_realtime;  // real seconds, read before and after each release
  // Nodes of worked-off releases, for the next ones: queueing then allocates neither a node nor,
  // for a name that fits the room an earlier one left, the name. At most kSpareReleases.
  static constexpr std::size_t kSpareReleases = 256;
  std::list<ObjectPair> m_spareReleases;
  std::list<ObjectPair> m_releasing;  // the entry whose release runs (out of the queue, not yet spare)
};

// The default asset path of a kind: every occurrence of the path's file name without extension
// replaced by the spawn name followed by "_Default" ("Image/flag_99.png" -> "Image/Image_Default.png").
std::string DefaultAssetPath(const std::string& assetPath, const std::string& spawnName);
