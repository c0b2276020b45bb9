#include "data/RowArena.h"

#include <memory>

void* RowArena::AllocateOutOfLine(std::size_t bytes, std::size_t alignment) {
  void* at = m_next;
  std::size_t left = m_left;
  if (std::align(alignment, bytes, at, left) == nullptr) {
    // A block of more than a quarter chunk gets one of its own (the newest chunk stays in use);
    // any other starts a new chunk. Either has room to align the block.
    const std::size_t size = bytes + alignment > kChunkBytes / 4 ? bytes + alignment : kChunkBytes;
    std::unique_ptr<std::byte[]> chunk(new std::byte[size]);
    at = chunk.get();
    left = size;
    m_chunks.push_back(std::move(chunk));
    std::align(alignment, bytes, at, left);
    if (size != kChunkBytes) return at;
  }
  m_next = static_cast<std::byte*>(at) + bytes;
  m_left = left - bytes;
  return at;
}
