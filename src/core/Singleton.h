// A lazily created single instance of a plain class: `class BIManager : public Singleton<BIManager>`.
// The instance is made on first use and lives in the current client context until
// DestroyInstance or the end of the context. Main thread only.
#pragma once

#include <memory>

#include "core/ClientContext.h"

template <class T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;
  virtual ~Singleton() = default;

  // The instance, created (and initialised) on first use.
  static T& GetInstance() {
    if (Slot().instance == nullptr) CreateInstance();
    return static_cast<T&>(*Slot().instance);
  }
  static T& instance() { return GetInstance(); }

  // Creates the instance when there is none: stores it first, then calls its Init, so Init may
  // already use GetInstance.
  static void CreateInstance() {
    auto& slot = Slot();
    if (slot.instance != nullptr) return;
    slot.instance.reset(new T());
    slot.instance->Init();
  }

  // Calls UnInit of the instance, then destroys it; the next GetInstance creates a new one.
  static void DestroyInstance() {
    auto& slot = Slot();
    if (slot.instance == nullptr) return;
    slot.instance->UnInit();
    std::unique_ptr<Singleton> old = std::move(slot.instance);
  }

  static bool HasInstance() { return Slot().instance != nullptr; }

  virtual void Init() {}
  virtual void UnInit() {}

 protected:
  Singleton() = default;

 private:
  // The context's instance of T: null until created.
  struct InstanceSlot {
    std::unique_ptr<Singleton> instance;
  };
  static InstanceSlot& Slot() { return ClientState<InstanceSlot>(); }
};
