#include "platform/engine/Md5Worker.h"

namespace engine {

Md5Worker::Md5Worker() : m_thread([this] { Run(); }) {}

Md5Worker::~Md5Worker() {
  {
    std::lock_guard lock(m_mutex);
    m_stopping = true;
  }
  m_changed.notify_all();
  m_thread.join();
}

void Md5Worker::Update(std::string_view bytes) {
  if (bytes.empty()) return;
  std::unique_lock lock(m_mutex);
  // A piece larger than the bound waits until nothing else does.
  m_changed.wait(lock,
                 [&] { return m_pendingBytes == 0 || m_pendingBytes + bytes.size() <= kMaxPendingBytes; });
  std::string piece;
  if (!m_spare.empty()) {
    piece = std::move(m_spare.back());
    m_spare.pop_back();
  }
  piece.assign(bytes);
  m_pendingBytes += piece.size();
  m_pending.push_back(std::move(piece));
  lock.unlock();
  m_changed.notify_all();
}

std::string Md5Worker::HexDigest() {
  std::unique_lock lock(m_mutex);
  m_changed.wait(lock, [&] { return m_pending.empty() && !m_hashing; });
  return m_md5.HexDigest();
}

void Md5Worker::Run() {
  std::unique_lock lock(m_mutex);
  while (true) {
    m_changed.wait(lock, [&] { return m_stopping || !m_pending.empty(); });
    if (m_stopping) return;
    std::string piece = std::move(m_pending.front());
    m_pending.pop_front();
    m_hashing = true;
    lock.unlock();
    m_md5.Update(piece);
    lock.lock();
    m_hashing = false;
    m_pendingBytes -= piece.size();
    if (m_spare.size() < 4) m_spare.push_back(std::move(piece));
    m_changed.notify_all();
  }
}

}  // namespace engine
