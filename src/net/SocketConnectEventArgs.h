// One socket event as handed to a listener: a connect result, a failure, a close, or one
// received message with its command id, server status and body. Records are pooled by
// SocketEventManage and reused without being reset: the taker fills every field it uses.
//
// The body is a view: into the record's own storage for a record of the pool, into the frame's
// hand-over buffer for a message run by the frame loop. Either way it stays valid while the
// handler runs (later messages of the frame never move it), and not after: a handler that keeps
// bytes copies them.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Network {

// The members every message fills and reads come first, so that a message touches the first
// two cache lines of its record only.
struct SocketConnectEventArgs {
  int NetSocketType = 0;               // a NetSocketTypes value
  int CmdID = -1;                      // command id of a received message
  int ErrorCode = 0;                   // header status of a received message: 0 or less = success
  int bytesSize = 0;                   // body length
  std::span<const uint8_t> bytesData;  // the body, bytesSize bytes (see above)
  std::atomic<bool> m_remove{false};   // done: return to the pool at the next frame
  std::vector<uint8_t> bodyStorage;    // the body of a pool record (bytesData views it)
  std::string Error;                   // "Success", "Connect Fail" or "Failed"
  std::vector<std::string> fields;     // text fields (not filled by the client)
  std::string ErrorStr;                // not filled by the client
  std::string ErrorMsg;                // not filled by the client
  bool ReturnStartPage = false;        // not read
  bool ShowMsgBox = false;             // not read
};

// Handler of one command id, run on the main thread with the received message.
using OnReceiveServerMsgHandler = std::function<void(SocketConnectEventArgs* e)>;

}  // namespace Network
