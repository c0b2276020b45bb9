// A locked stack of reusable out-packets. Pop hands out a pooled packet or a new one.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "TCPOutPacket.h"

namespace Network {

class TCPOutPacketPool {
 public:
  explicit TCPOutPacketPool(std::size_t capacity = 0);

  // A pooled packet, or a new one when the pool is empty.
  std::unique_ptr<TCPOutPacket> Pop();
  // Clears the packet (bytes, command id, length) and stacks it. A null item throws
  // engine::NullReferenceException.
  void Push(std::unique_ptr<TCPOutPacket> item);
  std::size_t Count() const;

 private:
  mutable std::mutex m_lock;                          // guards m_pool
  std::vector<std::unique_ptr<TCPOutPacket>> m_pool;  // the stack, top at the back
};

}  // namespace Network
