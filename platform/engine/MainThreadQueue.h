// Hand-over from other threads to the main thread: any thread posts an action, the frame loop
// runs them at the start of each frame, in the order posted.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  using Action = std::function<void()>;

  // Any thread. An empty action is dropped.
  void Post(Action action);
  // Main thread: takes what is queued under the lock and runs it outside the lock, each action
  // guarded (a failure is logged). Actions posted meanwhile wait for the next drain. A frame with
  // nothing posted reads a flag and takes no lock.
  void Drain() {
    if (m_posted.load(std::memory_order_acquire)) [[unlikely]]
      DrainPosted();
  }
  bool Empty() const;
  void Clear();  // drops what is queued without running it

 private:
  void DrainPosted();

  mutable std::mutex m_mutex;     // guards m_actions
  std::vector<Action> m_actions;  // posted, not yet run
  // Set (under the lock) as an action is queued, cleared (under the lock) as the queue is taken
  // or dropped: false only while m_actions is empty.
  std::atomic<bool> m_posted{false};
};

}  // namespace engine
