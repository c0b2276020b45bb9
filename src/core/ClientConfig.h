// The client's configuration shipped with the app: named values of the configuration asset
// "Config/ClientConfig.asset" (content/Config/ClientConfig.asset, packed into the packaged
// folder's bundles). Deployment values live here, not in the code: the key of the downloaded
// configuration cipher, the attribution app token, ...
//
// The asset is read straight from the packaged folder (not through the asset pools), so it is
// there before the boot flow starts the bundle manager, and a downloaded bundle cannot replace it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class ClientConfig {
 public:
  ClientConfig() = delete;

  static constexpr const char* kBundle = "BundleAssets/config/clientconfig.asset.data";
  static constexpr const char* kAsset = "ClientConfig.asset";

  // The value of a key; empty when the configuration has no such key (or could not be read,
  // which is logged once).
  static std::string Get(std::string_view key);
  // Reads the asset again on the next Get (after the packaged folder changed).
  static void Reload();

 private:
  using ValueMap = std::map<std::string, std::string, std::less<>>;
  // The values, read once per client context.
  static const ValueMap& Values();
  static std::optional<ValueMap>& s_values();
};
