/*
 * Works out the device's identifier on first need and returns copies of it under a lock.
 */
#include "platform/engine/SystemInfo.h"

#include <unistd.h>

#include <array>
#include <fstream>
#include <mutex>

#include "platform/engine/Md5.h"

namespace engine {
namespace {

std::mutex g_mutex;  // guards g_identifier
std::string g_identifier;

std::string ReadFirstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  if (in) std::getline(in, line);
  return line;
}

std::string AskTheDevice() {
  std::string machine = ReadFirstLine("/etc/machine-id");
  if (machine.empty()) machine = ReadFirstLine("/var/lib/dbus/machine-id");
  if (machine.empty()) {
    std::array<char, 256> host{};
    // The zeroed array's last byte is held back, so the name stays NUL-terminated even when cut
    // short.
    if (gethostname(host.data(), host.size() - 1) == 0) machine = host.data();
  }
  if (machine.empty()) machine = "varnhold-headless";
  return Md5::Of(machine);
}

}  // namespace

std::string SystemInfo::deviceUniqueIdentifier() {
  std::lock_guard lock(g_mutex);
  // Empty means not asked yet. The lock is held while asking, so threads racing for the first read
  // ask the device once.
  if (g_identifier.empty()) g_identifier = AskTheDevice();
  return g_identifier;
}

void SystemInfo::SetDeviceUniqueIdentifier(std::string id) {
  std::lock_guard lock(g_mutex);
  g_identifier = std::move(id);
}

}  // namespace engine
