// A component that publishes itself as the single instance of its type:
// `class CityBattleCamera : public SingletonComponent<CityBattleCamera>`. Subclasses that override
// Awake, Start or OnDestroy call the base version first.
#pragma once

#include "core/ClientContext.h"
#include "platform/engine/GameObject.h"

template <class T>
class SingletonComponent : public engine::Behaviour {
 public:
  // The published instance; when there is none (or it was destroyed), an active T of the loaded
  // scenes is looked up and published. May be absent.
  static engine::Ref<T> Instance() {
    engine::Ref<T>& instance = Published();
    if (!instance) instance = engine::Object::FindObjectOfType<T>();
    return instance;
  }
  static void SetInstance(engine::Ref<T> value) { Published() = std::move(value); }

 protected:
  // Created: publish this one when none is published.
  void Awake() override { Publish(); }
  // Started: the same again.
  void Start() override { Publish(); }
  // Destroyed: its tasks stop and the published instance is cleared, whichever one it was.
  void OnDestroy() override {
    StopAllCoroutines();
    Published().Reset();
  }

 private:
  void Publish() {
    engine::Ref<T>& instance = Published();
    if (!instance) instance = engine::Ref<T>(static_cast<T*>(this));
  }

  // The current context's published component.
  struct PublishedSlot {
    engine::Ref<T> instance;
  };
  static engine::Ref<T>& Published() { return ClientState<PublishedSlot>().instance; }
};
