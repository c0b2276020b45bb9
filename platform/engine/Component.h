// Components: `Component` is anything attached to a scene object; `Behaviour` is a component
// with an enabled flag, the lifecycle handlers the frame loop calls, and frame-stepped tasks.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Task.h"

namespace engine {

class GameObject;
class Transform;
class Component;

// What the components of one concrete type share: how one is copied (null when the type cannot
// be), whether its copies point their references into the copy (RemapReferences of its own, or
// of a base below Component), and the frame steps the type has none of, as the first of its
// behaviours whose default step ran found them (a default only marks that it ran), so that the
// engine lists its later behaviours in none of them. The steps are written and read on the
// threads that run engines, hence atomic.
struct ComponentType {
  ObjectPtr<Component> (*cloner)(const Component&);
  bool remaps;
  std::atomic<std::uint8_t> defaultSteps;
};

// Attached to exactly one scene object for its whole life. Copyable types are copied by
// Instantiate through their copy constructor (the engine state is not copied).
class Component : public Object {
 public:
  using Cloner = decltype(ComponentType::cloner);  // copies a concrete type

  // The object this component is attached to (inline: the frame's steps ask it all the time).
  GameObject& gameObject() const {
    if (!m_gameObject) Detached();
    return *m_gameObject;
  }
  Transform& transform() const;  // that object's transform
  const std::string& name() const override;
  void SetName(std::string name) override;  // renames the object

  // The same lookups as on the object (see GameObject).
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  Ref<T> GetComponentInParent() const;

  // Called on a copy made by Instantiate once the whole tree is copied: a component that holds
  // Refs to objects inside its own tree points them at the copies here (map.Remap(ref)).
  virtual void RemapReferences(const InstanceMap& map) { (void)map; }

 protected:
  Component() = default;
  Component(const Component& other) : Object(other) {}

 private:
  friend class Engine;
  friend class GameObject;
  friend class Behaviour;              // marks itself
  GameObject* m_gameObject = nullptr;  // owner; it owns this component
  ComponentType* m_type = nullptr;     // its concrete type's record; null when made otherwise
  bool m_isBehaviour = false;          // set by Behaviour's constructors: the walks need no cast

  [[noreturn]] static void Detached();  // throws NullReferenceException
};

// A component with a lifecycle. Order of calls: Awake (when its object is first active) ->
// OnEnable -> Start (at the next frame's start phase, before its first Update) -> FixedUpdate /
// Update / LateUpdate each frame while enabled and active -> OnDisable -> OnDestroy.
// Disabling the component (SetEnabled(false)) keeps its tasks running; deactivating its object
// or destroying it stops them.
class Behaviour : public Component {
 public:
  bool enabled() const { return m_enabled; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const { return m_enabledCalled; }

  // Runs the task at once up to its first wait; the frame loop resumes it after that. On an
  // object inactive in the hierarchy the task is not started (logged as an error).
  Coroutine StartCoroutine(Task task);
  void StopCoroutine(const Coroutine& task);
  void StopAllCoroutines();

 protected:
  Behaviour() { m_isBehaviour = true; }
  Behaviour(const Behaviour& other) : Component(other), m_enabled(other.m_enabled) { m_isBehaviour = true; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationFocus(bool focused) { (void)focused; }
  virtual void OnApplicationQuit() {}

  // Rests from the late step while `count` reads `at`: the late walks leave it out, its place in
  // their order kept, and the first walk that finds the count moved calls it again where it
  // stands. For a behaviour whose late step would do nothing while the count holds (its other
  // steps run as ever). Wake ends a rest at once; a behaviour taken out of the frame lists
  // (switched off, destroyed) ends its rest too.
  void RestWhile(const std::atomic<std::uint64_t>& count, std::uint64_t at);
  void Wake();

  // The behaviour at the place right before this one's in the current engine's list of Update
  // steps (null: an empty place, none, or this one is not listed there), and this one's place
  // (-1: not listed). The frame's Update walk steps the places in order and runs nothing between
  // one step and the next, so whatever that behaviour noted in its step at that place in this
  // frame was the last thing run before this one's step in this frame.
  const Behaviour* UpdatedBefore() const;
  int updatePlace() const { return m_stepSlots[1]; }

 private:
  friend class Engine;
  // The frame's steps, once per fixed step or frame. The defaults only note that the class has
  // none of its own (for the behaviour and its type, so that later behaviours of the type are not
  // listed for it) and take the behaviour out of that step's list of the engine (Engine.cpp),
  // so that the frame loop leaves it out from then on (a frame with thousands of widgets, which
  // have none, then touches none of them) and tests nothing after each step it calls. Private,
  // so that an override cannot call a default and be taken for one.
  enum Step : uint8_t { kFixedUpdateStep = 1, kUpdateStep = 2, kLateUpdateStep = 4 };
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();

  bool m_enabled = true;         // the component's own flag
  bool m_awoken = false;         // Awake has run
  bool m_enabledCalled = false;  // OnEnable has run and OnDisable not since (active and enabled)
  bool m_started = false;        // Start has run
  bool m_startPending = false;   // queued for the next start phase
  int m_slot = -1;               // index in the engine's list of enabled behaviours
  int m_taskCount = 0;           // running tasks owned by this component
  uint8_t m_defaultSteps = 0;    // the steps whose default ran (Step bits): the class has none

  // Index in each step's list of the engine (in the order of the Step bits), -1: not in it.
  int m_stepSlots[3] = {-1, -1, -1};
  // The count its late step rests on (RestWhile) and the value it rests at; null: awake (not copied).
  const std::atomic<std::uint64_t>* m_restOn = nullptr;
  std::uint64_t m_restAt = 0;
};

}  // namespace engine
