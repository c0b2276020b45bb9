/*
 * Keeps one entry for each awaited reply and starts the reconnection when one is overdue. Expect
 * adds an entry without a deadline, OnFrame gives it one, and Arrived or Withdraw removes it. The
 * entries are shared between threads under a mutex, while an atomic flag lets the frequent callers
 * leave without locking. Each change to the entries must therefore update the flag before the lock
 * is released.
 */
#include "net/AwaitedReplies.h"

#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "core/ClientContext.h"
#include "core/Global.h"
#include "net/PlayerNetwork.h"
#include "net/TCPClient.h"
#include "net/TCPGameServerCmds.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace Network {
namespace {

struct AwaitedReplyState {
  std::atomic<int> timeoutMs{AwaitedReplies::kReplyTimeoutMs};
  std::atomic<bool> any{false};  // waits is not empty (read without the lock)
  std::mutex mutex;              // guards waits
  // command id -> deadline (real seconds), once a frame saw it; a command's waits oldest first
  std::multimap<int, std::optional<double>> waits;
};

AwaitedReplyState& State() {
  return ClientState<AwaitedReplyState>();
}

}  // namespace

std::atomic<int>& AwaitedReplies::ReplyTimeoutMs() {
  return State().timeoutMs;
}

void AwaitedReplies::Expect(int cmd) {
  AwaitedReplyState& state = State();
  std::lock_guard lock(state.mutex);
  state.waits.emplace(cmd, std::nullopt);  // after the command's earlier waits
  state.any = true;
}

void AwaitedReplies::Arrived(int cmd) {
  AwaitedReplyState& state = State();
  if (!state.any) return;  // every handled message comes here: most find nothing awaited
  std::lock_guard lock(state.mutex);
  if (const auto oldest = state.waits.find(cmd); oldest != state.waits.end()) state.waits.erase(oldest);
  state.any = !state.waits.empty();
}

void AwaitedReplies::Withdraw(int cmd) {
  AwaitedReplyState& state = State();
  std::lock_guard lock(state.mutex);
  const auto [first, last] = state.waits.equal_range(cmd);
  // Takes the last of the command's entries, the one added most recently, so older requests still
  // in flight keep their deadlines.
  if (first != last) state.waits.erase(std::prev(last));
  state.any = !state.waits.empty();
}

const std::atomic<bool>& AwaitedReplies::AnyAwaited() {
  return State().any;
}

void AwaitedReplies::Clear() {
  AwaitedReplyState& state = State();
  std::lock_guard lock(state.mutex);
  state.waits.clear();
  state.any = false;
}

bool AwaitedReplies::IsAwaiting(int cmd) {
  AwaitedReplyState& state = State();
  std::lock_guard lock(state.mutex);
  return state.waits.count(cmd) != 0;
}

void AwaitedReplies::OnFrame() {
  AwaitedReplyState& state = State();
  const double now = engine::Time::realtimeSinceStartupAsDouble();
  const int timeoutMs = state.timeoutMs.load();
  if (!state.any) return;
  std::optional<int> expired;
  {
    std::lock_guard lock(state.mutex);
    for (auto& [cmd, deadline] : state.waits) {
      if (!deadline) {
        // The deadline starts at the first frame that sees the wait: at 100.0 with 15000 ms it
        // becomes 115.0, and a frame at 115.0 or later finds it expired. Changing the timeout does
        // not move deadlines already set.
        deadline = now + timeoutMs / 1000.0;
      } else if (now >= *deadline && !expired) {
        expired = cmd;
      }
    }
    if (expired) {
      // Every wait goes, not just the expired one, so the next frame does not report another
      // overdue reply of the same connection.
      state.waits.clear();
      state.any = false;
    }
  }
  // The rest runs after the lock is released: the handlers and the disconnect callback may lead
  // back into this class, and locking the mutex again on the same thread would not work.
  if (!expired) return;
  TCPClient& client = Global::GetTcpClient();
  engine::Debug::LogWarning("No reply to " + CmdIdName(*expired) + " from " + client.GetRemoteEndPoint() +
                            " within " + std::to_string(timeoutMs) + " ms: reconnecting");
  if (PlayerNetwork* network = PlayerNetwork::Instance())
    network->DropWaitingReplyHandlers("no reply to " + CmdIdName(*expired) + " in time");
  client.Disconnect();
  Global::DisConnectCallBack();
}

}  // namespace Network
