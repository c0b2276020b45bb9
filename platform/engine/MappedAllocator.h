// An allocator that maps large blocks straight from the system (mmap) and gives them back to it
// when they are freed, and takes small ones from the ordinary heap. For buffers that a burst can
// grow large on one thread and another thread frees: from the heap, the freed space would stay
// with the growing thread's arena (the C library trims neither those arenas' tops nor, once a
// large block was freed, any block below a threshold it raised itself), so the process would keep
// a burst's memory for good.
#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdlib>
#include <new>

namespace engine {

template <class T>
class MappedAllocator {
 public:
  using value_type = T;
  // Blocks of this many bytes and more are mapped.
  static constexpr std::size_t kMapFromBytes = std::size_t{64} << 10;

  MappedAllocator() = default;
  template <class U>
  MappedAllocator(const MappedAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    const std::size_t bytes = n * sizeof(T);
    if (bytes < kMapFromBytes) {
      if (void* block = std::malloc(bytes == 0 ? 1 : bytes)) return static_cast<T*>(block);
      throw std::bad_alloc();
    }
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) throw std::bad_alloc();
    return static_cast<T*>(block);
  }

  void deallocate(T* block, std::size_t n) noexcept {
    const std::size_t bytes = n * sizeof(T);
    if (bytes < kMapFromBytes) {
      std::free(block);
    } else {
      munmap(block, bytes);
    }
  }

  template <class U>
  bool operator==(const MappedAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace engine
