// Frame-stepped tasks: C++20 coroutines owned by a Behaviour and resumed by the frame loop.
//
//   engine::Task Door::Open() {
//     co_await engine::WaitForSeconds{0.5f};      // scaled time
//     co_await engine::WaitUntil{[this] { return m_ready; }};
//     co_await engine::WaitForNextFrame{};
//   }
//   StartCoroutine(Open());
//
// A task's body runs inside StartCoroutine up to its first wait. Write tasks as member or free
// functions taking their inputs by value: a coroutine lambda's captures die with the lambda.
// An exception that leaves the body is logged through Debug::LogException and ends the task.
#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/engine/AsyncOperation.h"

namespace engine {

class Behaviour;
class Engine;
class Coroutine;

// What a task can wait for (co_await one of these).
struct WaitForNextFrame {};    // resumes after Update of the next frame
struct WaitForEndOfFrame {};   // resumes after LateUpdate of this frame (next one if already past)
struct WaitForFixedUpdate {};  // resumes after FixedUpdate of the next fixed step
struct WaitForSeconds {        // resumes after Update once `seconds` of scaled time have passed
  float seconds;
};
struct WaitForSecondsRealtime {  // the same in unscaled real time
  float seconds;
};
struct WaitUntil {  // resumes after Update once the condition holds (tested from the next frame)
  std::function<bool()> condition;
};
struct WaitWhile {  // resumes after Update once the condition no longer holds
  std::function<bool()> condition;
};

namespace detail {

enum class WaitKind { None, NextFrame, EndOfFrame, FixedStep, Seconds, RealSeconds, Condition, Operation };

// The wait a suspended task is in.
struct Wait {
  WaitKind kind = WaitKind::None;
  int frame = 0;                              // frame count when the wait began
  uint64_t serial = 0;                        // task phase serial when the wait began
  double until = 0;                           // time to reach (seconds kinds)
  std::function<bool()> condition;            // Condition kind
  bool want = true;                           // value of the condition that ends the wait
  std::shared_ptr<AsyncOperation> operation;  // Operation kind
};

struct Suspend {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) const noexcept {}
  void await_resume() const noexcept {}
};

struct TaskState;

}  // namespace detail

// The result type of a task coroutine. Owns the coroutine until StartCoroutine takes it over.
class Task {
 public:
  struct promise_type {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;  // logs and ends the task

    detail::Suspend await_transform(WaitForNextFrame);
    detail::Suspend await_transform(WaitForEndOfFrame);
    detail::Suspend await_transform(WaitForFixedUpdate);
    detail::Suspend await_transform(WaitForSeconds wait);
    detail::Suspend await_transform(WaitForSecondsRealtime wait);
    detail::Suspend await_transform(WaitUntil wait);
    detail::Suspend await_transform(WaitWhile wait);
    detail::Suspend await_transform(std::shared_ptr<AsyncOperation> operation);  // null: next frame
    template <class Op>
    requires std::derived_from<Op, AsyncOperation> detail::Suspend await_transform(std::shared_ptr<Op> op) {
      return await_transform(std::shared_ptr<AsyncOperation>(std::move(op)));
    }
    detail::Suspend await_transform(const Coroutine& other);  // until that task has ended

    detail::Wait wait;  // what the task waits for while suspended
  };

  Task() = default;
  Task(Task&& other) noexcept : m_handle(other.m_handle) { other.m_handle = {}; }
  Task& operator=(Task&& other) noexcept;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task();

  explicit operator bool() const { return static_cast<bool>(m_handle); }

 private:
  friend class Engine;
  explicit Task(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}
  std::coroutine_handle<promise_type> m_handle;  // owned until started
};

namespace detail {

// A started task as the scheduler keeps it.
struct TaskState {
  std::coroutine_handle<Task::promise_type> handle;  // null once ended
  Behaviour* owner = nullptr;                        // cleared when the task ends
  bool running = false;                              // inside resume right now
  bool stopRequested = false;                        // stop once it next suspends
  bool ended = false;                                // finished, failed or stopped
  // The task phases (bits by the engine's phase) whose test can end the wait it is suspended
  // in, set by the engine each time it suspends: the other phases pass it by. None once ended.
  uint8_t phases = 0;
  bool timed = false;  // waits for a time (counted in the engine's timed waits)
};

}  // namespace detail

// Handle to a started task, for StopCoroutine and for waiting on it.
class Coroutine {
 public:
  Coroutine() = default;
  // Read without taking an owner of the state (a locked count step while other threads exist,
  // and another to let it go): the engine makes, keeps and lets go of its tasks' states on the
  // main thread, where tasks are asked about, so a state whose handle has not expired is there.
  bool IsRunning() const { return !m_state.expired() && !m_task->ended; }

 private:
  friend class Engine;
  friend class Behaviour;
  explicit Coroutine(const std::shared_ptr<detail::TaskState>& state) : m_state(state), m_task(state.get()) {}
  std::weak_ptr<detail::TaskState> m_state;
  const detail::TaskState* m_task = nullptr;  // read only while m_state has not expired
};

}  // namespace engine
