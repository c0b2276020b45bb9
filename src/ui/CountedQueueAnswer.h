// A hook answering yes or no about a queue record, with the count of changes its answers follow
// when its owner keeps one: an answer given for a record stands, for a record of the same finish
// time, until the count moves, so that a caller asking at every frame asks again only then.
// Assigning a plain callable sets a hook without a count, asked every time: a hook put in place
// of another never keeps the other's count.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <utility>

namespace response {
class UserQueue;
}

class CountedQueueAnswer {
 public:
  using Answer = std::function<bool(const response::UserQueue&)>;
  // The owner's count of changes, read at each question (a function, so that the count is the
  // current context's).
  using Changes = std::uint64_t (*)();

  CountedQueueAnswer() = default;
  template <class F>
  requires std::constructible_from<Answer, F> CountedQueueAnswer& operator=(F&& answer) {
    m_answer = std::forward<F>(answer);
    m_changes = nullptr;
    return *this;
  }
  // The answer and the count of changes it follows.
  void SetCounted(Answer answer, Changes counter) {
    m_answer = std::move(answer);
    m_changes = counter;
  }

  explicit operator bool() const { return static_cast<bool>(m_answer); }
  bool operator()(const response::UserQueue& record) const { return m_answer(record); }
  const Answer& answer() const { return m_answer; }
  // Null: the answers follow no count, and are asked every time.
  Changes changes() const { return m_changes; }

 private:
  Answer m_answer;
  Changes m_changes = nullptr;
};
