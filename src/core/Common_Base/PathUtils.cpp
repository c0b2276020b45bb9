#include "core/Common_Base/PathUtils.h"

#include <array>
#include <filesystem>
#include <optional>

#include "core/ClientContext.h"
#include "core/Common_Base/EncryptUtil.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Paths.h"
#include "platform/engine/Time.h"

namespace Common_Base {

namespace {

struct PathUtilsState {
  std::string SdCardPath;
  std::optional<std::string> doubleCardPath;  // read on first use
  std::map<std::string, uint8_t> PersistentPathDict;
};

PathUtilsState& State() {
  return ClientState<PathUtilsState>();
}

// The external storage folders that may stand in for a missing persistent-data folder, in the
// order tried.
constexpr std::array<const char*, 26> kCardFolders = {"/storage/sdcard0/",
                                                      "/storage/sdcard1/",
                                                      "/storage/emulated/0/",
                                                      "/storage/extSdCard/",
                                                      "/mnt/external_sd/",
                                                      "/mnt/sdcard2",
                                                      "/mnt/sdcard/external_sd/",
                                                      "/mnt/sdcard-ext/",
                                                      "/mnt/sdcard/",
                                                      "/mnt/extSdCard/",
                                                      "/mnt/extsd/",
                                                      "/mnt/emmc/",
                                                      "/mnt/extern_sd/",
                                                      "/mnt/ext_sd/",
                                                      "/mnt/ext_card/",
                                                      "/mnt/_ExternalSD/",
                                                      "/sdcard2/",
                                                      "/sdcard/",
                                                      "/sdcard/sd/",
                                                      "/sdcard/external_sd/",
                                                      "/mnt/sd/",
                                                      "/mnt/",
                                                      "/storage/",
                                                      "/mnt/exsdcard/",
                                                      "/mnt/sdcard/extStorages/SdCard/",
                                                      "/ext_card/"};

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_directory(path, ec);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

void ChooseWritableFolder() {
  auto& state = State();
  const std::string& persistent = PathUtils::doubleCardPath();
  if (IsFolder(persistent)) {
    state.SdCardPath = persistent;
    return;
  }
  std::optional<std::string> candidate;
  for (const char* folder : kCardFolders) {
    if (IsFolder(folder)) {
      candidate = std::string_view(folder) == "/ext_card/" ? std::string("/ext_card/Android/data") : folder;
      break;
    }
  }
  if (candidate) {
    // The app's own folder on the card that is there.
    const std::string folder = ReplaceAll(persistent, "/sdcard/", *candidate);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) engine::Debug::LogError("PathUtils: cannot create " + folder + ": " + ec.message());
    state.SdCardPath = folder;
  } else {
    engine::Debug::LogWarning(PathUtils::kNoFolderWarning);
    state.SdCardPath = persistent;
  }
  engine::Debug::LogWarning(std::string(PathUtils::kFolderWarning) + state.SdCardPath);
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

std::string Refused(std::string_view name) {
  engine::Debug::LogError("PathUtils: the name \"" + std::string(name) + "\" would leave the app's folders");
  return {};
}

}  // namespace

std::string& PathUtils::SdCardPath() {
  return State().SdCardPath;
}

std::string& PathUtils::doubleCardPath() {
  auto& folder = State().doubleCardPath;
  if (!folder) folder = engine::Paths::persistentDataPath();
  return *folder;
}

std::map<std::string, uint8_t>& PathUtils::PersistentPathDict() {
  return State().PersistentPathDict;
}

bool PathUtils::IsInsideName(std::string_view name) {
  if (StartsWith(name, "/") || name.find('\0') != std::string_view::npos) return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string PathUtils::GetPersistentPath(std::string_view name) {
  if (!IsInsideName(name)) return Refused(name);
  if (SdCardPath().empty()) ChooseWritableFolder();
  return SdCardPath() + "/" + std::string(name);
}

std::string PathUtils::GetWWWPath(std::string_view path) {
  for (const char* scheme : {"http://", "ftp://", "https://", "file://", "jar:file://"}) {
    if (StartsWith(path, scheme)) return std::string(path);
  }
  if (engine::Application::platform() == engine::RuntimePlatform::Android)
    return "file://" + std::string(path);
  return std::string(path);
}

std::string PathUtils::ProjectPath() {
  return "file:///" + engine::Paths::PackagedFolder() + "/../";
}

std::string PathUtils::SteamingAssetsPath(std::string_view name) {
  if (!IsInsideName(name)) return Refused(name);
  const std::string packaged = engine::Paths::streamingAssetsPath();
  switch (engine::Application::platform()) {
    case engine::RuntimePlatform::Editor:
    case engine::RuntimePlatform::WindowsPlayer:
      return "file:///" + packaged + "/StreamingAssets/" + std::string(name);
    case engine::RuntimePlatform::Android: return packaged + "/" + std::string(name);
    case engine::RuntimePlatform::LinuxPlayer: break;
  }
  return "file:///" + packaged + "/" + std::string(name);
}

std::string PathUtils::Resolve(std::string_view name) {
  if (!IsInsideName(name)) return Refused(name);
  const std::string key(name);
  auto& found = PersistentPathDict();
  if (found.count(key) != 0) return GetWWWPath(GetPersistentPath(key));
  const std::string persistent = GetPersistentPath(key);
  std::error_code ec;
  if (std::filesystem::exists(persistent, ec)) {
    found[key] = 1;
    return GetWWWPath(persistent);
  }
  return SteamingAssetsPath(key);
}

std::string PathUtils::WebPath(std::string_view name) {
  return Resolve(EncryptUtil::GetEncryptFilePathName(name) + "/" +
                 EncryptUtil::GetEncryptFileName(name, false));
}

std::string PathUtils::WebPathForUnEncrypt(std::string_view name) {
  return Resolve(name);
}

std::string PathUtils::GetAssetName(std::string_view name) {
  const auto dot = name.rfind('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

}  // namespace Common_Base
