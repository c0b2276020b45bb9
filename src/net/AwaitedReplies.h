// The replies the client waits for (the login reply, a reply with a handler, the replay), each
// with a deadline. A server that goes quiet (a message announced and never finished, or a close
// on the request) leaves no other trace, so a reply that does not come in time logs one line and
// starts the reconnection, as a lost connection does.
#pragma once

#include <atomic>

namespace Network {

class AwaitedReplies {
 public:
  static constexpr int kReplyTimeoutMs = 15000;  // default of ReplyTimeoutMs

  // How long a reply may take (ms). Read when a frame first sees a wait.
  static std::atomic<int>& ReplyTimeoutMs();

  // The reply of cmd is awaited from now (an earlier wait for it keeps its deadline). Any thread.
  static void Expect(int cmd);
  // The reply of cmd was handled (or answered with an error status): it is no longer awaited.
  static void Arrived(int cmd);
  // Nothing is awaited any more (a new connection: replies of the old one never come).
  static void Clear();
  static bool IsAwaiting(int cmd);
  // Whether any reply is awaited at all: true from an Expect until the last wait goes. Arrived
  // with this false does nothing, so a caller with many messages may look here first.
  static const std::atomic<bool>& AnyAwaited();

  // Main thread, each frame (PlayerNetwork's): starts the deadlines of new waits; when one has passed, logs
  // it, forgets every wait, closes the connection and raises the disconnect callback.
  static void OnFrame();
};

}  // namespace Network
