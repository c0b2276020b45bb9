/*
 * Looks up named configuration values in a map that is filled from the packaged bundle on the
 * first lookup and kept in the client context until Reload drops it.
 */
#include "core/ClientConfig.h"

#include "core/ClientContext.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Paths.h"

namespace {

struct ClientConfigState {
  std::optional<std::map<std::string, std::string, std::less<>>> s_values;
};

}  // namespace

std::optional<ClientConfig::ValueMap>& ClientConfig::s_values() {
  return ClientState<ClientConfigState>().s_values;
}

std::string ClientConfig::Get(std::string_view key) {
  const auto& values = Values();
  const auto found = values.find(key);
  return found == values.end() ? std::string() : found->second;
}

void ClientConfig::Reload() {
  s_values().reset();
}

// The map is put in place before anything is read, so a failed read leaves an empty map behind and
// later lookups neither retry nor log again until Reload.
const ClientConfig::ValueMap& ClientConfig::Values() {
  std::optional<ValueMap>& values = s_values();
  if (values) return *values;
  values.emplace();
  const std::string folder = engine::Paths::PackagedFolder();
  if (folder.empty()) {
    engine::Debug::LogError("ClientConfig: no packaged folder, the client configuration is empty");
    return *values;
  }
  const std::string path = folder + "/" + kBundle;
  engine::Ref<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromFile(path);
  if (!bundle) {
    engine::Debug::LogError("ClientConfig: cannot read " + path + ", the client configuration is empty");
    return *values;
  }
  if (auto config = bundle->LoadAsset<engine::ConfigAsset>(kAsset)) {
    // Values are copied because Unload(true) below destroys the loaded asset too. For a repeated
    // key the first value stays.
    for (const auto& [key, value] : config->values()) values->emplace(key, value);
  } else {
    engine::Debug::LogError("ClientConfig: " + path + " holds no configuration asset " + kAsset);
  }
  bundle->Unload(true);
  return *values;
}
