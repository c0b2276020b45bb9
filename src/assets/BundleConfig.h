// The fixed folder and file names that the bundle loader and the hot update share.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/FileHandle.h"

class BundleConfig {
 public:
  // Downloaded and unpacked bundles: the writable folder + "/BundleAssets/"; looked up first.
  static std::string localPathRoot();
  // Where the resource update keeps downloaded packs before unpacking: writable folder + "/temp/".
  static std::string localDownloadPathRoot();
  // The bundles shipped with the app: the packaged folder + "/BundleAssets/"; looked up second.
  static std::string appOutputPath();

  static constexpr const char* mainManifestFile = "BundleAssets";            // the manifest bundle
  static constexpr const char* resourceVersionFileName = "version_{0}.txt";  // version list of part {0}
  static constexpr const char* resourceOldVersionFileName = "version_{0}_old.txt";  // as last installed
  static constexpr const char* allResourceZipFileName = "BundleAssets";             // the whole-resource pack
  static constexpr float limitedTimeEachFrame = 0.015f;  // seconds of release work per frame
  static constexpr int stringBuildCapacity = 256;        // initial capacity of the loader's text builder

  // Bundle names come from downloaded files: a name that is empty, absolute, holds "..", a
  // backslash or a NUL byte is refused with a logged warning.
  static bool IsSafeBundleName(std::string_view name);
  // The file of a bundle name below a bundle folder; none (logged) for a refused name or one
  // that resolves, through links, outside the folder.
  static std::optional<std::filesystem::path> BundlePath(const std::string& root, std::string_view name);
  // A bundle name's file below a bundle folder, opened for reading where its path was checked.
  struct OpenedBundle {
    std::string path;         // the folder and the name
    engine::FileHandle file;  // the name's file, open when it could be opened (read checks its type)
    bool present = false;     // something is there to read: a failed open is still worth a warning
  };
  // BundlePath's checks, opening the file with them: none (logged) for a refused name or one that
  // resolves outside the folder; else its path, with the file when one is there.
  static std::optional<OpenedBundle> OpenBundle(const std::string& root, std::string_view name);
};
