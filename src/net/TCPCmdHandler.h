// Routing of one complete received message by its command id: 0 (keep-alive reply) is dropped,
// 1 to 19999 (and negative ids) join the messages of the read, which go to the client's
// listener together as SOCKT_CMD events, 20000 and up are logged as unhandled and dropped.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "net/ReceivedMessage.h"

namespace Network {

class TCPCmdHandler {
 public:
  static constexpr int kFirstUnhandledId = 20000;

  // Routes one message of a read into `read` (the read's messages so far); always true
  // (reception goes on).
  static bool ProcessServerCmd(std::vector<ReceivedMessage>& read, int id, std::span<const uint8_t> body,
                               int status);

 private:
  // Adds the message to the read's messages, to be raised as a SOCKT_CMD event.
  static void ProcessGameStreamCmd(std::vector<ReceivedMessage>& read, int id, std::span<const uint8_t> body,
                                   int status);
};

}  // namespace Network
