// An allocator that lends a container its first block from room kept beside it by the object
// that owns both, so that a short list costs no allocation of its own. A longer list, and every
// copy of the container, takes its memory from the thread's kept blocks (BlockCache.h).
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/engine/BlockCache.h"

namespace engine {

template <class T, std::size_t N>
class InlineAllocator;

// Room for N values of T, lent to one container at a time. It must outlive the container.
template <class T, std::size_t N>
class InlineRoom {
 public:
  InlineRoom() = default;
  InlineRoom(const InlineRoom&) = delete;
  InlineRoom& operator=(const InlineRoom&) = delete;

 private:
  friend class InlineAllocator<T, N>;
  alignas(T) std::byte m_bytes[N * sizeof(T)];
  bool m_lent = false;  // a container holds it
};

template <class T, std::size_t N>
class InlineAllocator {
 public:
  using value_type = T;
  // The room belongs to one container: it never moves to another by assignment or swap.
  using propagate_on_container_copy_assignment = std::false_type;
  using propagate_on_container_move_assignment = std::false_type;
  using propagate_on_container_swap = std::false_type;
  using is_always_equal = std::false_type;
  template <class U>
  struct rebind {
    using other = InlineAllocator<U, N>;
  };

  InlineAllocator() = default;  // no room: the heap only
  explicit InlineAllocator(InlineRoom<T, N>* room) : m_room(room) {}
  template <class U>
  explicit InlineAllocator(const InlineAllocator<U, N>&) {}  // another type's room does not fit

  T* allocate(std::size_t n) {
    if (m_room && !m_room->m_lent && n <= N) {
      m_room->m_lent = true;
      return reinterpret_cast<T*>(m_room->m_bytes);
    }
    return static_cast<T*>(detail::TakeBlock(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) {
    if (m_room && p == reinterpret_cast<T*>(m_room->m_bytes)) {
      m_room->m_lent = false;
      return;
    }
    detail::GiveBlock(p, n * sizeof(T));
  }
  // A copy of the container has no room of its own: it starts on the heap.
  InlineAllocator select_on_container_copy_construction() const { return InlineAllocator(); }

  friend bool operator==(const InlineAllocator& a, const InlineAllocator& b) { return a.m_room == b.m_room; }

 private:
  InlineRoom<T, N>* m_room = nullptr;
};

}  // namespace engine
