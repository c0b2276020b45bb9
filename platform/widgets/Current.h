// "The component whose callback list is running": UIButton::current() and its kin. A scope
// sets it for the length of a raise and restores the previous one after (raises may nest).
#pragma once

#include "platform/engine/Object.h"

namespace widgets {

template <class T>
class Current {
 public:
  static engine::Ref<T> Get() { return Slot(); }

  class Scope {
   public:
    explicit Scope(T* component) : m_previous(Slot()) { Slot() = engine::Ref<T>(component); }
    ~Scope() { Slot() = m_previous; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    engine::Ref<T> m_previous;
  };

 private:
  static engine::Ref<T>& Slot() {
    static engine::Ref<T> current;
    return current;
  }
};

}  // namespace widgets
