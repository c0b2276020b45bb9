// The table of open bundles with their reference counts: opens bundles together with their
// dependencies (from the main manifest) and closes a bundle when its count falls to zero.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/HandlerParam.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Task.h"

class BundleLoader;
class BundleLoaderSharedObject;

// Completion of an asynchronous open: (shared object, bundle name, opened bundle or absent,
// the caller's callback, the caller's record, loadAssets). Bound to BundleLoader::ResourceLoadCall.
using ResourceCallBackHander =
    std::function<void(const std::shared_ptr<BundleLoaderSharedObject>&, const std::string&,
                       const engine::Ref<engine::AssetBundle>&, const LoadCallBackHandler&,
                       const std::shared_ptr<HandlerParam>&, bool)>;

// One open (or opening) bundle.
class BundleLoaderSharedObject : public std::enable_shared_from_this<BundleLoaderSharedObject> {
 public:
  std::string mBundleName;                        // the normalised bundle name
  std::string assName;                            // name of the main asset inside the bundle
  std::int32_t mReferance = 0;                    // reference count
  engine::Ref<engine::AssetBundle> mAssetBundle;  // the open bundle, or absent
  engine::Ref<engine::Object> mMainObject;        // the main asset once loaded, or absent
  bool mIsLoad = false;                           // cleared with the rest; nothing sets it

  // Opens the bundle by the synchronous file lookup; with loadAssets also loads the main asset.
  bool Load(BundleLoader& loader, const std::string& bundleName, bool loadAssets);
  // The open task: persistent folder, then packaged folder, then the completion.
  static engine::Task LoadAsync(std::shared_ptr<BundleLoaderSharedObject> self, BundleLoader* loader,
                                std::string bundleName, ResourceCallBackHander completion,
                                LoadCallBackHandler callback, std::shared_ptr<HandlerParam> param,
                                bool loadAssets);
  // Counts one reference; with loadAssets loads the main asset if it is not loaded yet.
  engine::Ref<engine::Object> AssetObject(bool loadAssets);
  // Gives back one reference; at zero or below leaves the table and closes the bundle.
  void TryRelease(BundleLoader& loader, bool unloadFlag);
  // Closes the bundle (unloadFlag: destroying what was loaded from it).
  void Release(bool unloadFlag);
  void CleanUp();
};

class BundleLoader {
 public:
  BundleLoader();

  engine::Ref<engine::AssetBundleManifest> mBundleManifest;  // none until LoadManifest succeeds
  // Normalised bundle name -> its entry; every bundle open or being opened. Changed only through
  // the loader's functions, which count each change (the resolved names keep their entries for
  // the count they were found at).
  std::unordered_map<std::string, std::shared_ptr<BundleLoaderSharedObject>> mBundleLoaderSharedObjectDict;
  std::string mStringBuilder;  // a text builder of capacity 256 (no operation reads it)

  // Opens the manifest bundle, takes the dependency manifest from it and closes it again
  // keeping that object. Without it every later load fails.
  void LoadManifest(const std::string& manifestName);
  // Synchronous load of a bundle with its dependencies; the main asset when loadAsset.
  engine::Ref<engine::Object> LoadAssetBundle(const std::string& bundleName, bool loadAsset);
  bool LoadAssetBundle(const std::string& bundleName, bool loadAsset, engine::Ref<engine::Object>& result);
  // Asynchronous load of the bundle named by the record's fullAssetName (scene loads).
  void LoadAssetAsyncBundle(const std::string& bundleName, const LoadCallBackHandler& callback,
                            const std::shared_ptr<HandlerParam>& param, bool loadAssets, bool isScene);
  // Gives back one reference of the bundle and of each of its dependencies.
  void UnloadAssetBundle(const std::string& bundleName, bool unloadFlag);
  // Closes every open bundle at once, destroying what was loaded from them.
  void UnloadAllAssetBundle();
  // Drops the table entry only.
  void RemoveAssetBundle(const std::string& bundleName);
  // Adds the entry unless the name has one; the name's entry afterwards.
  BundleLoaderSharedObject* AddAssetBundle(const std::string& bundleName,
                                           std::shared_ptr<BundleLoaderSharedObject> shared);

  // ---- file access ----
  // Persistent folder first, then the packaged folder.
  engine::Ref<engine::AssetBundle> LoadBundleFromSDCard(const std::string& bundleName);
  // The packaged folder; a failure would start the fetch from wwwPath.
  engine::Ref<engine::AssetBundle> LoadBundleFromStreamingAssets(const std::string& bundleName);
  // The persistent path of the bundle (empty for a refused name).
  std::string LoadBundleAsyncFromSDCard(const std::string& bundleName);
  // Starts an asynchronous open in the packaged folder; none for a refused name.
  std::shared_ptr<engine::AssetBundleCreateRequest> LoadBundleAsyncFromStreamingAssets(
      const std::string& bundleName);
  // The fetch of a bundle missing from both folders.
  void LoadBundleFromWWW(const std::string& bundleName);

  // Completion of an asynchronous open: sets the record and calls the caller back.
  void ResourceLoadCall(const std::shared_ptr<BundleLoaderSharedObject>& shared,
                        const std::string& bundleName, const engine::Ref<engine::AssetBundle>& bundle,
                        const LoadCallBackHandler& callback, const std::shared_ptr<HandlerParam>& param,
                        bool loadAssets);

  // ".data" appended unless the name ends in it, then lower-cased.
  static std::string NormaliseName(const std::string& bundleName);
  // The text between the last "/" and the last "." of a bundle name.
  static std::string MainAssetName(const std::string& bundleName);

 private:
  void LoadDependenciesAsync(const std::string& bundleName);
  // Opens the bundle (normalised name) unless it is open, and counts one reference; entry is the
  // table's entry of the name, or null when it has none.
  engine::Ref<engine::Object> Acquire(BundleLoaderSharedObject* entry, const std::string& name,
                                      bool loadAsset);
  // Logs a dependency cycle reachable from the bundle, once per cycle for the loader's life.
  void ReportCycle(const std::string& name);

  // A bundle name as a caller spells it, resolved against the manifest: the table's name of the
  // bundle and those of the bundles it depends on, in the order they are counted.
  struct ResolvedName {
    std::string name;
    std::vector<std::string> dependencies;
    // The table's entry of each dependency, then of the name (null for a name without one),
    // each as found when the table had seen its `version` changes (0: not looked up yet); an
    // entry is found again only when it is next used after a change, so a load that opens its
    // dependencies one by one looks each up once.
    struct Found {
      BundleLoaderSharedObject* entry = nullptr;
      std::uint64_t version = 0;
    };
    std::vector<Found> entries;
  };
  // The resolved name of a load (normalised, the cycle reported the first time) or of a release
  // (lower-cased), kept by the caller's spelling for the manifest in place: every load of an
  // asset after its first forms no name and walks no dependencies. The name lives in the list;
  // a load or release holds it through a Walk, so that lists started again while walks run (by
  // a load or release made from inside one) are set aside until the outermost walk ends.
  ResolvedName& Resolve(const std::string& bundleName, bool forLoad);
  // A load's or release's walk of the bundles of a resolved name, counted while it runs.
  class Walk {
   public:
    explicit Walk(BundleLoader& loader) : m_loader(loader) { ++loader.m_walks; }
    ~Walk() {
      if (--m_loader.m_walks == 0) m_loader.m_setAside.clear();
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

   private:
    BundleLoader& m_loader;
  };
  // The entry of the resolved name's bundle `index` (its dependencies, then itself) in the table
  // as it is now: looked up only when the table changed since that entry's last look-up.
  BundleLoaderSharedObject* EntryOf(ResolvedName& resolved, std::size_t index);
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  using ResolvedNames = std::unordered_map<std::string, ResolvedName, NameHash, std::equal_to<>>;
  // The entries of one list asked for last, most recent first, compared by spelling before the
  // list is hashed: a city's head views and plates load and release one template each in turn,
  // between the loads of other kinds, and its buildings' models and level models come back
  // every few buildings (eight hold a few models, the head view's and two levels' names). A list's entries
  // stay where they are until the list starts again, which empties both of these; a copy or move of the
  // loader keeps none of them.
  class RecentNames {
   public:
    static constexpr std::size_t kNames = 8;
    RecentNames() = default;
    RecentNames(const RecentNames&) {}
    RecentNames& operator=(const RecentNames&) {
      Clear();
      return *this;
    }
    // The entry of the spelling if it is one of these, then put first; else null.
    ResolvedNames::value_type* Find(std::string_view spelling);
    // Puts the entry first (the last one drops out).
    void Add(ResolvedNames::value_type& entry);
    void Clear() { m_entries = {}; }

   private:
    std::array<ResolvedNames::value_type*, kNames> m_entries{};
  };
  static constexpr std::size_t kMostResolvedNames = 4096;  // past this both lists start again
  ResolvedNames m_loadNames;                               // by the spelling a load was asked with
  ResolvedNames m_releaseNames;                            // by the spelling a release was asked with
  RecentNames m_recentLoads;                               // of m_loadNames
  RecentNames m_recentReleases;                            // of m_releaseNames
  int m_resolvedFor = 0;                  // instance id of the manifest the lists were made for
  int m_walks = 0;                        // loads and releases walking a resolved name now
  std::vector<ResolvedNames> m_setAside;  // lists started again during those walks
  std::uint64_t m_tableVersion = 1;       // changes of the table of entries, counted from 1
  // Bundles on a cycle already reported (a damaged manifest).
  std::set<std::string> m_cyclesReported;
};
