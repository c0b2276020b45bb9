/*
 * Hands pieces to a queue whose callback feeds them to the digest, and drains it before reading
 * the result.
 */
#include "platform/engine/Md5Worker.h"

#include <memory>

namespace engine {

Md5Worker::Md5Worker()
    : m_queue(
          [this](std::string_view piece) {
            m_md5.Update(piece);
            return true;
          },
          kMaxPendingBytes) {}

void Md5Worker::Update(std::string_view bytes) {
  // An empty text would not change the digest, so nothing is allocated for it.
  if (!bytes.empty()) m_queue.Push(std::make_shared<const std::string>(bytes));
}

void Md5Worker::Update(PieceQueue::Piece piece) {
  m_queue.Push(std::move(piece));
}

std::string Md5Worker::HexDigest() {
  m_queue.Drain();
  return m_md5.HexDigest();
}

}  // namespace engine
