// A process-wide count of changes of one kind (the kind named by Tag). A reader that keeps
// something worked out from what those changes touch keeps the count beside it: while the count
// holds, nothing of that kind changed. Read inline, since hundreds of followers compare such
// counts every frame; it starts at 1, so a kept 0 never matches it. `Also` is another count that
// each change of this kind counts too (void: none), so that a reader watching both kinds compares
// that one count alone.
#pragma once

#include <atomic>
#include <cstdint>
#include <type_traits>

namespace engine {

template <class Tag, class Also = void>
class ChangeCount {
 public:
  static std::uint64_t count() { return s_count.load(std::memory_order_relaxed); }
  // The count itself, for a reader that rests until it moves (Behaviour::RestWhile).
  static const std::atomic<std::uint64_t>& counter() { return s_count; }
  static void Note() {
    s_count.fetch_add(1, std::memory_order_relaxed);
    if constexpr (!std::is_void_v<Also>) Also::Note();
  }

 private:
  static inline std::atomic<std::uint64_t> s_count{1};
};

}  // namespace engine
