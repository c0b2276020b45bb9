// A count of the changes, anywhere in the process, of what the cameras' projections are made from
// besides their poses: a lens, viewport or size given to a camera of either kind, a new screen
// resolution, and a camera of either kind switched off or gone. A reader that keeps something
// worked out through cameras keeps this count beside it: while the count holds, only the
// cameras' poses can have changed what their projections give. Read inline, since hundreds of
// followers compare it every frame; it starts at 1, so a kept 0 never matches it.
#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

class ProjectionChanges {
 public:
  static std::uint64_t count() { return s_count.load(std::memory_order_relaxed); }
  static void Note() { s_count.fetch_add(1, std::memory_order_relaxed); }

 private:
  static inline std::atomic<std::uint64_t> s_count{1};
};

}  // namespace engine
