// What the analytics posts say of the device's network: the family of its IPv4 address.
#pragma once

#include <string>

#include "core/Singleton.h"

class DeviceManager : public Singleton<DeviceManager> {
 public:
  // While the cache is empty: walks the network interfaces in order; for each one that
  // supports IPv4 and has unicast addresses, each IPv4 address sets the cache to the name of
  // its address family, "InterNetwork" (the address itself is never reported). Returns the
  // cache: empty for a device without an IPv4 address.
  std::string GetIp();

  std::string ip;  // the cache
};
