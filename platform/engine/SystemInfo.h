// What the device says about itself. The unique device identifier is a stable text per device:
// on this platform the MD5 digest (32 lower-case hex digits) of the machine id
// (/etc/machine-id, else /var/lib/dbus/machine-id, else the host name). A test or a platform
// port may set its own.
#pragma once

#include <string>

namespace engine {

class SystemInfo {
 public:
  SystemInfo() = delete;

  // The device's identifier; read once and kept (any thread).
  static std::string deviceUniqueIdentifier();
  // Replaces the identifier (tests, ports); the empty text makes the next read ask the
  // device again.
  static void SetDeviceUniqueIdentifier(std::string id);
};

}  // namespace engine
