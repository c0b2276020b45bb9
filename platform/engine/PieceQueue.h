// Pieces of bytes worked on by a thread of its own, in the order given, while the caller goes on
// (a transfer hands over what it received while the next bytes arrive). Pieces are shared, not
// copied, so one piece may go to several queues; at most a bound of bytes waits at a time, so a
// fast caller waits for the work rather than piling up memory.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

class PieceQueue {
 public:
  using Piece = std::shared_ptr<const std::string>;
  // Works on one piece on the queue's thread; false once it wants no more.
  using Work = std::function<bool(std::string_view)>;

  PieceQueue(Work work, std::size_t maxPendingBytes);
  ~PieceQueue();  // drops what waits and joins the thread
  PieceQueue(const PieceQueue&) = delete;
  PieceQueue& operator=(const PieceQueue&) = delete;

  // Queues the piece behind those given before; a piece larger than the bound waits until nothing
  // else does. Pieces given once the work wanted no more are dropped.
  void Push(Piece piece);
  // Waits until every piece given is worked on, or dropped once the work wanted no more; what the
  // work wrote may be read afterwards.
  void Drain();

 private:
  void Run();

  const Work m_work;
  const std::size_t m_maxPendingBytes;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::deque<Piece> m_pending;     // guarded by m_mutex
  std::size_t m_pendingBytes = 0;  // guarded by m_mutex
  bool m_working = false;          // the thread works on a piece; guarded by m_mutex
  bool m_ended = false;            // the work wanted no more; guarded by m_mutex
  bool m_stopping = false;         // guarded by m_mutex
  std::thread m_thread;            // last: it starts once the rest is made
};

// Buffers for pieces, each back on the shelf once every queue given it let go of it, so that a long
// transfer does not allocate (and fault in) a fresh buffer for every piece. Buffers may outlive
// the pool.
class PiecePool {
 public:
  // An empty buffer, with the room it had.
  std::shared_ptr<std::string> Take();

 private:
  static constexpr std::size_t kKept = 24;
  struct Shelf {
    std::mutex mutex;
    std::vector<std::unique_ptr<std::string>> buffers;  // guarded by mutex
  };
  std::shared_ptr<Shelf> m_shelf = std::make_shared<Shelf>();
};

}  // namespace engine
