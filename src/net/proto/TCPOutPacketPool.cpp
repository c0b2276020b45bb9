#include "TCPOutPacketPool.h"

#include "platform/engine/EngineException.h"

namespace Network {

TCPOutPacketPool::TCPOutPacketPool(std::size_t capacity) {
  m_pool.reserve(capacity);
}

std::unique_ptr<TCPOutPacket> TCPOutPacketPool::Pop() {
  {
    std::lock_guard lock(m_lock);
    if (!m_pool.empty()) {
      std::unique_ptr<TCPOutPacket> packet = std::move(m_pool.back());
      m_pool.pop_back();
      return packet;
    }
  }
  return std::make_unique<TCPOutPacket>();
}

void TCPOutPacketPool::Push(std::unique_ptr<TCPOutPacket> item) {
  if (!item) throw engine::NullReferenceException("添加到TCPOutPacketPool 的item不能是空(null)");
  item->Reset();
  std::lock_guard lock(m_lock);
  m_pool.push_back(std::move(item));
}

std::size_t TCPOutPacketPool::Count() const {
  std::lock_guard lock(m_lock);
  return m_pool.size();
}

}  // namespace Network
