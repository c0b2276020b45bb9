#include "assets/BundleConfig.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <cerrno>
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

// The folder and the name as one path: the name's parts start at nameStart.
std::string JoinPath(const std::string& root, std::string_view name, std::size_t& nameStart) {
  std::string path;
  path.reserve(root.size() + 1 + name.size());
  path = root;
  if (!path.empty() && path.back() != '/') path += '/';
  nameStart = path.size();
  path += name;
  return path;
}

// What lstat says of the parts of a name below its folder: one of them is missing (so are the
// parts after it), one is a symbolic link or cannot be looked at, or all are there.
enum class Parts { Missing, Link, There };

// Looks at each part of path from nameStart with lstat, the last one too when lookAtLast. Each
// part is looked at through the path's own bytes, cut short for the call: no path objects or
// copies per part.
Parts LookBelow(std::string& path, std::size_t nameStart, bool lookAtLast) {
  auto look = [&](std::size_t end) {
    struct stat status {};
    const char kept = path[end];
    path[end] = '\0';
    const int result = ::lstat(path.c_str(), &status);
    path[end] = kept;
    if (result != 0) return errno == ENOENT || errno == ENOTDIR ? Parts::Missing : Parts::Link;
    return S_ISLNK(status.st_mode) ? Parts::Link : Parts::There;
  };
  for (std::size_t at = nameStart; at < path.size(); ++at) {
    if (path[at] != '/' || at == nameStart || path[at - 1] == '/') continue;
    if (const Parts parts = look(at); parts != Parts::There) return parts;
  }
  if (lookAtLast && path.back() != '/')
    if (const Parts parts = look(path.size()); parts != Parts::There) return parts;
  return Parts::There;
}

// Where a path with a link below its folder leads: none (logged) when outside the folder, else
// the resolved path, empty when there is nothing to resolve (the file is not there).
std::optional<std::filesystem::path> Resolve(const std::string& root, const std::string& path,
                                             std::string_view name) {
  std::error_code ec;
  auto realPath = std::filesystem::weakly_canonical(path, ec);
  if (ec) return std::filesystem::path();
  const auto realFolder = ResolvedFolder(root);
  const auto rel = realPath.lexically_relative(realFolder);
  if (rel.empty() || *rel.begin() == "..") {
    engine::Debug::LogWarning(fmt::format("Bundle name refused (outside the bundle folder): \"{}\"", name));
    return std::nullopt;
  }
  return realPath;
}

constexpr int kOpenFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;  // no wait on a FIFO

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
  if (!IsSafeBundleName(name)) return std::nullopt;
  std::size_t nameStart = 0;
  std::string path = JoinPath(root, name, nameStart);
  // The name holds no "..": without a link below the folder the path stays inside it. Looking
  // at each part below the folder costs a few lstat calls, resolving the whole path many more.
  if (LookBelow(path, nameStart, true) == Parts::Link && !Resolve(root, path, name)) return std::nullopt;
  return std::filesystem::path(std::move(path));
}

std::optional<BundleConfig::OpenedBundle> BundleConfig::OpenBundle(const std::string& root,
                                                                   std::string_view name) {
  if (!IsSafeBundleName(name)) return std::nullopt;
  OpenedBundle bundle;
  std::size_t nameStart = 0;
  bundle.path = JoinPath(root, name, nameStart);
  // As BundlePath, but the last part is opened instead of looked at: O_NOFOLLOW refuses a link
  // there, which then takes the resolving way like a link further up.
  Parts parts = LookBelow(bundle.path, nameStart, false);
  if (parts == Parts::There) {
    if (bundle.path.back() == '/') return bundle;  // a folder at most
    bundle.file = engine::FileHandle(::open(bundle.path.c_str(), kOpenFlags | O_NOFOLLOW));
    if (bundle.file) {
      bundle.present = true;
      return bundle;
    }
    parts = errno == ENOENT || errno == ENOTDIR ? Parts::Missing : Parts::Link;
  }
  if (parts == Parts::Missing) return bundle;
  const auto realPath = Resolve(root, bundle.path, name);
  if (!realPath) return std::nullopt;
  std::error_code ec;
  if (realPath->empty() || !std::filesystem::is_regular_file(*realPath, ec)) return bundle;
  bundle.present = true;
  bundle.file = engine::FileHandle(::open(realPath->c_str(), kOpenFlags | O_NOFOLLOW));
  return bundle;
}
