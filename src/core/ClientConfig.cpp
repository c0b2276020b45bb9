#include "core/ClientConfig.h"

#include "platform/engine/AssetBundle.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Paths.h"

std::string ClientConfig::Get(std::string_view key) {
  const auto& values = Values();
  const auto found = values.find(key);
  return found == values.end() ? std::string() : found->second;
}

void ClientConfig::Reload() {
  s_values.reset();
}

const std::map<std::string, std::string, std::less<>>& ClientConfig::Values() {
  if (s_values) return *s_values;
  s_values.emplace();
  const std::string folder = engine::Paths::PackagedFolder();
  if (folder.empty()) {
    engine::Debug::LogError("ClientConfig: no packaged folder, the client configuration is empty");
    return *s_values;
  }
  const std::string path = folder + "/" + kBundle;
  engine::Ref<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromFile(path);
  if (!bundle) {
    engine::Debug::LogError("ClientConfig: cannot read " + path + ", the client configuration is empty");
    return *s_values;
  }
  if (auto config = bundle->LoadAsset<engine::ConfigAsset>(kAsset)) {
    for (const auto& [key, value] : config->values()) s_values->emplace(key, value);
  } else {
    engine::Debug::LogError("ClientConfig: " + path + " holds no configuration asset " + kAsset);
  }
  bundle->Unload(true);
  return *s_values;
}
