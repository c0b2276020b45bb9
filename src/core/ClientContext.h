// The one owner of the client's state: each subsystem keeps its managers' state in state objects
// of its own, made on first use inside the current context and destroyed with it. The executable
// makes one context for the run; each test makes its own, so no state leaks from one to the next.
//
//   struct ItemState { std::map<int, Item> m_items; };
//   ItemState& state = ClientState<ItemState>();
//
// Contexts nest like the engine's: the newest one alive is current, and when it goes the one
// before it is current again. Without any, Current() is a context of the process's own.
// State objects are made on the main thread; reading a state made already is safe from any
// thread (the socket threads reach the network's state this way).
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

class ClientContext {
 public:
  static constexpr std::size_t kMaxStateTypes = 256;

  // The newest context alive, else the process's own (made, with its subsystems, on first use).
  // Put in place at its callers: every state read starts here, many times a frame.
  static ClientContext& Current() {
    if (ClientContext* current = s_current.load(std::memory_order_acquire)) [[likely]]
      return *current;
    return ProcessContext();
  }

  // Becomes the current context, then has every subsystem register itself into it.
  ClientContext();
  // Destroys the state objects newest first while still current, then the previous context is
  // current again.
  ~ClientContext();
  ClientContext(const ClientContext&) = delete;
  ClientContext& operator=(const ClientContext&) = delete;

  // The state object of type T, default-constructed on first use. Put in place at its callers:
  // the common answer (a state made already) is three loads and their tests, the first use of a
  // type and of its state each a call of their own.
  template <class T>
  T& Get() {
    const std::size_t slot = SlotOf<T>();
    if (void* object = m_slots[slot].load(std::memory_order_acquire)) [[likely]]
      return *static_cast<T*>(object);
    return MakeState<T>(slot);
  }
  // The state object of type T when it was made already, else null. Never makes one.
  template <class T>
  T* Find() const {
    return static_cast<T*>(m_slots[SlotOf<T>()].load(std::memory_order_acquire));
  }

 private:
  using Create = void* (*)();
  using Destroy = void (*)(void*);

  static constexpr std::size_t kNoSlot = SIZE_MAX;

  // The slot of type T, handed out on the type's first use (in any context).
  template <class T>
  static std::size_t SlotOf() {
    const std::size_t slot = s_slotOf<T>.load(std::memory_order_acquire);
    if (slot != kNoSlot) [[likely]]
      return slot;
    return AssignSlot(s_slotOf<T>);
  }
  template <class T>
  static inline constinit std::atomic<std::size_t> s_slotOf{kNoSlot};
  // Hands `slot` the next slot unless another thread did first; its slot either way.
  [[gnu::cold, gnu::noinline]] static std::size_t AssignSlot(std::atomic<std::size_t>& slot);
  static std::size_t NextSlot();
  template <class T>
  [[gnu::cold, gnu::noinline]] T& MakeState(std::size_t slot) {
    return *static_cast<T*>(Make(
        slot, [] { return static_cast<void*>(new T()); }, [](void* p) { delete static_cast<T*>(p); }));
  }
  void* Make(std::size_t slot, Create create, Destroy destroy);
  // Makes the process's own context on first use; it then is the current one.
  [[gnu::cold]] static ClientContext& ProcessContext();

  static inline constinit std::atomic<ClientContext*> s_current{nullptr};  // the newest context alive

  std::array<std::atomic<void*>, kMaxStateTypes> m_slots{};  // state object by type slot
  std::recursive_mutex m_makeMutex;                          // a constructor may make other states
  std::vector<std::pair<void*, Destroy>> m_made;             // in the order made
  ClientContext* m_previous = nullptr;                       // current before this one
};

// The current context's state object of type T.
template <class T>
T& ClientState() {
  return ClientContext::Current().Get<T>();
}
