#include "platform/engine/BlockCache.h"

namespace engine::detail {

namespace {

// Made on a thread when it first keeps a block; at the thread's end (before the program's static
// objects go, for the main thread) it hands every kept block back to the heap, and the blocks
// freed after it go straight there.
struct KeptBlocksDrain {
  KeptBlocksDrain() { t_keptBlocks.registered = true; }
  ~KeptBlocksDrain() {
    KeptBlocks& kept = t_keptBlocks;
    kept.draining = true;
    for (std::size_t index = 0; index < kBlockClasses; ++index) {
      while (void* block = kept.heads[index]) {
        kept.heads[index] = *static_cast<void**>(block);
        ::operator delete(block);
      }
    }
    kept.bytes = 0;
  }
  KeptBlocksDrain(const KeptBlocksDrain&) = delete;
  KeptBlocksDrain& operator=(const KeptBlocksDrain&) = delete;
};

}  // namespace

void KeepFirstBlock(void* block, std::size_t index) {
  thread_local KeptBlocksDrain drain;
  KeptBlocks& kept = t_keptBlocks;
  if (kept.draining) {  // freed by the thread's other objects after the drain
    ::operator delete(block);
    return;
  }
  *static_cast<void**>(block) = kept.heads[index];
  kept.heads[index] = block;
  kept.bytes += BlockClassBytes(index);
}

}  // namespace engine::detail
