#include "assets/BundleConfig.h"

#include <fmt/format.h>

#include <map>
#include <mutex>

#include "core/ClientContext.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Paths.h"

std::string BundleConfig::localPathRoot() {
  return engine::Paths::WritableFolder() + "/BundleAssets/";
}

std::string BundleConfig::localDownloadPathRoot() {
  return engine::Paths::WritableFolder() + "/temp/";
}

std::string BundleConfig::appOutputPath() {
  return engine::Paths::PackagedFolder() + "/BundleAssets/";
}

namespace {

// Why a bundle name may not be used as a path, or null when it may.
const char* Unsafe(std::string_view name) {
  if (name.empty()) return "empty name";
  if (name.find('\0') != std::string_view::npos) return "NUL byte in the name";
  if (name.find('\\') != std::string_view::npos) return "backslash in the name";
  if (name.front() == '/' || (name.size() > 1 && name[1] == ':')) return "absolute name";
  if (name.find("..") != std::string_view::npos) return "\"..\" in the name";
  return nullptr;
}

// The resolved bundle folders of the current client context, by folder text. The transfer and
// unpacking threads check names too, so the map is locked.
struct ResolvedFolders {
  std::mutex mutex;
  std::map<std::string, std::filesystem::path> byRoot;
};

// The resolved form of a bundle folder, resolved once per folder text.
std::filesystem::path ResolvedFolder(const std::string& root) {
  auto& folders = ClientState<ResolvedFolders>();
  std::lock_guard lock(folders.mutex);
  auto& resolved = folders.byRoot;
  auto found = resolved.find(root);
  if (found == resolved.end()) {
    std::error_code ec;
    auto real = std::filesystem::weakly_canonical(root, ec);
    found = resolved.emplace(root, ec ? std::filesystem::path(root) : real).first;
  }
  return found->second;
}

// What lstat says of the parts of name below folder: whether one of them is a symbolic link (or
// cannot be looked at), else whether the last one is a regular file. The parts after the first
// missing one do not exist either.
struct PartsBelow {
  bool link = false;
  bool regularFile = false;
};

PartsBelow LookBelow(const std::filesystem::path& folder, std::string_view name) {
  std::filesystem::path part = folder;
  std::filesystem::file_status status;
  for (const auto& piece : std::filesystem::path(name)) {
    part /= piece;
    std::error_code ec;
    status = std::filesystem::symlink_status(part, ec);
    if (status.type() == std::filesystem::file_type::not_found) return {};
    if (ec || std::filesystem::is_symlink(status)) return {true, false};
  }
  return {false, std::filesystem::is_regular_file(status)};
}

// BundlePath, also telling whether the file is there (a regular file, through links too).
std::optional<std::filesystem::path> Locate(const std::string& root, std::string_view name, bool& isFile) {
  isFile = false;
  if (!BundleConfig::IsSafeBundleName(name)) return std::nullopt;
  const std::filesystem::path folder(root);
  const auto path = folder / std::filesystem::path(name);
  // The name holds no "..": without a link below the folder the path stays inside it. Looking
  // at each part below the folder costs a few lstat calls, resolving the whole path many more.
  const PartsBelow below = LookBelow(folder, name);
  if (!below.link) {
    isFile = below.regularFile;
    return path;
  }
  // A link inside the folder may still point elsewhere: compare the resolved forms.
  std::error_code ec;
  const auto realPath = std::filesystem::weakly_canonical(path, ec);
  if (ec) return path;  // nothing to resolve: the file is not there
  const auto realFolder = ResolvedFolder(root);
  const auto rel = realPath.lexically_relative(realFolder);
  if (rel.empty() || *rel.begin() == "..") {
    engine::Debug::LogWarning(fmt::format("Bundle name refused (outside the bundle folder): \"{}\"", name));
    return std::nullopt;
  }
  isFile = std::filesystem::is_regular_file(realPath, ec);
  return path;
}

}  // namespace

bool BundleConfig::IsSafeBundleName(std::string_view name) {
  if (const char* why = Unsafe(name)) {
    engine::Debug::LogWarning(fmt::format("Bundle name refused ({}): \"{}\"", why, name));
    return false;
  }
  return true;
}

std::optional<std::filesystem::path> BundleConfig::BundlePath(const std::string& root,
                                                              std::string_view name) {
  bool isFile;
  return Locate(root, name, isFile);
}

std::optional<std::filesystem::path> BundleConfig::BundleFile(const std::string& root,
                                                              std::string_view name) {
  bool isFile;
  auto path = Locate(root, name, isFile);
  if (!isFile) return std::nullopt;
  return path;
}
