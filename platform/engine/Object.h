// Base of every scene object and component, and `Ref<T>`: the handle through which code holds
// them. A Ref tests as absent once its target is destroyed; it never dangles.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/BlockCache.h"
#include "platform/engine/EngineException.h"
#include "platform/engine/ObjectName.h"
#include "platform/engine/ObjectPtr.h"

namespace engine {

class Object;
class GameObject;
class Component;
class Transform;

// Owned scene objects in order: a transform's children, a scene's roots. Its room comes from the
// thread's kept blocks, as the objects' own.
using ObjectList = std::vector<ObjectPtr<GameObject>, BlockAllocator<ObjectPtr<GameObject>>>;

// A weak handle to an engine object. Absent when empty, when the target was freed, or when it
// was destroyed (Destroy has run for it); `->` on an absent handle throws NullReferenceException.
// Hold Refs in fields, never raw pointers; a raw pointer from Get() is for the current call only.
// A handle keeps the target's address beside a weak count of its owners and tells that the
// target lives by reading that count (one load), without taking an owner's count and giving it
// back. Handles are used on the main thread, which is also where the engine frees its objects,
// so their counts are plain ones (ObjectPtr.h): make, copy and let go of handles there only.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: an absent handle, as `= nullptr`
  Ref(T* object);         // NOLINT: a handle to an object owned by the engine (not in its constructor)
  explicit Ref(const ObjectPtr<T>& object) {
    if (object) Set(object.get(), object);
  }
  // The engine's objects derive without virtual bases, so the address converts without reading
  // the target, which may be gone.
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)  // NOLINT: upcast
      : m_object(other.m_object), m_owners(other.m_owners) {}

  // The target, or nullptr when absent.
  T* Get() const;
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const;
  T& operator*() const { return *operator->(); }
  // The same target as a U (dynamic cast); absent when it is not a U.
  template <class U>
  Ref<U> As() const;
  void Reset() {
    m_object = nullptr;
    m_owners.reset();
  }

  // Two handles are equal when they name the same live object, or are both absent.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

 private:
  template <class U>
  friend class Ref;
  void Set(T* object, WeakObjectPtr<Object> owners) {
    m_object = object;
    m_owners = std::move(owners);
  }

  // Every handle counts its target's owners in the same type, so that an upcast or a cast copies
  // the count without locking it (a weak pointer converted to another type locks to convert).
  // Only its expiry is read: a transform's handle keeps its object's count, which owns both. Not
  // of a const type: the object keeps its own weak pointer as a plain Object one, which a copy then
  // takes as it is (converting it to a const one would lock it).
  T* m_object = nullptr;           // the target's address; read only while it has owners
  WeakObjectPtr<Object> m_owners;  // the target's owners (the engine's pointers); empty when absent
};

// What Instantiate copied: from each original object or component to its copy. A list in
// copying order, sorted by original on the first look-up (most copies never look one up).
class InstanceMap {
 public:
  // Each original once.
  void Add(const Object* original, Object* copy) {
    m_copies.emplace_back(original, copy);
    m_sorted = false;
  }
  Object* Find(const Object* original) const;
  // Points `ref` at the copy of its target when the target was copied along; leaves it as it is
  // otherwise (an absent handle among them, with no look-up and no write).
  template <class T>
  void Remap(Ref<T>& ref) const;
  std::size_t size() const { return m_copies.size(); }
  // No entries left; the room is kept for the next copy.
  void clear() {
    m_copies.clear();
    m_sorted = true;
  }

 private:
  mutable std::vector<std::pair<const Object*, Object*>> m_copies;  // original -> copy
  mutable bool m_sorted = true;                                     // m_copies is in order of original
};

// Base of scene objects and components: name, instance id, destroyed state, and the static
// object operations (Destroy, Instantiate, DontDestroyOnLoad, FindObjectOfType).
class Object : public EnableObjectPtrFromThis<Object> {
 public:
  virtual ~Object() = default;
  Object& operator=(const Object&) = delete;

  virtual const std::string& name() const { return m_name.str(); }
  virtual void SetName(std::string name) { m_name.Assign(std::move(name)); }
  int GetInstanceID() const { return m_instanceId; }
  // Set when Destroy has run for the object (at the end of the frame it was asked in).
  bool IsDestroyed() const { return m_destroyed; }
  // An owning pointer to this object, as handles take it. A transform lives inside its scene
  // object's block and shares the object's ownership. Throws std::bad_weak_ptr for an object no
  // shared pointer owns.
  ObjectPtr<Object> SharedSelf() { return m_inOwnersBlock ? SharedWithOwner() : shared_from_this(); }
  // The same as a weak pointer: empty for an object no shared pointer owns.
  WeakObjectPtr<const Object> WeakSelf() const {
    if (!m_inOwnersBlock) return weak_from_this();
    return const_cast<Object*>(this)->SharedWithOwner();
  }
  // The weak count of the object's owners, as a handle keeps it: the object's own, or for a
  // transform its scene object's. One count taken, where an owning pointer made and let go would
  // take and give back two more. Throws std::bad_weak_ptr for an object no shared pointer owns.
  WeakObjectPtr<Object> Owners() const {
    WeakObjectPtr<Object> owners =
        m_inOwnersBlock ? OwnersOfOwner() : const_cast<Object*>(this)->weak_from_this();
    if (owners.expired()) throw std::bad_weak_ptr();
    return owners;
  }

  // Destroys a scene object (with its children and components) or one component at the end of
  // the current frame, or at the end of the first frame at least delaySeconds (scaled) later.
  static void Destroy(const Ref<Object>& object, float delaySeconds = 0.0f);
  // Keeps a root scene object (or the root of a component's object) across scene loads.
  static void DontDestroyOnLoad(const Ref<Object>& object);
  // Copies an object tree; the copy is named "<name>(Clone)". Without a parent the copy is a root
  // of the active scene at the original's world pose; with one it keeps the original's local
  // values unless instantiateInWorldSpace. Throws NullReferenceException for an absent original.
  static Ref<GameObject> Instantiate(const Ref<GameObject>& original, Transform* parent = nullptr,
                                     bool instantiateInWorldSpace = false);
  // Copies the component's object tree and returns the copy's matching component.
  template <class T>
  requires std::derived_from<T, Component>
  static Ref<T> Instantiate(const Ref<T>& original, Transform* parent = nullptr,
                            bool instantiateInWorldSpace = false);
  // The first component of type T on an object active in the hierarchy (or on any object).
  template <class T>
  static Ref<T> FindObjectOfType(bool includeInactive = false);
  template <class T>
  static std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false);

 protected:
  Object();
  explicit Object(std::string&& name);  // taken over, not copied again on its way in
  // Named as `source` with `suffix` appended: the copies of one source share that name, and an
  // empty suffix shares the source's own.
  Object(const Object& source, NameSuffix suffix);
  Object(const Object& other);  // a copy is a new, live object with its own id, sharing the name

 private:
  friend class Engine;
  friend class Transform;                       // lives in its object's block
  ObjectPtr<Object> SharedWithOwner();          // the owner's pointer, aliased to this object
  WeakObjectPtr<Object> OwnersOfOwner() const;  // the owner's weak count (a transform's)

  ObjectName m_name;             // object name (components report their object's name)
  int m_instanceId;              // unique in the process
  bool m_destroyed = false;      // Destroy has run
  bool m_inOwnersBlock = false;  // a transform: owned with its scene object, in its block
};

// ---- Ref and InstanceMap templates ----

namespace detail {
// A transform's owners are its scene object's, read in place where a handle to a transform is
// made (Object::Owners reaches them through a call, as this header cannot see either type).
template <class Tr>
WeakObjectPtr<Object> OwnersOfTransform(const Tr& transform) {
  WeakObjectPtr<Object> owners = static_cast<Object&>(transform.gameObject()).weak_from_this();
  if (owners.expired()) throw std::bad_weak_ptr();
  return owners;
}
}  // namespace detail

template <class T>
Ref<T>::Ref(T* object) {
  if (!object) return;
  if constexpr (std::is_same_v<std::remove_cv_t<T>, Transform>)
    Set(object, detail::OwnersOfTransform(*object));
  else
    Set(object, static_cast<const Object*>(object)->Owners());
}

template <class T>
T* Ref<T>::Get() const {
  // An owner left means the target was not freed; the engine frees objects only between the
  // main thread's calls, so the address stays good for the current call.
  if (m_owners.expired()) return nullptr;
  return static_cast<const Object*>(m_object)->IsDestroyed() ? nullptr : m_object;
}

namespace detail {
// Throws NullReferenceException for a use of an absent handle: out of line, so that the handle's
// `->` is a load and a test where it is used, with no exception built in its body.
[[noreturn]] void ThrowAbsentReference();
}  // namespace detail

template <class T>
T* Ref<T>::operator->() const {
  T* p = Get();
  if (!p) [[unlikely]]
    detail::ThrowAbsentReference();
  return p;
}

template <class T>
template <class U>
Ref<U> Ref<T>::As() const {
  Ref<U> cast;
  if constexpr (std::is_final_v<U> && std::is_base_of_v<T, U>) {
    // An object is a U only when it is of that very type: the types' identities are compared
    // (one compare when they are the same), where the cast would walk the hierarchy.
    T* object = Get();
    if (object != nullptr && typeid(*object) == typeid(U)) cast.Set(static_cast<U*>(object), m_owners);
  } else if (U* object = dynamic_cast<U*>(Get())) {
    cast.Set(object, m_owners);
  }
  return cast;
}

template <class T>
void InstanceMap::Remap(Ref<T>& ref) const {
  if (T* target = ref.Get()) {
    if (Object* copy = Find(target)) ref = Ref<T>(static_cast<T*>(copy));
  }
}

}  // namespace engine
