// An operation that finishes over several frames (asset or scene loads): tasks await it, anyone
// polls it. Its producer sets the progress and completes it; safe to poll from any thread.
#pragma once

#include <atomic>

namespace engine {

class AsyncOperation {
 public:
  AsyncOperation() = default;
  virtual ~AsyncOperation() = default;
  AsyncOperation(const AsyncOperation&) = delete;
  AsyncOperation& operator=(const AsyncOperation&) = delete;

  bool isDone() const { return m_done.load(std::memory_order_acquire); }
  float progress() const { return m_progress.load(std::memory_order_acquire); }

  // Producer side: progress in [0, 1]; Complete sets it to 1 and marks the operation done.
  void SetProgress(float value) { m_progress.store(value < 0 ? 0 : (value > 1 ? 1 : value)); }
  void Complete() {
    m_progress.store(1.0f);
    m_done.store(true, std::memory_order_release);
  }

  // A scene load asked for with activation held back stops at progress 0.9 until this is set
  // again; then the scene is built at the end of the frame and the operation completes.
  bool allowSceneActivation() const { return m_allowSceneActivation.load(std::memory_order_acquire); }
  void SetAllowSceneActivation(bool value) { m_allowSceneActivation.store(value, std::memory_order_release); }

 private:
  std::atomic<bool> m_allowSceneActivation{true};
  std::atomic<float> m_progress{0.0f};  // 0 to 1
  std::atomic<bool> m_done{false};      // finished (successfully or not)
};

}  // namespace engine
