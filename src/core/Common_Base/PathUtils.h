// Where the client may write files and how local paths become addresses for the engine's
// loaders. Every path it gives lies inside the app's own folders (writable, packaged): a name
// that is absolute, holds a ".." part or a NUL byte is refused (the empty text, logged).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Common_Base {

class PathUtils {
 public:
  PathUtils() = delete;

  static constexpr const char* kNoFolderWarning = "没有找到合适的写资源路径";  // no folder to write to
  static constexpr const char* kFolderWarning = "get sdCard Path";

  // The writable folder (chosen on the first call) + "/" + name.
  static std::string GetPersistentPath(std::string_view name);
  // The path as it is when it is an address already ("http://", "ftp://", "https://",
  // "file://", "jar:file://"); on Android "file://" + path; elsewhere the path.
  static std::string GetWWWPath(std::string_view path);
  // "file:///" + the application data folder + "/../".
  static std::string ProjectPath();
  // The packaged file's address: on the editor and the Windows player "file:///" + data folder
  // + "/StreamingAssets/" + name; on Android the packaged folder + "/" + name; elsewhere
  // "file:///" + packaged folder + "/" + name.
  static std::string SteamingAssetsPath(std::string_view name);
  static std::string SteamingAssetsPath_DontUseThis(std::string_view name) {
    return SteamingAssetsPath(name);
  }
  // The address of a packed file by its hashed name: from the writable folder when the file is
  // there (remembered once found), else from the packaged folder.
  static std::string WebPath(std::string_view name);
  // The same with the name itself in place of the hashed one.
  static std::string WebPathForUnEncrypt(std::string_view name);
  // The name without its last "." and what follows.
  static std::string GetAssetName(std::string_view name);

  // Whether the name stays inside the folder it is joined to.
  static bool IsInsideName(std::string_view name);

  // The values of the current client context.
  static std::string& SdCardPath();      // the chosen writable folder, empty until chosen
  static std::string& doubleCardPath();  // the platform's persistent-data folder, as first read
  static std::map<std::string, uint8_t>& PersistentPathDict();  // names found in the writable folder

 private:
  static std::string Resolve(std::string_view name);
};

}  // namespace Common_Base
