// The client's two folders: the packaged (read-only) content folder and the writable data
// folder. Settings of the executable (command line or environment), never fixed paths.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Paths {
 public:
  // Folders are kept as given, without a trailing '/' (except the root "/"). Empty: not set.
  static void SetPackagedFolder(std::string_view folder);
  static void SetWritableFolder(std::string_view folder);

  // Read-only content shipped with the client (bundles, manifest, config).
  static std::string PackagedFolder();
  // Downloads, the settings store, caches.
  static std::string WritableFolder();

  // The same folders under the names client code knows them by.
  static std::string streamingAssetsPath() { return PackagedFolder(); }
  static std::string persistentDataPath() { return WritableFolder(); }
};

}  // namespace engine
