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

  // One more reply of cmd is awaited from now, with a deadline of its own (requests of one
  // command in flight each await their reply). Any thread.
  static void Expect(int cmd);
  // A reply of cmd was handled (or answered with an error status): the oldest wait for cmd goes.
  static void Arrived(int cmd);
  // The request of the newest wait for cmd did not go out: that wait goes. Any thread.
  static void Withdraw(int cmd);
  // Nothing is awaited any more (a new connection: replies of the old one never come).
  static void Clear();
  static bool IsAwaiting(int cmd);
  // Whether any reply is awaited at all: true from an Expect until the last wait goes. Arrived
  // with this false does nothing, so a caller with many messages may look here first.
  static const std::atomic<bool>& AnyAwaited();

  // Main thread, each frame (PlayerNetwork's): starts the deadlines of new waits; when one has
  // passed, logs it, forgets every wait, drops the reply handlers waiting (with their own log
  // line), closes the connection and raises the disconnect callback.
  static void OnFrame();
};

}  // namespace Network
