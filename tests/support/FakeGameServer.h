// A fake game server on real loopback TCP, for tests and the local demo. It speaks the packet
// protocol from the server's side: it reads the client's 13-byte-header packets and writes
// 15-byte-header ones (with a status). What it answers comes from a script set by its owner: a
// reply (record and status) or an answering function per command id, echoes, pushes at given times after each
// accept, and closing or stalling on a command or on demand. It records every packet it received.
//
// One socket thread runs every connection; all public operations are safe from any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/proto/DataHelper.h"

namespace support {

// One packet as a client sent it.
struct ClientPacket {
  int session = 0;            // the connection it came on: 1 for the first accepted, ...
  int cmd = 0;                // command id
  uint8_t flags = 0;          // header flags (0x08: body compressed)
  int checkNum = 0;           // header check number
  std::vector<uint8_t> body;  // the body as sent

  // The body with the zlib step undone when the flags say compressed.
  std::vector<uint8_t> Inflated() const;
  // The body as UTF-8 text (the string commands).
  std::string Text() const { return {body.begin(), body.end()}; }
  // The body decoded as the request record T; nothing when it does not decode.
  template <class T>
  std::optional<T> Decoded() const {
    return Network::DataHelper::BytesToObject<T>(Inflated());
  }
  // The same, with a record of defaults for a body that does not decode.
  template <class T>
  T Request() const {
    return Decoded<T>().value_or(T());
  }
};

// One packet the server sends.
struct ServerPacket {
  int cmd = 0;
  int status = 0;             // 0 or less: success; 1 and more: an error code
  std::vector<uint8_t> body;  // as it goes on the wire

  // A packet whose body is the encoded record (compressed as the codec decides).
  template <Network::WireBody T>
  static ServerPacket Of(int cmd, const T& record, int status = 0) {
    bool zip = false;
    return {cmd, status, Network::DataHelper::ObjectToBytes(record, zip)};
  }
  static ServerPacket Text(int cmd, const std::string& text, int status = 0) {
    return {cmd, status, std::vector<uint8_t>(text.begin(), text.end())};
  }
};

// The 15 header bytes (magic BA FC, flags, id, status, check number 0, body length) + body.
std::vector<uint8_t> EncodeServerPacket(const ServerPacket& packet);

class FakeGameServer {
 public:
  using Millis = std::chrono::milliseconds;

  // A request of this id is answered at once with its own id and body, and is neither recorded
  // nor traced: a client that gets it back knows that every request it sent before was answered
  // and that what the server sent before came first (the tests' round trip).
  static constexpr int kRoundTripCmd = 19999;  // the last id the client dispatches

  // Listens on host:port (port 0: a free port, see Port()).
  explicit FakeGameServer(const std::string& host = "127.0.0.1", uint16_t port = 0);
  ~FakeGameServer();
  FakeGameServer(const FakeGameServer&) = delete;
  FakeGameServer& operator=(const FakeGameServer&) = delete;

  uint16_t Port() const;
  const std::string& Host() const;

  // --- the script (may change while clients are connected) ------------------------------------
  // Every request with this id is answered with this packet (replaces an earlier rule).
  void ReplyTo(int cmd, ServerPacket reply);
  // Every request with this id is answered with what the function returns for it (nothing, one
  // packet or several). It runs on the socket thread.
  using Answer = std::function<std::vector<ServerPacket>(const ClientPacket&)>;
  void AnswerWith(int cmd, Answer answer);
  // Every request with this id is answered with its own id and body.
  void EchoTo(int cmd);
  // The connection is closed when a request with this id arrives.
  void CloseOn(int cmd);
  // The connection stops being read and answered when a request with this id arrives.
  void StallOn(int cmd);
  // Sent on each connection accepted from now on, this long after its accept.
  void PushAt(Millis afterAccept, ServerPacket push);

  // --- on demand ------------------------------------------------------------------------------
  // Sent now on every open connection.
  void Push(const ServerPacket& packet);
  // Raw bytes sent now on every open connection (split or merged packets, garbage).
  void SendRaw(std::vector<uint8_t> bytes);
  // Closes every open connection.
  void CloseAll();
  // Every open connection stops being read and answered.
  void Stall();

  // --- what happened ---------------------------------------------------------------------------
  std::vector<ClientPacket> Received() const;
  int Accepted() const;
  // Connections open on the server's side (closed by neither end yet).
  int OpenConnections() const;
  // Open connections that are still read and answered (not stalled).
  int AnsweringConnections() const;
  // Waits until at least `count` packets arrived / connections were accepted / the open
  // connections are exactly `count`; false on timeout.
  bool WaitForReceived(std::size_t count, Millis timeout = Millis(10000)) const;
  bool WaitForAccepted(int count, Millis timeout = Millis(10000)) const;
  bool WaitForOpenConnections(int count, Millis timeout = Millis(10000)) const;

  // A line per accept, packet received, packet sent and close (the tool prints them).
  void SetTrace(std::function<void(const std::string&)> trace);

  struct Impl;

 private:
  std::shared_ptr<Impl> m_impl;
};

}  // namespace support
