#include "net/SocketEventManage.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include "core/ClientContext.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/TCPCmdPacketSize.h"

namespace Network {
namespace {

// Records are created on demand and reused; a taken record stays at its address until it is
// returned. The net subsystem's registration makes the pool, before the context's connections
// (whose socket threads take records) exist, so they go first.
struct EventPool {
  std::mutex mutex;                                           // guards idle and busy
  std::vector<std::unique_ptr<SocketConnectEventArgs>> idle;  // ready to be taken; the last goes first
  std::vector<std::unique_ptr<SocketConnectEventArgs>> busy;  // taken and not yet returned
  // Main thread only (OnFrame): the busy records of the walk, the ones still in use and the
  // ones given back.
  std::vector<std::unique_ptr<SocketConnectEventArgs>> walked;
  std::vector<std::unique_ptr<SocketConnectEventArgs>> stillBusy;
  std::vector<std::unique_ptr<SocketConnectEventArgs>> freed;
  std::atomic<std::size_t> marked{0};  // records marked done since the last walk
  std::size_t taken = 0;               // records taken since the last walk (under mutex)
  bool overBound = false;              // main thread: the last walk left more idle than kept
  std::atomic<int> trimAfterMs{SocketEventManage::kTrimAfterMs};
  // Main thread: when the pool was last found with nothing in use (a burst drained), if since.
  std::optional<std::chrono::steady_clock::time_point> drainedSince;
};

EventPool& Pool() {
  return ClientState<EventPool>();
}

// Gives a record's body storage back when it is above the kept bound.
void ClearForReuse(SocketConnectEventArgs& e) {
  if (e.bodyStorage.capacity() > SocketEventManage::kKeptBodyCapacity) {
    std::vector<uint8_t>().swap(e.bodyStorage);
  } else {
    e.bodyStorage.clear();
  }
  e.bytesData = {};
  if (!e.fields.empty()) e.fields.clear();  // most hold none: their line stays untouched
}

// Moves an idle record (or a new one) to the busy list, not done. Under the pool's lock.
SocketConnectEventArgs* TakeLocked(EventPool& pool) {
  if (pool.idle.empty()) {
    pool.busy.push_back(std::make_unique<SocketConnectEventArgs>());
  } else {
    pool.busy.push_back(std::move(pool.idle.back()));
    pool.idle.pop_back();
  }
  ++pool.taken;
  SocketConnectEventArgs* e = pool.busy.back().get();
  e->m_remove.store(false, std::memory_order_relaxed);
  return e;
}

}  // namespace

SocketConnectEventArgs* SocketEventManage::GetNewEventArgs(const std::string& error, int netSocketType,
                                                           int cmdID, const std::vector<std::string>& fields,
                                                           std::span<const uint8_t> bytes, int size,
                                                           int errorCode) {
  EventPool& pool = Pool();
  SocketConnectEventArgs* e;
  {
    std::lock_guard lock(pool.mutex);
    e = TakeLocked(pool);
  }
  // The record is the taker's alone until it is handed on; only m_remove is shared.
  e->Error = error;
  e->NetSocketType = netSocketType;
  e->CmdID = cmdID;
  e->fields = fields;
  e->bodyStorage.assign(bytes.begin(), bytes.end());
  e->bytesData = e->bodyStorage;
  e->bytesSize = size;
  e->ErrorCode = errorCode;
  return e;
}

void SocketEventManage::GetNewEventArgs(std::span<const ReceivedMessage> messages,
                                        std::vector<SocketConnectEventArgs*>& out) {
  EventPool& pool = Pool();
  const std::size_t first = out.size();
  {
    std::lock_guard lock(pool.mutex);
    for (std::size_t i = 0; i < messages.size(); ++i) out.push_back(TakeLocked(pool));
  }
  for (std::size_t i = 0; i < messages.size(); ++i) FillMessage(*out[first + i], messages[i]);
}

void SocketEventManage::FillMessage(SocketConnectEventArgs& e, const ReceivedMessage& message) {
  e.bodyStorage.assign(message.body.begin(), message.body.end());
  FillMessageView(e, {message.cmdId, message.status, e.bodyStorage});
}

void SocketEventManage::FillMessageView(SocketConnectEventArgs& e, const ReceivedMessage& message) {
  static constexpr std::string_view kSuccess = "Success";
  if (e.Error != kSuccess) e.Error = kSuccess;  // a reused record mostly holds it already
  e.NetSocketType = static_cast<int>(NetSocketTypes::SOCKT_CMD);
  e.CmdID = message.cmdId;
  if (!e.fields.empty()) e.fields.clear();
  e.bytesData = message.body;
  e.bytesSize = static_cast<int>(message.body.size());
  e.ErrorCode = message.status;
  e.m_remove.store(false, std::memory_order_relaxed);
}

void SocketEventManage::Remove(SocketConnectEventArgs* e) {
  // Release: what the holder did with the record happens before OnFrame reuses it.
  if (e == nullptr) return;
  e->m_remove.store(true, std::memory_order_release);
  Pool().marked.fetch_add(1, std::memory_order_release);
}

void SocketEventManage::OnFrame() {
  EventPool& pool = Pool();
  // Nothing to return and nothing to let go: no lock, so that frames without messages cost the
  // socket threads nothing.
  if (pool.marked.exchange(0, std::memory_order_acquire) == 0 && !pool.overBound) return;
  {
    std::lock_guard lock(pool.mutex);
    pool.walked.swap(pool.busy);
  }
  // Outside the lock, so that socket threads taking records do not wait for the walk.
  for (auto& record : pool.walked) {
    if (record->m_remove.load(std::memory_order_acquire)) {
      ClearForReuse(*record);
      pool.freed.push_back(std::move(record));
    } else {
      pool.stillBusy.push_back(std::move(record));
    }
  }
  pool.walked.clear();
  std::size_t bound = 0;  // list capacity kept: twice the larger list, at least kKeptIdleRecords
  bool trimmed = false;   // the pool shrank after a burst
  {
    std::lock_guard lock(pool.mutex);
    // Taken during the walk: after the older ones, so the busy list keeps the order of taking.
    for (auto& record : pool.busy) pool.stillBusy.push_back(std::move(record));
    pool.busy.swap(pool.stillBusy);
    if (pool.idle.empty()) {
      pool.idle.swap(pool.freed);
    } else {
      for (auto& record : pool.freed) pool.idle.push_back(std::move(record));
      pool.freed.clear();
    }
    // While records are in use (or were taken since the last walk, also when given back within
    // the frame) the burst goes on and every idle record is kept for it; once it has stayed
    // drained for TrimAfterMs the pool shrinks back to kKeptIdleRecords. The records let go are
    // destroyed after the lock.
    const auto now = std::chrono::steady_clock::now();
    const bool inUse = !pool.busy.empty() || pool.taken != 0;
    pool.taken = 0;
    if (inUse) {
      pool.drainedSince.reset();
    } else if (!pool.drainedSince) {
      pool.drainedSince = now;
    }
    const bool drained =
        pool.drainedSince && now - *pool.drainedSince >= std::chrono::milliseconds(pool.trimAfterMs.load());
    const std::size_t keep = drained ? kKeptIdleRecords : pool.idle.size();
    trimmed = pool.idle.size() > keep;
    while (pool.idle.size() > keep) {
      pool.freed.push_back(std::move(pool.idle.back()));
      pool.idle.pop_back();
    }
    pool.overBound = pool.idle.size() > kKeptIdleRecords;
    bound = std::max({kKeptIdleRecords, pool.busy.size(), pool.idle.size()});
    for (auto* list : {&pool.idle, &pool.busy}) {
      if (list->capacity() > 2 * bound) list->shrink_to_fit();
    }
  }
  pool.stillBusy.clear();
  pool.freed.clear();
  for (auto* list : {&pool.walked, &pool.stillBusy, &pool.freed}) {
    if (list->capacity() > 2 * bound) list->shrink_to_fit();
  }
#ifdef __GLIBC__
  // The allocator keeps freed small blocks resident; a shrink after a burst hands them back to
  // the system, so a flood's memory does not stay with the process.
  if (trimmed) malloc_trim(0);
#endif
}

std::atomic<int>& SocketEventManage::TrimAfterMs() {
  return Pool().trimAfterMs;
}

int SocketEventManage::BusyCount() {
  EventPool& pool = Pool();
  std::lock_guard lock(pool.mutex);
  return static_cast<int>(pool.busy.size());
}

int SocketEventManage::IdleCount() {
  EventPool& pool = Pool();
  std::lock_guard lock(pool.mutex);
  return static_cast<int>(pool.idle.size());
}

std::size_t SocketEventManage::IdleBodyCapacity() {
  EventPool& pool = Pool();
  std::lock_guard lock(pool.mutex);
  std::size_t bytes = 0;
  for (const auto& record : pool.idle) bytes += record->bodyStorage.capacity();
  return bytes;
}

}  // namespace Network
