// An open bundle file: its assets are made into engine objects when first loaded and kept by the
// bundle until it is unloaded. Bundles open synchronously or on a worker thread.
//
//   auto bundle = engine::AssetBundle::LoadFromFile(path);
//   auto view = bundle->LoadAsset<engine::GameObject>("ViewLogin.prefab");  // the template
//   auto copy = engine::Object::Instantiate(view);                          // "ViewLogin(Clone)"
//   bundle->Unload(false);  // closes the file, keeps `view` alive
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/BundleFile.h"
#include "platform/engine/Object.h"

namespace engine {

class AssetBundle;

// An asynchronous open. The file is read and checked on a worker thread; the bundle object is
// made on the main thread when assetBundle() is first read after isDone().
class AssetBundleCreateRequest final : public AsyncOperation {
 public:
  explicit AssetBundleCreateRequest(std::string path) : m_path(std::move(path)) {}
  // Main thread: the opened bundle once done; absent before, or when the open failed.
  Ref<AssetBundle> assetBundle();
  const std::string& path() const { return m_path; }
  // Why the open failed, once done; empty when it did not.
  std::string error() const;

 private:
  friend class AssetBundle;
  std::string m_path;                // the file being opened
  mutable std::mutex m_mutex;        // guards m_file and m_error between the worker and the main thread
  std::optional<BundleFile> m_file;  // set by the worker when the file parsed
  std::string m_error;               // set by the worker when it did not
  bool m_taken = false;              // the bundle object was made (or the failure logged)
  Ref<AssetBundle> m_bundle;         // the bundle object, once made
};

class AssetBundle final : public Object {
  struct Key {
    explicit Key() = default;
  };

 public:
  AssetBundle(Key, std::string path, BundleFile file);
  ~AssetBundle() override;

  // Opens a bundle file; absent (with a logged warning) when it is missing, damaged or hostile.
  static Ref<AssetBundle> LoadFromFile(const std::string& path);
  // The same for a file the caller opened after checking its path (absent: none there).
  static Ref<AssetBundle> LoadFromFile(FileHandle file, std::string path);
  static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path);
  // The bundle download of an address: "file://" addresses and plain paths open asynchronously
  // (there is nothing to cache for local files, so `version` changes nothing); any other address
  // fails with an error.
  static std::shared_ptr<AssetBundleCreateRequest> DownloadAsync(const std::string& address,
                                                                 std::uint32_t version);
  // Opens a bundle held in memory (downloads); `path` names it in messages.
  static Ref<AssetBundle> LoadFromMemory(std::string bytes, const std::string& path = "memory");

  const std::string& path() const { return m_path; }
  bool Contains(std::string_view assetName) const { return m_file.Find(assetName) != nullptr; }
  std::vector<std::string> GetAllAssetNames() const;
  // Names of the scenes in the bundle (file names without extension).
  std::vector<std::string> GetAllScenePaths() const;

  // The asset of that name (ignoring case), made on first load and the same object afterwards;
  // absent when the bundle has no such asset or it does not build (logged). Scenes are not
  // assets: they load through SceneManager by name while their bundle is open.
  Ref<Object> LoadAsset(std::string_view assetName);
  // The same, typed: absent when the asset is of another type.
  template <class T>
  Ref<T> LoadAsset(std::string_view assetName) {
    return LoadAsset(assetName).As<T>();
  }
  std::vector<Ref<Object>> LoadAllAssets();

  // Closes the bundle. With unloadAllLoadedObjects the objects loaded from it are destroyed
  // (every handle to them is absent afterwards); without, they stay alive.
  void Unload(bool unloadAllLoadedObjects);
  static std::vector<Ref<AssetBundle>> GetAllLoadedAssetBundles();
  static void UnloadAllAssetBundles(bool unloadAllObjects);

 private:
  friend class AssetBundleCreateRequest;
  static Ref<AssetBundle> Open(std::string path, BundleFile file);
  Ref<Object> LoadEntry(const BundleEntry& entry);
  Ref<Object> Build(const BundleEntry& entry);

  std::string m_path;                                           // where it was opened from
  BundleFile m_file;                                            // the checked bytes
  std::unordered_map<std::string, ObjectPtr<Object>> m_loaded;  // lower-case name -> loaded object
  std::vector<std::string> m_scenes;                            // scene names registered by this bundle
  std::list<ObjectPtr<AssetBundle>>::iterator m_openAt;         // its place among the open bundles
  bool m_open = false;                                          // m_openAt is valid
};

}  // namespace engine
