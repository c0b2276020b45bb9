// The pool of socket event records. Records are taken on socket threads and given back on the
// main thread: taking and returning happen under the pool's lock, marking done is one atomic
// store; the messages of one socket read are taken together, so a read costs one short lock on
// the socket thread and a message none on the main thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "net/ReceivedMessage.h"
#include "net/SocketConnectEventArgs.h"
#include "net/proto/TCPCmdPacketSize.h"

namespace Network {

class SocketEventManage {
 public:
  // Idle records kept once a burst has been drained (every record is kept while one is still in
  // use, and for TrimAfterMs after, so that bursts close together reuse them), and the body
  // storage a returned record may keep: after a burst the pool holds at most
  // kKeptIdleRecords x kKeptBodyCapacity bytes of bodies (6 MiB).
  static constexpr std::size_t kKeptIdleRecords = 1024;
  static constexpr int kTrimAfterMs = 1000;  // default of TrimAfterMs
  static constexpr std::size_t kKeptBodyCapacity = TCPCmdPacketSize::RECV_MAX_SIZE;

  // A record from the pool, not done, filled with the given values (the body is copied).
  static SocketConnectEventArgs* GetNewEventArgs(const std::string& error, int netSocketType, int cmdID,
                                                 const std::vector<std::string>& fields,
                                                 std::span<const uint8_t> bytes, int size, int errorCode);
  // One record per message of a read, taken under one lock and appended to `out` in order: each
  // a SOCKT_CMD event, "Success", with the message's id, status and a copy of its body.
  static void GetNewEventArgs(std::span<const ReceivedMessage> messages,
                              std::vector<SocketConnectEventArgs*>& out);
  // Fills a record as the SOCKT_CMD event of a received message: "Success", the message's id,
  // status and a copy of its body (in the record's storage), no fields.
  static void FillMessage(SocketConnectEventArgs& e, const ReceivedMessage& message);
  // FillMessage with the body left where it is: the record views it, and the caller keeps it
  // valid for as long as the record is used.
  static void FillMessageView(SocketConnectEventArgs& e, const ReceivedMessage& message);
  // Marks the record done; it returns to the pool at the next OnFrame.
  static void Remove(SocketConnectEventArgs* e);
  // Main thread, once per frame: returns every record marked done, with its body and fields
  // cleared, to the pool; once none has been in use for TrimAfterMs, lets idle records beyond
  // kKeptIdleRecords go.
  static void OnFrame();
  // How long the pool must have had no record in use before it shrinks (ms; tests shorten it).
  static std::atomic<int>& TrimAfterMs();
  // Records taken and not yet returned (tests, diagnostics).
  static int BusyCount();
  // Records ready to be taken, and the body storage they hold in bytes (tests, diagnostics).
  static int IdleCount();
  static std::size_t IdleBodyCapacity();
};

}  // namespace Network
