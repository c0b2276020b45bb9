// Routing of one complete received message by its command id: 0 (keep-alive reply) is dropped,
// 1 to 19999 (and negative ids) go to the client's listener as a SOCKT_CMD event, 20000 and up
// are logged as unhandled and dropped.
#pragma once

#include <cstdint>
#include <span>

namespace Network {

class TCPClient;

class TCPCmdHandler {
 public:
  static constexpr int kFirstUnhandledId = 20000;

  // Routes one message; always true (reception goes on).
  static bool ProcessServerCmd(TCPClient& client, int id, std::span<const uint8_t> body, int status);

 private:
  // Raises the message as a SOCKT_CMD event with a copy of the body.
  static void ProcessGameStreamCmd(TCPClient& client, int id, std::span<const uint8_t> body, int status);
};

}  // namespace Network
