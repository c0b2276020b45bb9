// An MD5 digest taken on a thread of its own while the caller goes on with its work (a transfer
// hashes what it received while the next bytes arrive). The pieces are copied in and hashed in
// the order given; at most kMaxPendingBytes wait at a time, so a fast caller waits for the hash
// rather than piling up memory.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/engine/Md5.h"

namespace engine {

class Md5Worker {
 public:
  static constexpr std::size_t kMaxPendingBytes = 4u << 20;

  Md5Worker();
  ~Md5Worker();  // drops what waits and joins the thread
  Md5Worker(const Md5Worker&) = delete;
  Md5Worker& operator=(const Md5Worker&) = delete;

  // Queues a copy of the bytes behind those given before.
  void Update(std::string_view bytes);
  // Waits until every piece given is hashed; the digest of them (as Md5::HexDigest). The digest
  // starts again afterwards.
  std::string HexDigest();

 private:
  void Run();

  Md5 m_md5;  // touched by the thread while pieces wait or one is hashed, else by the caller
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::deque<std::string> m_pending;  // guarded by m_mutex
  std::vector<std::string> m_spare;   // buffers of hashed pieces, for reuse; guarded by m_mutex
  std::size_t m_pendingBytes = 0;     // guarded by m_mutex
  bool m_hashing = false;             // the thread hashes a piece; guarded by m_mutex
  bool m_stopping = false;            // guarded by m_mutex
  std::thread m_thread;
};

}  // namespace engine
