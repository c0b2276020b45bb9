#include "net/SocketEventManage.h"

#include <memory>
#include <mutex>

namespace Network {
namespace {

// Records are created once and reused; pointers stay valid for the life of the process.
struct EventPool {
  std::mutex mutex;                                              // guards everything below
  std::vector<std::unique_ptr<SocketConnectEventArgs>> records;  // every record ever made
  std::vector<SocketConnectEventArgs*> idle;                     // free records, last returned on top
  std::vector<SocketConnectEventArgs*> busy;                     // taken and not yet returned
};

EventPool& Pool() {
  static EventPool pool;
  return pool;
}

SocketConnectEventArgs* Take(EventPool& pool) {
  if (pool.idle.empty()) {
    pool.records.push_back(std::make_unique<SocketConnectEventArgs>());
    pool.idle.push_back(pool.records.back().get());
  }
  SocketConnectEventArgs* e = pool.idle.back();
  pool.idle.pop_back();
  pool.busy.push_back(e);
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
    e = Take(pool);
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
  std::erase_if(pool.busy, [&pool](SocketConnectEventArgs* e) {
    if (!e->m_remove) return false;
    e->bytesData.clear();
    e->fields.clear();
    pool.idle.push_back(e);
    return true;
  });
}

int SocketEventManage::BusyCount() {
  std::lock_guard lock(Pool().mutex);
  return static_cast<int>(Pool().busy.size());
}

}  // namespace Network
