// Scene objects: a name, an active flag, a layer, a transform and a list of components. Created
// as roots of the active scene; owned by their scene (roots) or their parent.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/BlockCache.h"
#include "platform/engine/Component.h"
#include "platform/engine/InlineAllocator.h"
#include "platform/engine/Transform.h"

namespace engine {

class Scene;

namespace detail {
template <class T>
T* ComponentAs(Component* component);
}  // namespace detail

class GameObject final : public Object {
  struct Key {
    explicit Key() = default;
  };

 public:
  static constexpr int kMaxLayer = 31;  // layers are 0 to kMaxLayer

  // A new active root object of the active scene.
  static Ref<GameObject> Create(std::string name = "New Game Object");
  // An object outside every scene, owned by the caller: a template loaded from a bundle. It and
  // what hangs below it never wake or run; Instantiate copies it into the active scene.
  static ObjectPtr<GameObject> CreateDetached(std::string name);
  // A new object below `parent`, as SetParent(&parent, false) would hang it, for a tree built
  // from data while it is not active in the hierarchy (a template, or a scene's root before it is
  // shown): linked at once, without SetParent's checks and walks, which have nothing to do there.
  // Below a parent active in the hierarchy it goes through SetActive and SetParent.
  static ObjectPtr<GameObject> CreateChild(Transform& parent, std::string name, bool active);
  GameObject(Key, std::string name);
  // A copy of `source`'s own state, without its components and children (Instantiate copies
  // them): its name with `suffix` appended, its active flag, layer, static mark, tag and local
  // pose.
  GameObject(Key, const GameObject& source, NameSuffix suffix);
  ~GameObject() override;

  Transform& transform() const { return m_transform; }
  bool activeSelf() const { return m_activeSelf; }
  bool activeInHierarchy() const { return m_activeInHierarchy; }
  // Activating runs Awake (first time) and OnEnable of the components of every object below
  // that becomes active in the hierarchy, parents first; deactivating stops their tasks and
  // runs OnDisable. Setting the flag it has answers at once, inline: draws set their parts'
  // activity plainly, nearly always as it stands.
  void SetActive(bool value) {
    if (m_activeSelf != value) ChangeActive(value);
  }
  int layer() const { return m_layer; }
  void SetLayer(int layer);      // 0 to 31; others are refused (logged)
  Scene* scene() const;          // the scene of its root
  bool isStatic = false;         // marked static: its renderers keep baked light maps
  std::string tag = "Untagged";  // a name marking objects of one role (ray casts pick targets by it)
  bool CompareTag(std::string_view name) const { return tag == name; }

  // Adds a component: Awake and OnEnable run at once when the object is active.
  template <class T>
  requires std::derived_from<T, Component> Ref<T> AddComponent();
  // The first component of type T (the object's own), or absent.
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  // This object first, then its descendants depth first; inactive objects only on request.
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
  // This object, then its parents.
  template <class T>
  Ref<T> GetComponentInParent() const;
  // Every component, the transform first.
  std::vector<Ref<Component>> GetAllComponents() const;
  // Calls visit(T&) for each component of type T, in order, without making handles (visit must
  // not add or remove components).
  template <class T, class F>
  void ForEachComponent(F&& visit) const {
    for (const auto& c : ComponentsOf<T>())
      if (auto* t = detail::ComponentAs<T>(c.get())) visit(*t);
  }

  // An object active in the hierarchy with this name, in any loaded scene; a name with '/' is a
  // path ("a/b", or "/a/b" from a root). Absent if none.
  static Ref<GameObject> Find(std::string_view nameOrPath);

 private:
  friend class Engine;
  friend class Transform;
  friend class ComponentRegistry;  // makes registered components
  // SetActive's change of the flag (nothing once destroyed).
  void ChangeActive(bool value);
  // Attaches a made component of the concrete type `type` describes (its cloner lets
  // Instantiate copy it).
  void AttachComponent(const ObjectPtr<Component>& component, ComponentType* type);
  // AddComponent's work: makes a T, attaches it with its cloner and gives it back.
  template <class T>
  requires std::derived_from<T, Component> ObjectPtr<T> MakeComponent();
  template <class F>
  void VisitTree(F&& visit, bool includeInactive) const;
  // The components a look-up of T reads: every one, or those after the transform (always the
  // first, and never destroyed) when T is no base of Transform, which is final and so can be
  // no other T.
  template <class T>
  std::span<const ObjectPtr<Component>> ComponentsOf() const {
    constexpr std::size_t kSkipped = std::is_base_of_v<T, Transform> ? 0 : 1;
    return std::span<const ObjectPtr<Component>>(m_components).subspan(kSkipped);
  }

  // The transform lives in the object's own block and shares its ownership: m_components[0]
  // points at it without owning it. The list's first two entries live in m_componentRoom.
  using ComponentList = std::vector<ObjectPtr<Component>, InlineAllocator<ObjectPtr<Component>, 2>>;
  mutable Transform m_transform;  // reached through const handles, as the other members
  InlineRoom<ObjectPtr<Component>, 2> m_componentRoom;
  ComponentList m_components;        // owned (but the transform), in the order added
  bool m_activeSelf = true;          // own flag
  bool m_activeInHierarchy = false;  // own flag and every parent's, in a scene
  int m_layer = 0;                   // 0 to 31
};

// ---- templates ----

namespace detail {
template <class T>
ObjectPtr<Component> CopyComponent(const Component& original) {
  return MakeObject<T>(static_cast<const T&>(original));
}
template <class T>
constexpr Component::Cloner ClonerFor() {
  if constexpr (std::is_copy_constructible_v<T>) {
    return &CopyComponent<T>;
  } else {
    return nullptr;
  }
}
// Whether T has a RemapReferences of its own or from a base below Component: the member's
// type names the class that declares it. One that cannot be named from here counts as one.
template <class T>
constexpr bool RemapsReferences() {
  if constexpr (requires { &T::RemapReferences; }) {
    return !std::is_same_v<decltype(&T::RemapReferences), void (Component::*)(const InstanceMap&)>;
  } else {
    return true;
  }
}
// The record of the concrete component type T, shared by every component made as a T.
template <class T>
inline constinit ComponentType kComponentType{ClonerFor<T>(), RemapsReferences<T>(), 0};
// Every object of the loaded scenes, depth first (active ones only unless includeInactive).
std::vector<GameObject*> AllObjects(bool includeInactive);

// The component as a T, or null: dynamic_cast's answer, kept by the component's own type for
// the next component of that type. A component of one type always lies at the same distance
// from its T part (or has none), so one cast a type serves every later look-up, which is then
// a few comparisons instead of a walk of the type's bases.
template <class T>
T* ComponentAs(Component* component) {
  if (!component) return nullptr;
  struct Seen {
    const std::type_info* type;
    std::ptrdiff_t offset;  // from the component to its T part; kNotT when it has none
  };
  static constexpr std::ptrdiff_t kNotT = PTRDIFF_MIN;
  static constexpr std::size_t kTypes = 8;  // past this many types, the rest are cast each time
  thread_local std::array<Seen, kTypes> seen{};
  thread_local std::size_t count = 0;
  const std::type_info* type = &typeid(*component);
  // A component of exactly the type asked (the most common answer) needs no table: the same type
  // record means the same type. Different records may still name one type (across libraries),
  // which the table then answers.
  if constexpr (std::is_base_of_v<Component, T>)
    if (type == &typeid(T)) return static_cast<T*>(component);
  const auto address = reinterpret_cast<std::uintptr_t>(component);
  for (std::size_t i = 0; i < count; ++i) {
    if (seen[i].type != type) continue;
    if (seen[i].offset == kNotT) return nullptr;
    return reinterpret_cast<T*>(address + static_cast<std::uintptr_t>(seen[i].offset));
  }
  T* cast = dynamic_cast<T*>(component);
  if (count < kTypes) {
    const std::ptrdiff_t offset =
        cast ? static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(cast) - address) : kNotT;
    seen[count++] = {type, offset};
  }
  return cast;
}
}  // namespace detail

template <class T>
requires std::derived_from<T, Component> Ref<T> GameObject::AddComponent() {
  return Ref<T>(MakeComponent<T>());
}

template <class T>
requires std::derived_from<T, Component> ObjectPtr<T> GameObject::MakeComponent() {
  static_assert(!std::is_same_v<T, Transform>, "every object already has its transform");
  auto component = MakeObject<T>();
  AttachComponent(component, &detail::kComponentType<T>);
  return component;
}

template <class T>
Ref<T> GameObject::GetComponent() const {
  for (const auto& c : ComponentsOf<T>()) {
    if (auto* t = detail::ComponentAs<T>(c.get())) return Ref<T>(t);
  }
  return {};
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponents() const {
  std::vector<Ref<T>> found;
  for (const auto& c : ComponentsOf<T>()) {
    if (auto* t = detail::ComponentAs<T>(c.get())) found.emplace_back(t);
  }
  return found;
}

template <class F>
void Transform::VisitChildren(F&& visit) const {
  for (const auto& child : m_children) visit(child->m_transform);
}

template <class F>
void GameObject::VisitTree(F&& visit, bool includeInactive) const {
  if (!includeInactive && !m_activeInHierarchy) return;
  if (!visit(*this)) return;
  for (const auto& child : m_transform.m_children) child->VisitTree(visit, includeInactive);
}

template <class T>
Ref<T> GameObject::GetComponentInChildren(bool includeInactive) const {
  Ref<T> found;
  VisitTree(
      [&](const GameObject& go) {
        if (!found) found = go.GetComponent<T>();
        return !found;
      },
      includeInactive);
  return found;
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<Ref<T>> found;
  VisitTree(
      [&](const GameObject& go) {
        for (auto& r : go.GetComponents<T>()) found.push_back(std::move(r));
        return true;
      },
      includeInactive);
  return found;
}

template <class T>
Ref<T> GameObject::GetComponentInParent() const {
  for (const Transform* t = &m_transform; t; t = t->parent()) {
    if (auto r = t->gameObject().GetComponent<T>()) return r;
  }
  return {};
}

template <class T>
Ref<T> Component::GetComponent() const {
  return gameObject().GetComponent<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
  return gameObject().GetComponents<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject().GetComponentInChildren<T>(includeInactive);
}
template <class T>
Ref<T> Component::GetComponentInParent() const {
  return gameObject().GetComponentInParent<T>();
}

template <class T>
Ref<T> Object::FindObjectOfType(bool includeInactive) {
  for (GameObject* go : detail::AllObjects(includeInactive)) {
    if (auto r = go->GetComponent<T>()) return r;
  }
  return {};
}

template <class T>
std::vector<Ref<T>> Object::FindObjectsOfType(bool includeInactive) {
  std::vector<Ref<T>> found;
  for (GameObject* go : detail::AllObjects(includeInactive)) {
    for (auto& r : go->GetComponents<T>()) found.push_back(std::move(r));
  }
  return found;
}

namespace detail {
// Copies the tree of `original`; returns the copy and the copy of `want` (may be null).
std::pair<Ref<GameObject>, Object*> InstantiateTree(const Ref<GameObject>& original, Transform* parent,
                                                    bool instantiateInWorldSpace, const Object* want);
}  // namespace detail

template <class T>
requires std::derived_from<T, Component> Ref<T> Object::Instantiate(const Ref<T>& original, Transform* parent,
                                                                    bool instantiateInWorldSpace) {
  T* source = original.Get();
  if (!source) throw NullReferenceException("Instantiate: the object to copy is absent");
  auto [copy, match] = detail::InstantiateTree(Ref<GameObject>(&source->gameObject()), parent,
                                               instantiateInWorldSpace, source);
  return Ref<T>(static_cast<T*>(match));
}

}  // namespace engine
