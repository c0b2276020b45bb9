/*
 * Opens asset bundles together with their dependencies, keeps one table entry per normalised name
 * and closes a bundle when its references are given back. A synchronous load resolves the name
 * against the manifest, then opens or reuses each dependency and finally the bundle itself,
 * counting one reference on each; a release walks the same list downwards in count. Asynchronous
 * loads put an entry in the table first and let a coroutine fill it in. The manifest has to be
 * loaded before either kind. Resolved names cache raw pointers into the table, so each table
 * change has to raise the version number they are checked against.
 */
#include "assets/BundleLoader.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <filesystem>

#include "assets/BundleConfig.h"
#include "assets/BundleManager.h"
#include "platform/engine/BundleFile.h"
#include "platform/engine/Debug.h"

namespace {

// The error_code overload does not throw: a path that is missing or cannot be looked at simply
// counts as no file.
bool IsFile(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

// ============================================================================================
// [SECTION] BundleLoaderSharedObject
// ============================================================================================

bool BundleLoaderSharedObject::Load(BundleLoader& loader, const std::string& bundleName, bool loadAssets) {
  mBundleName = bundleName;
  // The count stays untouched here. Acquire puts the object in the table only after this succeeds
  // and then counts through AssetObject, so a failed open leaves no entry behind.
  mAssetBundle = loader.LoadBundleFromSDCard(bundleName);
  if (!mAssetBundle) return false;
  assName = BundleLoader::MainAssetName(bundleName);
  if (loadAssets) mMainObject = mAssetBundle->LoadAsset(assName);
  return true;
}

// Arguments are taken by value because the coroutine runs on after the caller's own are gone. self
// keeps the object alive across each co_await even if its table entry is removed meanwhile; loader
// is a plain pointer and has to outlive the task.
engine::Task BundleLoaderSharedObject::LoadAsync(std::shared_ptr<BundleLoaderSharedObject> self,
                                                 BundleLoader* loader, std::string bundleName,
                                                 ResourceCallBackHander completion,
                                                 LoadCallBackHandler callback,
                                                 std::shared_ptr<HandlerParam> param, bool loadAssets) {
  self->mBundleName = bundleName;
  engine::Ref<engine::AssetBundle> bundle;
  const std::string local = loader->LoadBundleAsyncFromSDCard(bundleName);
  // An empty path means the name was refused. Without a file in the persistent folder no request
  // is started there and the packaged folder is next.
  if (!local.empty() && IsFile(local)) {
    auto request = engine::AssetBundle::LoadFromFileAsync(local);
    co_await request;
    bundle = request->assetBundle();
  }
  // Reached with no bundle both when the persistent copy is absent and when it failed to open, so
  // a damaged download falls back to the packaged copy.
  if (!bundle) {
    if (auto request = loader->LoadBundleAsyncFromStreamingAssets(bundleName)) {
      co_await request;
      bundle = request->assetBundle();
    }
    if (!bundle) {
      // An entry without a bundle reads as still opening. Left in the table after a failure, it
      // would make later requests for this name wait for nothing; removed, it lets the next
      // request try again.
      loader->RemoveAssetBundle(bundleName);
      loader->LoadBundleFromWWW(bundleName);
    }
  }
  // Until this assignment the null mAssetBundle marks the entry as opening, which is what
  // LoadAssetAsyncBundle tests.
  self->mAssetBundle = bundle;
  self->assName = BundleLoader::MainAssetName(bundleName);
  if (loadAssets && callback && bundle) self->mMainObject = bundle->LoadAsset(self->assName);
  // Runs with an absent bundle too, so that the caller hears of a failure.
  if (completion) completion(self, bundleName, bundle, callback, param, loadAssets);
}

// Counts the request, not its success: the reference is taken even when no main asset comes back,
// and has to be given back all the same. An asset still absent is asked for again on the next call
// with loadAssets.
engine::Ref<engine::Object> BundleLoaderSharedObject::AssetObject(bool loadAssets) {
  ++mReferance;
  if (loadAssets && !mMainObject && mAssetBundle) mMainObject = mAssetBundle->LoadAsset(assName);
  return mMainObject;
}

// With a count of 2 the first release leaves 1 and returns; the second reaches 0 and closes the
// bundle. An entry that was never counted goes to -1 and closes as well.
void BundleLoaderSharedObject::TryRelease(BundleLoader& loader, bool unloadFlag) {
  --mReferance;
  if (mReferance > 0) return;
  auto keep = shared_from_this();  // the table may hold the last owner
  // Has to come before CleanUp, which clears the name used as the key. The name is passed by
  // reference from this very object, so keep also protects it while the entry is erased.
  loader.RemoveAssetBundle(mBundleName);
  Release(unloadFlag);
  CleanUp();
}

void BundleLoaderSharedObject::Release(bool unloadFlag) {
  if (mAssetBundle) mAssetBundle->Unload(unloadFlag);
}

// Run after Release: once the bundle reference is dropped here, Release has nothing left to
// unload.
void BundleLoaderSharedObject::CleanUp() {
  mBundleName.clear();
  assName.clear();
  mReferance = 0;
  mAssetBundle.Reset();
  mMainObject.Reset();
  mIsLoad = false;
}

// ============================================================================================
// [SECTION] BundleLoader: names and files
// ============================================================================================

BundleLoader::BundleLoader() {
  mStringBuilder.reserve(BundleConfig::stringBuildCapacity);
}

// "UI/Main" becomes "ui/main.data" and "UI/Main.DATA" becomes "ui/main.data". Only a dot after the
// last slash starts an extension, so "a.b/c" becomes "a.b/c.data"; another extension is kept,
// "x.png" giving "x.png.data".
std::string BundleLoader::NormaliseName(const std::string& bundleName) {
  std::string name = bundleName;
  const auto dot = name.find_last_of('.');
  const auto slash = name.find_last_of('/');
  const bool hasData = dot != std::string::npos && (slash == std::string::npos || dot > slash) &&
                       engine::EqualsIgnoreCase(std::string_view(name).substr(dot), ".data");
  if (!hasData) name += ".data";
  return engine::AsciiLower(name);
}

// For "ui/main.data" start is 3 and dot is 7, giving "main". In "a.b/c" the dot lies before start,
// so the whole last part "c" is returned.
std::string BundleLoader::MainAssetName(const std::string& bundleName) {
  const auto slash = bundleName.find_last_of('/');
  const auto start = slash == std::string::npos ? 0 : slash + 1;
  const auto dot = bundleName.find_last_of('.');
  if (dot == std::string::npos || dot < start) return bundleName.substr(start);
  return bundleName.substr(start, dot - start);
}

engine::Ref<engine::AssetBundle> BundleLoader::LoadBundleFromSDCard(const std::string& bundleName) {
  // Checked up front so that a refused name ends here with one warning; otherwise both folder
  // lookups would refuse and log it in turn.
  if (!BundleConfig::IsSafeBundleName(bundleName)) return {};
  auto local = BundleConfig::OpenBundle(BundleConfig::localPathRoot(), bundleName);
  if (local && local->present) {
    // A damaged copy in the persistent folder does not hide the packaged one.
    if (auto bundle = engine::AssetBundle::LoadFromFile(std::move(local->file), std::move(local->path)))
      return bundle;
  }
  return LoadBundleFromStreamingAssets(bundleName);
}

engine::Ref<engine::AssetBundle> BundleLoader::LoadBundleFromStreamingAssets(const std::string& bundleName) {
  auto packaged = BundleConfig::OpenBundle(BundleConfig::appOutputPath(), bundleName);
  if (!packaged) return {};
  if (auto bundle = engine::AssetBundle::LoadFromFile(std::move(packaged->file), std::move(packaged->path)))
    return bundle;
  LoadBundleFromWWW(bundleName);
  return {};
}

std::string BundleLoader::LoadBundleAsyncFromSDCard(const std::string& bundleName) {
  auto local = BundleConfig::BundlePath(BundleConfig::localPathRoot(), bundleName);
  return local ? local->string() : std::string();
}

std::shared_ptr<engine::AssetBundleCreateRequest> BundleLoader::LoadBundleAsyncFromStreamingAssets(
    const std::string& bundleName) {
  // Only the name and its links are checked; a path comes back even when no such file exists, and
  // the request then has to find that out.
  auto packaged = BundleConfig::BundlePath(BundleConfig::appOutputPath(), bundleName);
  if (!packaged) return nullptr;
  return engine::AssetBundle::LoadFromFileAsync(packaged->string());
}

void BundleLoader::LoadBundleFromWWW(const std::string& bundleName) {
  // The fetch needs a base address; nothing in the client sets one, so there is nothing to fetch.
  auto* manager = BundleManager::Instance().Get();
  if (!manager || manager->wwwPath.empty()) return;
  engine::Debug::LogWarning(
      fmt::format("Bundle \"{}\" is in neither bundle folder; fetching from {} is not available", bundleName,
                  manager->wwwPath));
}

// ============================================================================================
// [SECTION] BundleLoader: loading
// ============================================================================================

void BundleLoader::LoadManifest(const std::string& manifestName) {
  // Opened directly, not through the table: the manifest bundle gets no entry and no count, and
  // its name is used exactly as given. If it cannot be opened, a manifest loaded earlier stays in
  // place.
  auto bundle = LoadBundleFromSDCard(manifestName);
  if (!bundle) {
    engine::Debug::LogError(fmt::format("Bundle manifest \"{}\" cannot be opened", manifestName));
    return;
  }
  mBundleManifest = bundle->LoadAsset<engine::AssetBundleManifest>("AssetBundleManifest");
  bundle->Unload(false);
}

// Needs a manifest, and a Walk already begun by the caller: the returned reference points into one
// of the lists, and the Walk keeps that list alive if a nested load starts the lists again.
BundleLoader::ResolvedName& BundleLoader::Resolve(const std::string& bundleName, bool forLoad) {
  const int manifest = mBundleManifest->GetInstanceID();
  // The limit is on both lists together: at 4096 names they are kept, and the first call that
  // finds 4097 starts both again.
  if (manifest != m_resolvedFor || m_loadNames.size() + m_releaseNames.size() > kMostResolvedNames) {
    if (m_walks > 0) {  // a walk still reads a name of these lists
      // Moving an unordered_map hands over its nodes, so references into it stay valid. The
      // moved-from maps are in an unspecified state, hence the clear calls below.
      m_setAside.push_back(std::move(m_loadNames));
      m_setAside.push_back(std::move(m_releaseNames));
    }
    m_loadNames.clear();
    m_releaseNames.clear();
    // These hold pointers into the lists just emptied or set aside and have to be cleared with
    // them.
    m_recentLoads.Clear();
    m_recentReleases.Clear();
    m_resolvedFor = manifest;
  }
  RecentNames& recent = forLoad ? m_recentLoads : m_recentReleases;
  if (auto* entry = recent.Find(bundleName)) return entry->second;
  auto& names = forLoad ? m_loadNames : m_releaseNames;
  if (auto found = names.find(bundleName); found != names.end()) {
    recent.Add(*found);
    return found->second;
  }
  ResolvedName resolved;
  // A load adds a missing ".data", a release does not, so a release has to be asked with the
  // extension to reach the entry: "UI/Main.data" gives "ui/main.data" both ways.
  resolved.name = forLoad ? NormaliseName(bundleName) : engine::AsciiLower(bundleName);
  if (forLoad) ReportCycle(resolved.name);
  resolved.dependencies = mBundleManifest->GetAllDependencies(resolved.name);
  for (auto& dependency : resolved.dependencies)
    dependency = forLoad ? NormaliseName(dependency) : engine::AsciiLower(dependency);
  // With two dependencies there are three slots, index 2 being the bundle itself.
  resolved.entries.resize(resolved.dependencies.size() + 1);  // none looked up (the table counts from 1)
  // Adding to an unordered_map may rehash it but does not move its elements, so references held by
  // outer walks and the recent pointers survive.
  auto& entry = *names.emplace(bundleName, std::move(resolved)).first;
  recent.Add(entry);
  return entry.second;
}

// Slots fill from the front, so the first null ends the search. Finding C in A, B, C shifts the
// two before it and leaves C, A, B.
BundleLoader::ResolvedNames::value_type* BundleLoader::RecentNames::Find(std::string_view spelling) {
  for (std::size_t i = 0; i < kNames && m_entries[i] != nullptr; ++i) {
    if (m_entries[i]->first != spelling) continue;
    auto* entry = m_entries[i];
    for (std::size_t j = i; j > 0; --j) m_entries[j] = m_entries[j - 1];
    m_entries[0] = entry;
    return entry;
  }
  return nullptr;
}

// Called only after Find missed, which keeps an entry from standing here twice. The one pushed out
// remains in its list and is found there by hash.
void BundleLoader::RecentNames::Add(ResolvedNames::value_type& entry) {
  for (std::size_t j = kNames - 1; j > 0; --j) m_entries[j] = m_entries[j - 1];
  m_entries[0] = &entry;
}

BundleLoaderSharedObject* BundleLoader::EntryOf(ResolvedName& resolved, std::size_t index) {
  ResolvedName::Found& found = resolved.entries[index];
  // A null result is remembered too, so a name without an entry is not searched again until the
  // table changes. The cached pointer does not own its object and may be used only while the
  // versions match.
  if (found.version != m_tableVersion) {
    const std::string& name =
        index < resolved.dependencies.size() ? resolved.dependencies[index] : resolved.name;
    const auto at = mBundleLoaderSharedObjectDict.find(name);
    found.entry = at == mBundleLoaderSharedObjectDict.end() ? nullptr : at->second.get();
    found.version = m_tableVersion;
  }
  return found.entry;
}

engine::Ref<engine::Object> BundleLoader::LoadAssetBundle(const std::string& bundleName, bool loadAsset) {
  if (!mBundleManifest || bundleName.empty()) return {};
  // Begun before Resolve, so that lists replaced during this load, even by Resolve itself, live
  // until it ends.
  const Walk walk(*this);
  ResolvedName& resolved = Resolve(bundleName, true);
  // Dependencies first: each bundle of the closure is opened and counted once per load. Each
  // entry is taken after the bundle before it, whose opening may have changed the table.
  const std::size_t count = resolved.dependencies.size();
  // The results are ignored: a dependency that cannot be opened gets no entry and no reference,
  // and the load goes on.
  for (std::size_t i = 0; i < count; ++i) Acquire(EntryOf(resolved, i), resolved.dependencies[i], false);
  return Acquire(EntryOf(resolved, count), resolved.name, loadAsset);
}

engine::Ref<engine::Object> BundleLoader::Acquire(BundleLoaderSharedObject* entry, const std::string& name,
                                                  bool loadAsset) {
  if (entry == nullptr) {
    auto shared = std::make_shared<BundleLoaderSharedObject>();
    if (!shared->Load(*this, name, loadAsset)) return {};
    // If the name gained an entry while the bundle was opening, that one is returned and counted
    // instead of the new object.
    entry = AddAssetBundle(name, std::move(shared));
  }
  return entry->AssetObject(loadAsset);
}

void BundleLoader::ReportCycle(const std::string& name) {
  const auto cycle = mBundleManifest->FindCycle(name);
  if (cycle.empty() || m_cyclesReported.count(cycle.front())) return;
  // Every member is recorded, so the same cycle met later from another of its bundles is not
  // logged again.
  m_cyclesReported.insert(cycle.begin(), cycle.end());
  engine::Debug::LogWarning(fmt::format("Bundle dependency cycle: {}", fmt::join(cycle, " -> ")));
}

// False means no main asset came back, not that nothing was opened: a first load with loadAsset
// false opens and counts the bundle yet returns false.
bool BundleLoader::LoadAssetBundle(const std::string& bundleName, bool loadAsset,
                                   engine::Ref<engine::Object>& result) {
  result = LoadAssetBundle(bundleName, loadAsset);
  return static_cast<bool>(result);
}

void BundleLoader::LoadDependenciesAsync(const std::string& bundleName) {
  ReportCycle(bundleName);
  for (const auto& dependency : mBundleManifest->GetAllDependencies(bundleName)) {
    // Entries still opening count as present, so a dependency shared by several requests is opened
    // by one task.
    if (dependency.empty() || mBundleLoaderSharedObjectDict.count(dependency)) continue;
    auto shared = std::make_shared<BundleLoaderSharedObject>();
    // In the table before the task starts, so that requests made while it is suspended find it.
    // With no completion or callback, the task only fills in the object.
    AddAssetBundle(dependency, shared);
    if (auto* manager = BundleManager::Instance().Get())
      manager->StartCoroutine(
          BundleLoaderSharedObject::LoadAsync(shared, this, dependency, nullptr, nullptr, nullptr, false));
  }
}

void BundleLoader::LoadAssetAsyncBundle(const std::string& bundleName, const LoadCallBackHandler& callback,
                                        const std::shared_ptr<HandlerParam>& param, bool loadAssets,
                                        bool isScene) {
  (void)bundleName;  // the record names the bundle
  if (!mBundleManifest) {
    if (param) param->isSucess = false;
    if (callback) callback(param);
    return;
  }
  const std::string name = NormaliseName(param ? param->fullAssetName : std::string());
  LoadDependenciesAsync(name);
  if (auto found = mBundleLoaderSharedObjectDict.find(name); found != mBundleLoaderSharedObjectDict.end()) {
    // A bundle still opening: this second request gets no answer.
    if (!found->second->mAssetBundle) return;
    param->isSucess = true;
    // For a bundle already open, a scene request takes neither the main asset nor a reference.
    if (!isScene) param->assetObj = found->second->AssetObject(true);
    if (callback) callback(param);
    return;
  }
  auto* manager = BundleManager::Instance().Get();
  if (!manager) {
    engine::Debug::LogError("BundleManager.Instance is null");
    param->isSucess = false;
    if (callback) callback(param);
    return;
  }
  auto shared = std::make_shared<BundleLoaderSharedObject>();
  // Added with no bundle yet, which marks the name as opening until the task fills it in.
  AddAssetBundle(name, shared);
  // The completion captures this, so the loader has to outlive the tasks it starts.
  ResourceCallBackHander completion =
      [this](const std::shared_ptr<BundleLoaderSharedObject>& s, const std::string& n,
             const engine::Ref<engine::AssetBundle>& b, const LoadCallBackHandler& c,
             const std::shared_ptr<HandlerParam>& p, bool l) { ResourceLoadCall(s, n, b, c, p, l); };
  manager->StartCoroutine(
      BundleLoaderSharedObject::LoadAsync(shared, this, name, completion, callback, param, loadAssets));
}

void BundleLoader::ResourceLoadCall(const std::shared_ptr<BundleLoaderSharedObject>& shared,
                                    const std::string& bundleName,
                                    const engine::Ref<engine::AssetBundle>& bundle,
                                    const LoadCallBackHandler& callback,
                                    const std::shared_ptr<HandlerParam>& param, bool loadAssets) {
  (void)bundleName;
  if (param) {
    if (bundle) {
      param->isSucess = true;
      // The reference for this load is taken here, before the callback runs, so the caller already
      // owns it when it reads the record.
      param->assetObj = shared->AssetObject(loadAssets);
    } else {
      param->isSucess = false;
    }
  }
  if (callback) callback(param);
}

// ============================================================================================
// [SECTION] BundleLoader: releasing
// ============================================================================================

void BundleLoader::UnloadAssetBundle(const std::string& bundleName, bool unloadFlag) {
  if (!mBundleManifest) return;
  const Walk walk(*this);
  ResolvedName& resolved = Resolve(bundleName, false);
  // The references a load took: one of each bundle of the closure, then the bundle's own. Each
  // entry is taken after the release before it, which may have closed a bundle.
  for (std::size_t i = 0; i <= resolved.dependencies.size(); ++i) {
    // Names without an entry are skipped. If A depends on B and A was loaded twice, both stand at
    // 2, and each unload takes one from each.
    if (BundleLoaderSharedObject* entry = EntryOf(resolved, i)) entry->TryRelease(*this, unloadFlag);
  }
}

void BundleLoader::UnloadAllAssetBundle() {
  // The table is moved out, not copied; an entry added while the bundles close is dropped too.
  const auto all = std::move(mBundleLoaderSharedObjectDict);
  mBundleLoaderSharedObjectDict.clear();
  // Raised before the bundles close, so that code running during the loop does not use a cached
  // pointer to an entry already moved out.
  ++m_tableVersion;
  for (const auto& [name, shared] : all) {
    shared->mReferance = 0;
    // An entry still opening has no bundle to close; its task holds its own reference to the
    // object.
    if (shared->mAssetBundle) {
      shared->mAssetBundle->Unload(true);
      shared->CleanUp();
    }
  }
  mBundleLoaderSharedObjectDict.clear();
  ++m_tableVersion;
}

void BundleLoader::RemoveAssetBundle(const std::string& bundleName) {
  // The version rises only when something was erased; removing an absent name leaves the cached
  // entries usable.
  if (mBundleLoaderSharedObjectDict.erase(bundleName) != 0) ++m_tableVersion;
}

BundleLoaderSharedObject* BundleLoader::AddAssetBundle(const std::string& bundleName,
                                                       std::shared_ptr<BundleLoaderSharedObject> shared) {
  // emplace keeps an existing entry, so callers that go on with the bundle need the returned
  // pointer, not the object they passed in.
  const auto [at, added] = mBundleLoaderSharedObjectDict.emplace(bundleName, std::move(shared));
  if (added) ++m_tableVersion;
  return at->second.get();
}
