// An MD5 digest taken on a thread of its own while the caller goes on with its work (a transfer
// hashes what it received while the next bytes arrive). The pieces are hashed in the order given;
// at most kMaxPendingBytes wait at a time, so a fast caller waits for the hash rather than piling
// up memory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/engine/Md5.h"
#include "platform/engine/PieceQueue.h"

namespace engine {

class Md5Worker {
 public:
  static constexpr std::size_t kMaxPendingBytes = 4u << 20;

  Md5Worker();
  Md5Worker(const Md5Worker&) = delete;
  Md5Worker& operator=(const Md5Worker&) = delete;

  // Queues a copy of the bytes behind those given before.
  void Update(std::string_view bytes);
  // Queues the piece itself, which others may share; it is not changed.
  void Update(PieceQueue::Piece piece);
  // Waits until every piece given is hashed; the digest of them (as Md5::HexDigest). The digest
  // starts again afterwards.
  std::string HexDigest();

 private:
  Md5 m_md5;           // touched by the queue's thread while pieces wait, else by the caller
  PieceQueue m_queue;  // last: its thread goes (dropping what waits) before the digest does
};

}  // namespace engine
