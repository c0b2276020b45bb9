#include "platform/engine/AssetBundle.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>
#include <thread>

#include "platform/engine/Assets.h"
#include "platform/engine/Debug.h"
#include "platform/engine/LittleEndian.h"
#include "platform/engine/PropertyValue.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TemplateBuilder.h"

namespace engine {

namespace {

// Every open bundle, in the order they were opened; each knows its place, so closing one takes
// no search. The handles given out are weak, so closing one here makes them absent.
std::list<ObjectPtr<AssetBundle>>& OpenBundles() {
  static std::list<ObjectPtr<AssetBundle>> bundles;
  return bundles;
}

// Objects kept alive after their bundle was closed without destroying them.
std::vector<ObjectPtr<Object>>& KeptObjects() {
  static std::vector<ObjectPtr<Object>> kept;
  return kept;
}

// The last part of a path, as its object name.
std::string FileName(std::string_view path) {
  const auto slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string WithoutExtension(std::string_view name) {
  const auto dot = name.find_last_of('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

ObjectPtr<Object> BuildAnimationClip(const std::string& name, std::string_view payload, std::string& error) {
  pugi::xml_document document;
  if (!document.load_buffer(payload.data(), payload.size())) {
    error = "not well-formed XML";
    return nullptr;
  }
  const auto root = document.document_element();
  float length = 0.0f;
  const std::string_view lengthText = root.attribute("length").value();
  if (!lengthText.empty() && !ParsePropertyValue(lengthText, length)) {
    error = fmt::format("length \"{}\" is not a number", lengthText);
    return nullptr;
  }
  std::string wrap = root.attribute("wrap").value();
  if (wrap.empty()) wrap = "Once";
  return MakeObject<AnimationClip>(name, length, std::move(wrap), std::string(payload));
}

ObjectPtr<Object> BuildConfig(const std::string& name, std::string_view payload, std::string& error) {
  pugi::xml_document document;
  if (!document.load_buffer(payload.data(), payload.size())) {
    error = "not well-formed XML";
    return nullptr;
  }
  std::map<std::string, std::string, std::less<>> values;
  for (const auto& value : document.document_element().children("Value"))
    values[value.attribute("key").value()] = value.attribute("value").value();
  return MakeObject<ConfigAsset>(name, std::move(values));
}

}  // namespace

std::string ConfigAsset::Get(std::string_view key) const {
  auto found = m_values.find(key);
  return found == m_values.end() ? std::string() : found->second;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Opening

Ref<AssetBundle> AssetBundleCreateRequest::assetBundle() {
  if (!isDone() || m_taken) return m_bundle;
  m_taken = true;
  std::optional<BundleFile> file;
  std::string error;
  {
    std::lock_guard lock(m_mutex);
    file = std::move(m_file);
    error = m_error;
  }
  if (file)
    m_bundle = AssetBundle::Open(m_path, std::move(*file));
  else
    Debug::LogWarning(fmt::format("AssetBundle: cannot open {}", error));
  return m_bundle;
}

std::string AssetBundleCreateRequest::error() const {
  std::lock_guard lock(m_mutex);
  return m_error;
}

AssetBundle::AssetBundle(Key, std::string path, BundleFile file)
    : Object(FileName(path)), m_path(std::move(path)), m_file(std::move(file)) {}

AssetBundle::~AssetBundle() = default;

Ref<AssetBundle> AssetBundle::Open(std::string path, BundleFile file) {
  auto bundle = MakeObject<AssetBundle>(Key{}, std::move(path), std::move(file));
  auto& bundles = OpenBundles();
  bundle->m_openAt = bundles.insert(bundles.end(), bundle);
  bundle->m_open = true;
  // A bundle with scenes makes them loadable by name while it is open.
  for (const auto& entry : bundle->m_file.Entries()) {
    if (entry.kind != AssetKind::Scene) continue;
    const auto sceneName = WithoutExtension(entry.name);
    bundle->m_scenes.push_back(sceneName);
    WeakObjectPtr<AssetBundle> weak = bundle;
    const std::string assetName = entry.name;
    SceneManager::RegisterScene(sceneName, [weak, assetName, sceneName](Scene&) {
      auto open = weak.lock();
      const BundleEntry* found = open ? open->m_file.Find(assetName) : nullptr;
      auto scene = found ? open->LoadEntry(*found).As<SceneAsset>() : Ref<SceneAsset>();
      if (!scene) {
        Debug::LogError(fmt::format("Scene \"{}\": its bundle is not open", sceneName));
        return;
      }
      BuildSceneObjects(scene->document());
    });
  }
  return Ref<AssetBundle>(bundle);
}

Ref<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
  std::string error;
  auto file = BundleFile::Read(path, &error);
  if (!file) {
    Debug::LogWarning(fmt::format("AssetBundle: cannot open {}", error));
    return {};
  }
  return Open(path, std::move(*file));
}

Ref<AssetBundle> AssetBundle::LoadFromFile(FileHandle opened, std::string path) {
  std::string error;
  auto file = BundleFile::Read(std::move(opened), path, &error);
  if (!file) {
    Debug::LogWarning(fmt::format("AssetBundle: cannot open {}", error));
    return {};
  }
  return Open(std::move(path), std::move(*file));
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path) {
  auto request = std::make_shared<AssetBundleCreateRequest>(path);
  // The worker holds the request alive; it touches nothing else.
  // The worker touches nothing but its request (which it keeps alive): the failure is logged
  // on the main thread when the result is taken.
  std::thread([request] {
    std::string error;
    auto file = BundleFile::Read(request->m_path, &error);
    {
      std::lock_guard lock(request->m_mutex);
      request->m_file = std::move(file);
      if (!request->m_file) request->m_error = error;
    }
    request->Complete();
  }).detach();
  return request;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::DownloadAsync(const std::string& address,
                                                                     std::uint32_t version) {
  (void)version;
  constexpr std::string_view kFileScheme = "file://";
  std::string_view path = address;
  if (path.substr(0, kFileScheme.size()) == kFileScheme) {
    path.remove_prefix(kFileScheme.size());
  } else if (path.find("://") != std::string_view::npos || path.empty()) {
    auto failed = std::make_shared<AssetBundleCreateRequest>(address);
    failed->m_error = path.empty() ? "empty address" : "unsupported address: " + address;
    failed->Complete();
    return failed;
  }
  return LoadFromFileAsync(std::string(path));
}

Ref<AssetBundle> AssetBundle::LoadFromMemory(std::string bytes, const std::string& path) {
  std::string error;
  auto file = BundleFile::Parse(std::move(bytes), &error);
  if (!file) {
    Debug::LogWarning(fmt::format("AssetBundle: cannot open {}: {}", path, error));
    return {};
  }
  return Open(path, std::move(*file));
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Assets

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  for (const auto& entry : m_file.Entries())
    if (entry.kind != AssetKind::Scene) names.push_back(entry.name);
  return names;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
  return m_scenes;
}

Ref<Object> AssetBundle::LoadAsset(std::string_view assetName) {
  const BundleEntry* entry = m_file.Find(assetName);
  if (!entry || entry->kind == AssetKind::Scene) return {};
  return LoadEntry(*entry);
}

Ref<Object> AssetBundle::LoadEntry(const BundleEntry& entry) {
  if (auto found = m_loaded.find(AsciiLower(entry.name)); found != m_loaded.end())
    return Ref<Object>(found->second);
  return Build(entry);
}

std::vector<Ref<Object>> AssetBundle::LoadAllAssets() {
  std::vector<Ref<Object>> all;
  for (const auto& entry : m_file.Entries())
    if (auto object = LoadAsset(entry.name)) all.push_back(object);
  return all;
}

Ref<Object> AssetBundle::Build(const BundleEntry& entry) {
  const std::string_view payload = m_file.Payload(entry);
  const std::string name = WithoutExtension(entry.name);
  std::string error;
  ObjectPtr<Object> object;
  switch (entry.kind) {
    case AssetKind::Bytes: object = MakeObject<TextAsset>(name, std::string(payload)); break;
    case AssetKind::AudioClip: object = MakeObject<AudioClip>(name, std::string(payload)); break;
    case AssetKind::Texture: {
      ByteReader in(payload);
      std::uint32_t width = 0, height = 0;
      if (!in.U32(width) || !in.U32(height) || width > Texture2D::kMaxSide || height > Texture2D::kMaxSide) {
        error = "bad texture header";
        break;
      }
      object = MakeObject<Texture2D>(name, static_cast<int>(width), static_cast<int>(height),
                                     std::string(payload.substr(8)));
      break;
    }
    case AssetKind::AnimationClip: object = BuildAnimationClip(name, payload, error); break;
    case AssetKind::Config: object = BuildConfig(name, payload, error); break;
    case AssetKind::Manifest: {
      auto data = BundleManifestData::Parse(payload, &error);
      if (data) object = MakeObject<AssetBundleManifest>(name, std::move(*data));
      break;
    }
    case AssetKind::Template:
    case AssetKind::Scene: {
      TemplateError why;
      auto document = ParseTemplateDocument(payload, &why);
      if (!document) {
        error = fmt::format("line {}: {}", why.line, why.message);
      } else if (document->isScene != (entry.kind == AssetKind::Scene)) {
        error = "template and scene kinds mixed up";
      } else if (entry.kind == AssetKind::Scene) {
        object = MakeObject<SceneAsset>(name, std::move(*document));
      } else {
        object = BuildTemplateObject(*document);
      }
      break;
    }
  }
  if (!object) {
    Debug::LogError(fmt::format("AssetBundle {}: asset \"{}\" does not load: {}", m_path, entry.name, error));
    return {};
  }
  m_loaded[AsciiLower(entry.name)] = object;
  return Ref<Object>(object);
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Closing

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (!m_open) return;    // already closed
  auto keep = *m_openAt;  // this object lives until the end of the call
  OpenBundles().erase(m_openAt);
  m_open = false;
  if (!unloadAllLoadedObjects)
    for (auto& [name, object] : m_loaded) KeptObjects().push_back(std::move(object));
  m_loaded.clear();
}

std::vector<Ref<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
  std::vector<Ref<AssetBundle>> all;
  for (const auto& bundle : OpenBundles()) all.emplace_back(bundle);
  return all;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
  const auto open = OpenBundles();
  for (const auto& bundle : open) bundle->Unload(unloadAllObjects);
}

}  // namespace engine
