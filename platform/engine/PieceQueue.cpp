/*
 * Hands byte pieces from callers to one worker thread and recycles their buffers. Push waits for
 * room and appends, Run takes pieces from the front and calls the work with the mutex released,
 * and Drain waits for both to be idle. One condition variable serves all these waits, so each
 * change wakes every waiter.
 */
#include "platform/engine/PieceQueue.h"

#include <utility>

namespace engine {

PieceQueue::PieceQueue(Work work, std::size_t maxPendingBytes)
    : m_work(std::move(work)), m_maxPendingBytes(maxPendingBytes), m_thread([this] { Run(); }) {}

PieceQueue::~PieceQueue() {
  {
    std::lock_guard lock(m_mutex);
    m_stopping = true;
  }
  m_changed.notify_all();
  m_thread.join();
}

void PieceQueue::Push(Piece piece) {
  if (!piece || piece->empty()) return;
  const std::size_t bytes = piece->size();
  std::unique_lock lock(m_mutex);
  // The byte count still includes the piece being worked on, as Run subtracts it only afterwards.
  // With a bound of 100 and 60 counted, a piece of 50 waits; one of 150 enters only at 0.
  m_changed.wait(
      lock, [&] { return m_ended || m_pendingBytes == 0 || m_pendingBytes + bytes <= m_maxPendingBytes; });
  if (m_ended) return;
  m_pendingBytes += bytes;
  m_pending.push_back(std::move(piece));
  lock.unlock();
  m_changed.notify_all();
}

void PieceQueue::Drain() {
  std::unique_lock lock(m_mutex);
  m_changed.wait(lock, [&] { return m_pending.empty() && !m_working; });
}

void PieceQueue::Run() {
  std::unique_lock lock(m_mutex);
  while (true) {
    m_changed.wait(lock, [&] { return m_stopping || !m_pending.empty(); });
    if (m_stopping) return;
    Piece piece = std::move(m_pending.front());
    m_pending.pop_front();
    m_working = true;
    lock.unlock();
    const bool more = m_work(*piece);
    const std::size_t bytes = piece->size();
    piece.reset();  // back to its pool before the caller hears it was worked on
    lock.lock();
    m_working = false;
    m_pendingBytes -= bytes;
    // The count goes to zero with the list, and pushers still waiting for room wake to find the
    // queue ended.
    if (!more) {
      m_ended = true;
      m_pending.clear();
      m_pendingBytes = 0;
    }
    m_changed.notify_all();
  }
}

std::shared_ptr<std::string> PiecePool::Take() {
  std::unique_ptr<std::string> buffer;
  {
    std::lock_guard lock(m_shelf->mutex);
    if (!m_shelf->buffers.empty()) {
      buffer = std::move(m_shelf->buffers.back());
      m_shelf->buffers.pop_back();
    }
  }
  if (!buffer) buffer = std::make_unique<std::string>();
  // The deleter holds its own share of the shelf, so a buffer can return after the pool is gone.
  return std::shared_ptr<std::string>(buffer.release(), [shelf = m_shelf](std::string* returned) {
    std::unique_ptr<std::string> owned(returned);
    owned->clear();
    std::lock_guard lock(shelf->mutex);
    if (shelf->buffers.size() < kKept) shelf->buffers.push_back(std::move(owned));
  });
}

}  // namespace engine
