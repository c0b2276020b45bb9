// The blocks of scene objects and components: freed blocks are kept by the thread that frees
// them, by size, and handed out again to the next object or component of that size made on that
// thread. A city or a window is taken down and drawn again as a whole, hundreds of blocks of a
// few sizes at a time; the general heap keeps only a few freed blocks of each size at hand and
// sorts and merges the rest, which the next copy then pays for block by block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/engine/MemoryChecker.h"

namespace engine {

namespace detail {

// Blocks up to this size are kept, in classes of 16 bytes; larger ones go to the heap at once.
inline constexpr std::size_t kBlockClassBytes = 16;
inline constexpr std::size_t kBlockClasses = 64;
inline constexpr std::size_t kLargestKeptBlock = kBlockClassBytes * kBlockClasses;
// At most this many bytes of freed blocks are kept per thread; past it they go to the heap.
inline constexpr std::size_t kKeptBlockBytes = std::size_t{2} << 20;

// One thread's kept blocks: a list per class, linked through the blocks themselves. Plain data,
// so that it can be reached while the thread's other objects are destroyed at its end.
struct KeptBlocks {
  void* heads[kBlockClasses];
  std::size_t bytes;  // kept in all classes
  bool draining;      // the thread is ending: blocks go to the heap
  bool registered;    // the thread's end will hand the kept blocks back to the heap
};
inline thread_local constinit KeptBlocks t_keptBlocks{};

// Registers the thread's end to hand its kept blocks back (once a thread), then keeps the block.
void KeepFirstBlock(void* block, std::size_t index);

constexpr std::size_t BlockClass(std::size_t bytes) {
  return (bytes - 1) / kBlockClassBytes;
}
constexpr std::size_t BlockClassBytes(std::size_t index) {
  return (index + 1) * kBlockClassBytes;
}

// Of the next kept block, this many bytes are fetched ahead when one is taken.
inline constexpr std::size_t kCacheLine = 64;
inline constexpr std::size_t kPrefetchedBytes = 256;

// Blocks cannot be kept under a memory checker, which must see every block freed to tell a
// dangling pointer.
inline constexpr bool kKeepBlocks = !kUnderMemoryChecker;

inline void* TakeBlock(std::size_t bytes) {
  if (!kKeepBlocks || bytes > kLargestKeptBlock) return ::operator new(bytes);
  const std::size_t index = BlockClass(bytes);
  KeptBlocks& kept = t_keptBlocks;
  if (void* block = kept.heads[index]) {
    void* next = *static_cast<void**>(block);
    kept.heads[index] = next;
    kept.bytes -= BlockClassBytes(index);
    // The next block of the class, freed long ago, is out of the cache: its first lines (its link
    // and the start of the object made there next) are fetched now, while this one is filled.
    if (next != nullptr)
      for (std::size_t at = 0; at < BlockClassBytes(index) && at < kPrefetchedBytes; at += kCacheLine)
        __builtin_prefetch(static_cast<char*>(next) + at, 1);
    return block;
  }
  return ::operator new(BlockClassBytes(index));  // any block of the class serves any size in it
}

inline void GiveBlock(void* block, std::size_t bytes) {
  if (!kKeepBlocks || bytes > kLargestKeptBlock) {
    ::operator delete(block);
    return;
  }
  const std::size_t index = BlockClass(bytes);
  KeptBlocks& kept = t_keptBlocks;
  if (kept.draining || kept.bytes + BlockClassBytes(index) > kKeptBlockBytes) {
    ::operator delete(block);
    return;
  }
  if (!kept.registered) {
    KeepFirstBlock(block, index);
    return;
  }
  *static_cast<void**>(block) = kept.heads[index];
  kept.heads[index] = block;
  kept.bytes += BlockClassBytes(index);
}

}  // namespace detail

// The allocator of `std::allocate_shared` for scene objects and components: their shared block
// (the object and its counts) comes from the thread's kept blocks.
template <class T>
class BlockAllocator {
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "kept blocks have the heap's alignment");

 public:
  using value_type = T;
  BlockAllocator() = default;
  template <class U>
  BlockAllocator(const BlockAllocator<U>&) {}  // NOLINT: rebound by shared_ptr for its block

  T* allocate(std::size_t n) { return static_cast<T*>(detail::TakeBlock(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) { detail::GiveBlock(p, n * sizeof(T)); }

  friend bool operator==(const BlockAllocator&, const BlockAllocator&) { return true; }
};

class Object;

// `std::make_shared` with the object's block from the kept blocks. Engine objects are made by
// MakeObject (ObjectPtr.h) instead: their owners are counted in a pointer type of their own.
template <class T, class... Args>
std::shared_ptr<T> MakeShared(Args&&... args) {
  static_assert(!std::is_base_of_v<Object, T>, "engine objects are made by MakeObject");
  return std::allocate_shared<T>(BlockAllocator<T>(), std::forward<Args>(args)...);
}

}  // namespace engine
