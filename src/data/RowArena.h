// The memory one table's rows and its dictionaries' entries are made in: blocks cut one after
// another from chunks of 64 KiB instead of an allocation of their own each. Nothing is freed
// block by block; the chunks go when the arena does: when its table is gone and the last row
// made in it is released (each row keeps its own shared handle, and the arena while it lives).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <vector>

class RowArena : public std::pmr::memory_resource {
 public:
  // Allocates from the arena and holds it for each block it gives: the shared handle of a row
  // made with it keeps the arena while the row lives, wherever the table went.
  template <class T>
  class Allocator {
   public:
    using value_type = T;
    explicit Allocator(RowArena& arena) : m_arena(&arena) {}
    template <class U>
    Allocator(const Allocator<U>& other) : m_arena(other.m_arena) {}  // NOLINT: rebinding

    T* allocate(std::size_t count) {
      void* block = m_arena->Allocate(count * sizeof(T), alignof(T));
      m_arena->Hold();
      return static_cast<T*>(block);
    }
    void deallocate(T*, std::size_t) { m_arena->Release(); }

    template <class U>
    bool operator==(const Allocator<U>& other) const {
      return m_arena == other.m_arena;
    }

   private:
    template <class U>
    friend class Allocator;
    RowArena* m_arena;
  };

  // The arena of a new table, held by it (Release gives it up).
  static RowArena& New() { return *new RowArena(); }

  // A new row of class Row, value-initialised, in the arena.
  template <class Row>
  std::shared_ptr<Row> Make() {
    return std::allocate_shared<Row>(Allocator<Row>(*this));
  }

  // A block of bytes at the alignment (a power of two): cut inline from the newest chunk while
  // it has room, else out of line (AllocateOutOfLine).
  void* Allocate(std::size_t bytes, std::size_t alignment) {
    const auto at = reinterpret_cast<std::uintptr_t>(m_next);
    const std::size_t pad = ((at + alignment - 1) & ~(alignment - 1)) - at;
    if (bytes < m_left && pad < m_left - bytes) {
      std::byte* block = m_next + pad;
      m_next = block + bytes;
      m_left -= pad + bytes;
      return block;
    }
    return AllocateOutOfLine(bytes, alignment);
  }

  void Hold() { m_holds.fetch_add(1, std::memory_order_relaxed); }
  // Gives up one hold; the last one frees the arena.
  void Release() {
    if (m_holds.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }

  RowArena(const RowArena&) = delete;
  RowArena& operator=(const RowArena&) = delete;

 private:
  static constexpr std::size_t kChunkBytes = 64 * 1024;

  RowArena() = default;
  ~RowArena() override = default;

  // The rest of Allocate: the block that fills the newest chunk exactly, or one in a new chunk.
  void* AllocateOutOfLine(std::size_t bytes, std::size_t alignment);
  void* do_allocate(std::size_t bytes, std::size_t alignment) override { return Allocate(bytes, alignment); }
  void do_deallocate(void*, std::size_t, std::size_t) override {}
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

  std::atomic<std::size_t> m_holds{1};
  std::vector<std::unique_ptr<std::byte[]>> m_chunks;
  std::byte* m_next = nullptr;  // the free part of the newest chunk
  std::size_t m_left = 0;
};
