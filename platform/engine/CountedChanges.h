// A flag and a handle whose every change of value counts in WatchedPoses: public fields that a
// reader resting on that count (Behaviour::RestWhile) reads, so that it looks again when one of
// them is written with another value, wherever the write comes from. Read and assigned as a
// bool and as a Ref.
#pragma once

#include <utility>

#include "platform/engine/Object.h"
#include "platform/engine/WatchedPoses.h"

namespace engine {

class CountedFlag {
 public:
  CountedFlag(bool value = false) : m_value(value) {}  // NOLINT: assigned and read as a bool
  CountedFlag(const CountedFlag&) = default;
  CountedFlag& operator=(const CountedFlag& other) { return *this = other.m_value; }
  CountedFlag& operator=(bool value) {
    if (value == m_value) return *this;
    m_value = value;
    WatchedPoses::Note();
    return *this;
  }
  operator bool() const { return m_value; }  // NOLINT: read as a bool

 private:
  bool m_value;
};

// Counts an assignment that names another target than it held (or none instead of one). A
// handle assigned from a temporary is taken over, not copied: a copy takes a count of the
// target's owners and the temporary's end gives it back.
template <class T>
class CountedRef : public Ref<T> {
 public:
  CountedRef() = default;
  CountedRef(const CountedRef&) = default;
  CountedRef& operator=(const CountedRef& other) { return Assign(Ref<T>(other)); }
  template <class U>
  CountedRef& operator=(U&& value) {
    return Assign(Ref<T>(std::forward<U>(value)));
  }
  void Reset() { Assign(Ref<T>()); }

 private:
  CountedRef& Assign(Ref<T>&& next) {
    if (this->Get() != next.Get()) WatchedPoses::Note();
    Ref<T>::operator=(std::move(next));
    return *this;
  }
};

}  // namespace engine
