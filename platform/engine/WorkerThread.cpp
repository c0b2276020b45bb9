/*
 * Jobs pass through a queue under one mutex, and one condition variable wakes both the worker and
 * the WaitIdle callers, hence notify_all throughout.
 */
#include "platform/engine/WorkerThread.h"

#include "platform/engine/Debug.h"

namespace engine {

void WorkerThread::Post(std::function<void()> job) {
  std::lock_guard lock(m_mutex);
  if (m_stopping) return;
  m_jobs.push_back(std::move(job));
  if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
  m_changed.notify_all();
}

void WorkerThread::Stop() {
  {
    std::lock_guard lock(m_mutex);
    m_stopping = true;
    m_jobs.clear();
    m_changed.notify_all();
  }
  // Joined outside the lock, since Run needs the mutex to see m_stopping and return.
  if (m_thread.joinable()) m_thread.join();
}

void WorkerThread::WaitIdle() {
  std::unique_lock lock(m_mutex);
  m_changed.wait(lock, [this] { return (m_jobs.empty() && !m_busy) || m_stopping; });
}

void WorkerThread::Run() {
  std::unique_lock lock(m_mutex);
  while (true) {
    m_changed.wait(lock, [this] { return !m_jobs.empty() || m_stopping; });
    if (m_stopping) return;
    auto job = std::move(m_jobs.front());
    m_jobs.pop_front();
    m_busy = true;
    // The job runs unlocked so that it can call Post; m_busy keeps WaitIdle waiting though the
    // queue may be empty.
    lock.unlock();
    try {
      job();
    } catch (const std::exception& e) {
      Debug::LogException(e.what());
    }
    lock.lock();
    m_busy = false;
    m_changed.notify_all();
  }
}

}  // namespace engine
