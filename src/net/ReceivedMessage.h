// One complete message of a socket read on its way to the listener: command id, server status
// and body. The body points into the read's bytes and is copied into an event record when the
// read's messages are handed over.
#pragma once

#include <cstdint>
#include <span>

namespace Network {

struct ReceivedMessage {
  int cmdId = 0;
  int status = 0;
  std::span<const std::uint8_t> body;
};

}  // namespace Network
