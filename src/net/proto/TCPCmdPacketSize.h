// Sizes and version constants of the game-server packet protocol.
#pragma once

namespace Network {

struct TCPCmdPacketSize {
  static constexpr int MAX_SIZE = 131072;     // largest incoming body plus one; the receive body buffer
  static constexpr int RECV_MAX_SIZE = 6144;  // bytes asked of one socket read
};

struct TCPCmdProtocolVer {
  static constexpr int VerSign = 20140624;  // protocol version stamp (not sent)
};

}  // namespace Network
