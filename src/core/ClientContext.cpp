/*
 * Makes, finds and destroys the state objects of the client contexts. A state type gets one slot
 * number for the whole process, and each context keeps its own object under that number.
 */
#include "core/ClientContext.h"

#include <cstdio>
#include <cstdlib>

#include "core/Subsystems.h"

namespace {

std::atomic<std::size_t> s_nextSlot{0};  // slots handed out to state types

}  // namespace

ClientContext& ClientContext::ProcessContext() {
  if (ClientContext* current = s_current.load(std::memory_order_acquire)) return *current;
  // The process's own context: made once and never destroyed, so no exit-time order matters.
  static ClientContext* const processContext = new ClientContext();
  (void)processContext;
  // The constructor has already made the new context current, so it is read back from there.
  return *s_current.load(std::memory_order_acquire);
}

// The exchange comes first, so subsystems registering through Current() reach this context.
ClientContext::ClientContext() : m_previous(s_current.exchange(this, std::memory_order_acq_rel)) {
  RegisterSubsystems();
}

ClientContext::~ClientContext() {
  // A destructor may still reach another state (even make one anew): go until none is left.
  std::unique_lock lock(m_makeMutex);
  while (!m_made.empty()) {
    auto [object, destroy] = m_made.back();
    m_made.pop_back();
    // The slot is emptied before the object is destroyed, so a destructor asking for that type
    // gets a new object, which the loop then destroys too.
    for (auto& slot : m_slots) {
      void* expected = object;
      if (slot.compare_exchange_strong(expected, nullptr)) break;
    }
    lock.unlock();
    destroy(object);
    lock.lock();
  }
  lock.unlock();
  ClientContext* expected = this;
  // Restores the previous context only if this one is still current.
  s_current.compare_exchange_strong(expected, m_previous, std::memory_order_acq_rel);
}

std::size_t ClientContext::NextSlot() {
  const std::size_t slot = s_nextSlot.fetch_add(1);
  if (slot >= kMaxStateTypes) {
    std::fputs("ClientContext: more state types than kMaxStateTypes\n", stderr);
    std::abort();
  }
  return slot;
}

std::size_t ClientContext::AssignSlot(std::atomic<std::size_t>& slot) {
  static std::mutex assigning;
  std::lock_guard lock(assigning);
  // Checked again under the lock: a thread that lost the race keeps the slot already given.
  if (slot.load(std::memory_order_acquire) == kNoSlot) slot.store(NextSlot(), std::memory_order_release);
  return slot.load(std::memory_order_acquire);
}

void* ClientContext::Make(std::size_t slot, Create create, Destroy destroy) {
  std::lock_guard lock(m_makeMutex);
  if (void* object = m_slots[slot].load(std::memory_order_acquire)) return object;
  // States made inside this constructor enter m_made first, so they are destroyed after the object
  // that needed them.
  void* object = create();
  m_made.emplace_back(object, destroy);
  m_slots[slot].store(object, std::memory_order_release);
  return object;
}
