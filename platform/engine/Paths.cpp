/*
 * Keeps two process-wide folder strings behind one mutex; setters store a trimmed copy and getters
 * return a copy, so no caller holds a reference that a later set would change.
 */
#include "platform/engine/Paths.h"

#include <mutex>

namespace engine {
namespace {

// Folders may be read from worker threads (downloads, unzip) while start-up sets them.
std::mutex g_mutex;
std::string g_packaged;
std::string g_writable;

// The root survives: "/data//" becomes "/data", while "//" ends as "/" and an empty folder stays
// empty.
std::string WithoutTrailingSlash(std::string_view folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
  return std::string(folder);
}

}  // namespace

void Paths::SetPackagedFolder(std::string_view folder) {
  std::lock_guard lock(g_mutex);
  g_packaged = WithoutTrailingSlash(folder);
}

void Paths::SetWritableFolder(std::string_view folder) {
  std::lock_guard lock(g_mutex);
  g_writable = WithoutTrailingSlash(folder);
}

std::string Paths::PackagedFolder() {
  std::lock_guard lock(g_mutex);
  return g_packaged;
}

std::string Paths::WritableFolder() {
  std::lock_guard lock(g_mutex);
  return g_writable;
}

}  // namespace engine
