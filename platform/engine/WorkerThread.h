// One worker thread that runs posted jobs in order. Its owner's destructor stops it: the job
// that runs finishes (jobs check stopping() to end early), queued ones are dropped, the thread
// is joined. A job may post further jobs; they run after it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class WorkerThread {
 public:
  WorkerThread() = default;
  ~WorkerThread() { Stop(); }
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  // Any thread; the thread starts with the first job.
  void Post(std::function<void()> job);
  // Asks the running job to end, drops the queue and joins. Not from a job of this worker.
  void Stop();
  // Waits until the queue is empty and no job runs. Not from a job of this worker.
  void WaitIdle();
  bool stopping() const { return m_stopping.load(); }

 private:
  void Run();

  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::deque<std::function<void()>> m_jobs;  // guarded by m_mutex
  bool m_busy = false;                       // a job runs; guarded by m_mutex
  std::atomic<bool> m_stopping{false};
  std::thread m_thread;
};

}  // namespace engine
