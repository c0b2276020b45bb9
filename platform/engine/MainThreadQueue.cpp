/*
 * Actions are queued under the mutex and run after it is released, so a running action may itself
 * call Post without deadlock.
 */
#include "platform/engine/MainThreadQueue.h"

#include "platform/engine/Guarded.h"

namespace engine {

void MainThreadQueue::Post(Action action) {
  if (!action) return;
  std::lock_guard lock(m_mutex);
  m_actions.push_back(std::move(action));
  m_posted.store(true, std::memory_order_release);
}

void MainThreadQueue::DrainPosted() {
  std::vector<Action> taken;
  {
    std::lock_guard lock(m_mutex);
    taken.swap(m_actions);
    m_posted.store(false, std::memory_order_relaxed);
  }
  for (auto& action : taken) RunGuarded(action);
}

bool MainThreadQueue::Empty() const {
  std::lock_guard lock(m_mutex);
  return m_actions.empty();
}

void MainThreadQueue::Clear() {
  // Declared before the lock, so the dropped actions are destroyed after the mutex is released.
  std::vector<Action> dropped;
  std::lock_guard lock(m_mutex);
  dropped.swap(m_actions);
  m_posted.store(false, std::memory_order_relaxed);
}

}  // namespace engine
