// The pool of socket event records. Records are taken on socket threads and given back on the
// main thread, so taking, marking done and returning all happen under one lock on the pool.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "net/SocketConnectEventArgs.h"

namespace Network {

class SocketEventManage {
 public:
  // A record from the pool, not done, filled with the given values (the body is copied).
  static SocketConnectEventArgs* GetNewEventArgs(const std::string& error, int netSocketType, int cmdID,
                                                 const std::vector<std::string>& fields,
                                                 std::span<const uint8_t> bytes, int size, int errorCode);
  // Marks the record done; it returns to the pool at the next OnFrame.
  static void Remove(SocketConnectEventArgs* e);
  // Main thread, once per frame: returns every record marked done, with its body and fields
  // cleared, to the pool.
  static void OnFrame();
  // Records taken and not yet returned (tests, diagnostics).
  static int BusyCount();
};

}  // namespace Network
