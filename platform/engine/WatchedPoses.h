// A count of the kept world poses, anywhere in the process, that went stale among the transforms
// somebody watches (Transform::Watch). A reader that keeps something worked out from watched
// poses, each of them kept as it stood when the count was taken, keeps the count beside it:
// while the count holds, none of those poses changed, so their versions are the ones it kept
// without reading them. Read inline, since hundreds of followers compare it every frame; it
// starts at 1, so a kept 0 never matches it.
#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

class WatchedPoses {
 public:
  static std::uint64_t count() { return s_count.load(std::memory_order_relaxed); }
  static void Note() { s_count.fetch_add(1, std::memory_order_relaxed); }

 private:
  static inline std::atomic<std::uint64_t> s_count{1};
};

}  // namespace engine
