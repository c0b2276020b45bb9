// A developer component with a connection of its own to a test server: when created it connects
// to the test address (the client configuration's "NetworkHelperHost", port 9935); each frame it
// logs its object's name and, once connected, sends an empty text as command 0 whenever more
// than a second has passed since its last send. Nothing in the client adds it.
#pragma once

#include <memory>
#include <string>

#include "net/TCPClient.h"
#include "platform/engine/Component.h"

class CNetworkHelper : public engine::Behaviour {
 public:
  static constexpr const char* kHostSetting = "NetworkHelperHost";
  static constexpr int kPort = 9935;
  static constexpr double kSendInterval = 1.0;  // seconds of real time between sends

  // Where the next helper connects (tests): empty host takes the configuration's.
  static std::string& host();
  static int& port();

  Network::TCPClient* Client() const { return m_client.get(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<Network::TCPClient> m_client;
  double m_lastSend = 0;  // real time of the last send
};
