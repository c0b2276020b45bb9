#include "platform/engine/UnnamedFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

namespace engine {

namespace {

// Linking an unnamed file by its descriptor alone needs a privilege; its /proc name does not.
bool CanLinkUnnamed() {
  static const bool can = ::access("/proc/self/fd", X_OK) == 0;
  return can;
}

}  // namespace

int OpenUnnamed(const std::filesystem::path& folder) {
  if (!CanLinkUnnamed()) {
    errno = EOPNOTSUPP;
    return -1;
  }
  return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

bool LinkUnnamed(int fd, const std::filesystem::path& to) {
  // Linking by the descriptor alone (with the privilege, or on kernels that let the file's opener
  // do it) needs no look-up of its /proc name; where it is refused (ENOENT) the /proc name serves
  // from then on.
  static std::atomic<bool> byDescriptor{true};
  if (byDescriptor.load(std::memory_order_relaxed)) {
    if (::linkat(fd, "", AT_FDCWD, to.c_str(), AT_EMPTY_PATH) == 0) return true;
    if (errno != ENOENT && errno != EPERM) return false;
  }
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW) != 0) return false;
  byDescriptor.store(false, std::memory_order_relaxed);
  return true;
}

}  // namespace engine
