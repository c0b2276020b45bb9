// The device's network as the platform reports it: whether the internet is reachable, an ICMP
// echo ("ping") whose answer is polled frame by frame, and the network interfaces with their
// unicast addresses.
//
// The installed service answers for the whole process (main thread). The desktop service
// reports a local-area network, answers every ping at once with 0 ms (an unprivileged process
// here cannot send ICMP; the connection attempt that follows is the real test of the server) and
// lists the machine's interfaces. Tests install a ScriptedConnectivity.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The answer of one echo; written by the service (any thread), read by the Ping that asked.
struct PingReply {
  std::atomic<bool> done{false};
  std::atomic<int> timeMs{-1};  // round trip once done; -1 while waiting or without an answer

  void Answer(int milliseconds) {
    timeMs = milliseconds;
    done = true;
  }
};

struct NetworkInterfaceInfo {
  std::string name;
  bool up = false;
  bool supportsIPv4 = false;
  std::vector<std::string> ipv4Unicast;  // dotted addresses
  std::vector<std::string> ipv6Unicast;
};

class Connectivity {
 public:
  virtual ~Connectivity() = default;

  virtual NetworkReachability InternetReachability() = 0;
  // Starts an echo to the address; the reply fills in later (or at once).
  virtual std::shared_ptr<PingReply> StartPing(const std::string& address) = 0;
  virtual std::vector<NetworkInterfaceInfo> Interfaces() = 0;

  // The installed service (the desktop one unless another was installed).
  static Connectivity& Current();
  // Installs a service; null puts the desktop one back.
  static void SetCurrent(std::shared_ptr<Connectivity> service);
  // Current().InternetReachability().
  static NetworkReachability internetReachability() { return Current().InternetReachability(); }
};

class DesktopConnectivity : public Connectivity {
 public:
  NetworkReachability InternetReachability() override {
    return NetworkReachability::ReachableViaLocalAreaNetwork;
  }
  std::shared_ptr<PingReply> StartPing(const std::string& address) override;
  std::vector<NetworkInterfaceInfo> Interfaces() override;  // getifaddrs
};

// A network a test decides: its reachability, its interfaces, and pings that answer at once or
// wait until the test answers them.
class ScriptedConnectivity : public Connectivity {
 public:
  struct Started {
    std::string address;
    std::shared_ptr<PingReply> reply;
  };

  NetworkReachability InternetReachability() override { return reachability; }
  std::shared_ptr<PingReply> StartPing(const std::string& address) override;
  std::vector<NetworkInterfaceInfo> Interfaces() override { return interfaces; }

  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  int answerAtOnceMs = 1;  // the round trip of pings answered at once; below 0: pings wait
  std::vector<NetworkInterfaceInfo> interfaces;
  std::vector<Started> pings;  // every ping started, in order
};

// An echo in the engine's style: started when made, then polled.
class Ping {
 public:
  explicit Ping(std::string address);

  bool isDone() const { return m_reply->done; }
  int time() const { return m_reply->timeMs; }  // -1 until done
  const std::string& ip() const { return m_address; }

 private:
  std::string m_address;
  std::shared_ptr<PingReply> m_reply;
};

}  // namespace engine
