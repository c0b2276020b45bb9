// A lazily created single instance of a plain class: `class BIManager : public Singleton<BIManager>`.
// The instance is made on first use and lives until DestroyInstance (in practice, for the
// process's life: it is deliberately not destroyed at exit, so no exit-time order matters).
// Main thread only.
#pragma once

template <class T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;
  virtual ~Singleton() = default;

  // The instance, created (and initialised) on first use.
  static T& GetInstance() {
    if (m_instance == nullptr) CreateInstance();
    return *m_instance;
  }
  static T& instance() { return GetInstance(); }

  // Creates the instance when there is none: stores it first, then calls its Init, so Init may
  // already use GetInstance.
  static void CreateInstance() {
    if (m_instance != nullptr) return;
    m_instance = new T();
    m_instance->Init();
  }

  // Calls UnInit of the instance, then destroys it; the next GetInstance creates a new one.
  static void DestroyInstance() {
    if (m_instance == nullptr) return;
    m_instance->UnInit();
    T* old = m_instance;
    m_instance = nullptr;
    delete old;
  }

  static bool HasInstance() { return m_instance != nullptr; }

  virtual void Init() {}
  virtual void UnInit() {}

 protected:
  Singleton() = default;

 private:
  static inline T* m_instance = nullptr;  // null until created
};
