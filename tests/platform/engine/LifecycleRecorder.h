// Test behaviours that write each lifecycle call to a shared journal.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace enginetest {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Writes "<tag>.<Handler>" for every handler; `tag` defaults to the object's name.
class Recorder : public engine::Behaviour {
 public:
  std::string tag;
  int updates = 0;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override {
    ++updates;
    Note("Update");
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool p) override { Note(p ? "Pause(true)" : "Pause(false)"); }
  void OnApplicationFocus(bool f) override { Note(f ? "Focus(true)" : "Focus(false)"); }
  void OnApplicationQuit() override { Note("Quit"); }

  void Note(const std::string& what) { Journal().push_back((tag.empty() ? name() : tag) + "." + what); }
};

// Only the handlers that run once (no per-frame steps), for order checks across frames.
class Lifecycle : public engine::Behaviour {
 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const std::string& what) { Journal().push_back(name() + "." + what); }
};

inline std::vector<std::string> TakeJournal() {
  auto j = std::move(Journal());
  Journal().clear();
  return j;
}

}  // namespace enginetest
