#include "net/SocketEventManage.h"

#include <mutex>

#include "core/ClientContext.h"
#include "core/SList.h"
#include "net/proto/TCPCmdPacketSize.h"

namespace Network {
namespace {

// Body storage up to one socket read is kept by a returned record.
constexpr std::size_t kKeptBodyCapacity = TCPCmdPacketSize::RECV_MAX_SIZE;

// Records are created once in the list's blocks and reused; pointers to them stay valid for the
// life of the client context. The net subsystem's registration makes the pool, before the
// context's connections (whose socket threads take records) exist, so they go first.
struct EventPool {
  std::mutex mutex;  // guards the list and every m_remove
  SSList::SList<SocketConnectEventArgs> m_connectEventPool;
};

EventPool& Pool() {
  return ClientState<EventPool>();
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
    e = &pool.m_connectEventPool.Pop()->baseElement;
    e->m_remove = false;
  }
  // The record is the taker's alone until it is handed on; only m_remove is shared.
  e->Error = error;
  e->NetSocketType = netSocketType;
  e->CmdID = cmdID;
  e->fields = fields;
  e->bytesData.assign(bytes.begin(), bytes.end());
  e->bytesSize = size;
  e->ErrorCode = errorCode;
  return e;
}

void SocketEventManage::Remove(SocketConnectEventArgs* e) {
  if (e == nullptr) return;
  std::lock_guard lock(Pool().mutex);
  e->m_remove = true;
}

void SocketEventManage::OnFrame() {
  EventPool& pool = Pool();
  std::lock_guard lock(pool.mutex);
  auto& seek = pool.m_connectEventPool.GetGlobalBusyListSeek();
  while (auto* element = seek.GetNextElement()) {
    SocketConnectEventArgs& e = element->baseElement;
    if (!e.m_remove) continue;
    // A large body's storage is let go, so that records which once carried one do not keep it
    // for the life of the process; small ones keep theirs for the next message.
    if (e.bytesData.capacity() > kKeptBodyCapacity) {
      std::vector<uint8_t>().swap(e.bytesData);
    } else {
      e.bytesData.clear();
    }
    e.fields.clear();
    pool.m_connectEventPool.Push(element);
  }
}

int SocketEventManage::BusyCount() {
  EventPool& pool = Pool();
  std::lock_guard lock(pool.mutex);
  return pool.m_connectEventPool.CurrentBusyCount();
}

}  // namespace Network
