/*
 * Reports a fixed family name once some interface has an IPv4 address; until then the cache stays
 * empty and each call walks the interfaces again.
 */
#include "core/DeviceManager.h"

#include "platform/engine/Connectivity.h"

std::string DeviceManager::GetIp() {
  if (!ip.empty()) return ip;
  for (const auto& network : engine::Connectivity::Current().Interfaces()) {
    if (network.supportsIPv4 && !network.ipv4Unicast.empty()) ip = "InterNetwork";
  }
  return ip;
}
