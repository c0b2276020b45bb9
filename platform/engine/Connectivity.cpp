/*
 * Keeps one process-wide service in a function-local slot and routes network questions through it.
 * A ping takes its reply object from whichever service is installed when it is made and polls that
 * object from then on, so a later swap of the service does not touch it. The slot has no lock.
 */
#include "platform/engine/Connectivity.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

std::shared_ptr<Connectivity>& Slot() {
  static std::shared_ptr<Connectivity> slot;
  return slot;
}

}  // namespace

Connectivity& Connectivity::Current() {
  std::shared_ptr<Connectivity>& slot = Slot();
  // Filled on demand, which is how installing null brings the desktop service back: the next call
  // finds the slot empty.
  if (!slot) slot = std::make_shared<DesktopConnectivity>();
  return *slot;
}

void Connectivity::SetCurrent(std::shared_ptr<Connectivity> service) {
  // Drops the slot's share of the old service, so a reference kept from Current() may dangle
  // afterwards.
  Slot() = std::move(service);
}

// ---- desktop ----

std::shared_ptr<PingReply> DesktopConnectivity::StartPing(const std::string&) {
  auto reply = std::make_shared<PingReply>();
  reply->Answer(0);
  return reply;
}

std::vector<NetworkInterfaceInfo> DesktopConnectivity::Interfaces() {
  std::vector<NetworkInterfaceInfo> out;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return out;
  for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
    const std::string name = entry->ifa_name ? entry->ifa_name : "";
    // getifaddrs gives an entry per address, so one name can recur: an interface with an IPv4 and
    // an IPv6 address becomes one record holding both.
    auto it = std::find_if(out.begin(), out.end(), [&](const auto& i) { return i.name == name; });
    if (it == out.end()) {
      out.push_back({name, (entry->ifa_flags & IFF_UP) != 0, false, {}, {}});
      it = std::prev(out.end());
    }
    // An interface without an address stays listed, with its lists empty.
    if (entry->ifa_addr == nullptr) continue;
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (entry->ifa_addr->sa_family == AF_INET) {
      it->supportsIPv4 = true;
      sockaddr_in address{};
      std::copy_n(reinterpret_cast<const char*>(entry->ifa_addr), sizeof address,
                  reinterpret_cast<char*>(&address));
      if (inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size()))
        it->ipv4Unicast.emplace_back(text.data());
    } else if (entry->ifa_addr->sa_family == AF_INET6) {
      sockaddr_in6 address{};
      std::copy_n(reinterpret_cast<const char*>(entry->ifa_addr), sizeof address,
                  reinterpret_cast<char*>(&address));
      if (inet_ntop(AF_INET6, &address.sin6_addr, text.data(), text.size()))
        it->ipv6Unicast.emplace_back(text.data());
    }
  }
  freeifaddrs(list);
  return out;
}

// ---- scripted ----

std::shared_ptr<PingReply> ScriptedConnectivity::StartPing(const std::string& address) {
  auto reply = std::make_shared<PingReply>();
  if (answerAtOnceMs >= 0) reply->Answer(answerAtOnceMs);
  // The caller and this list share one reply, so answering it here later completes the caller's
  // ping.
  pings.push_back({address, reply});
  return reply;
}

// ---- ping ----

Ping::Ping(std::string address)
    : m_address(std::move(address)), m_reply(Connectivity::Current().StartPing(m_address)) {
  if (!m_reply) m_reply = std::make_shared<PingReply>();  // a service without an answer: never done
}

}  // namespace engine
