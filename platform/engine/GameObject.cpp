#include "platform/engine/GameObject.h"

#include <algorithm>
#include <atomic>
#include <functional>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace engine {

// ============================================================================================
// [SECTION] Object
// ============================================================================================

namespace {

// Instance ids are handed to each thread in blocks, so that making an object takes no atomic
// step of its own (a locked add per object and component stalled the object's construction
// behind its pending stores). Ids stay unique in the process and rise in the order one thread
// makes its objects.
constexpr int kInstanceIdBlock = 1024;
std::atomic<int> g_nextInstanceIdBlock{1};

int NextInstanceId() {
  thread_local int next = 0;
  thread_local int end = 0;
  if (next == end) {
    next = g_nextInstanceIdBlock.fetch_add(kInstanceIdBlock, std::memory_order_relaxed);
    end = next + kInstanceIdBlock;
  }
  return next++;
}

}  // namespace

namespace detail {
void ThrowAbsentReference() {
  throw NullReferenceException();
}
}  // namespace detail

Object::Object() : m_instanceId(NextInstanceId()) {}

Object::Object(std::string&& name) : m_name(std::move(name)), m_instanceId(NextInstanceId()) {}

Object::Object(const Object& source, NameSuffix suffix)
    : m_name(source.m_name.WithSuffix(suffix)), m_instanceId(NextInstanceId()) {}

Object::Object(const Object& other)
    : EnableObjectPtrFromThis<Object>(other), m_name(other.m_name), m_instanceId(NextInstanceId()) {}

void Object::Destroy(const Ref<Object>& object, float delaySeconds) {
  Engine::Current().Destroy(object, delaySeconds);
}

void Object::DontDestroyOnLoad(const Ref<Object>& object) {
  Object* o = object.Get();
  if (!o) return;
  GameObject* go = dynamic_cast<GameObject*>(o);
  if (auto* c = dynamic_cast<Component*>(o)) go = &c->gameObject();
  if (!go) return;
  if (go->transform().parent()) {
    Debug::LogWarning("DontDestroyOnLoad works for root objects only: '" + go->name() + "'");
    return;
  }
  Engine& e = Engine::Current();
  if (go->scene() == e.m_keptScene.get()) return;
  auto keep = e.DetachFromTree(*go);
  e.AddRoot(*e.m_keptScene, keep);
}

Ref<GameObject> Object::Instantiate(const Ref<GameObject>& original, Transform* parent,
                                    bool instantiateInWorldSpace) {
  return detail::InstantiateTree(original, parent, instantiateInWorldSpace, nullptr).first;
}

Object* InstanceMap::Find(const Object* original) const {
  if (!m_sorted) {
    std::sort(m_copies.begin(), m_copies.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    m_sorted = true;
  }
  auto it = std::lower_bound(m_copies.begin(), m_copies.end(), original,
                             [](const auto& entry, const Object* key) { return entry.first < key; });
  return it == m_copies.end() || it->first != original ? nullptr : it->second;
}

// ============================================================================================
// [SECTION] Component
// ============================================================================================

void Component::Detached() {
  throw NullReferenceException("the component is not attached to an object");
}

Transform& Component::transform() const {
  return gameObject().transform();
}

const std::string& Component::name() const {
  return gameObject().name();
}

void Component::SetName(std::string name) {
  gameObject().SetName(std::move(name));
}

// ============================================================================================
// [SECTION] GameObject
// ============================================================================================

ObjectPtr<Object> Object::SharedWithOwner() {
  // Only a transform lives in another object's block.
  return ObjectPtr<Object>(static_cast<Transform*>(this)->gameObject().shared_from_this(), this);
}

WeakObjectPtr<Object> Object::OwnersOfOwner() const {
  return static_cast<Object&>(static_cast<const Transform*>(this)->gameObject()).weak_from_this();
}

GameObject::GameObject(Key, std::string name)
    : Object(std::move(name)), m_components(ComponentList::allocator_type(&m_componentRoom)) {
  m_transform.m_gameObject = this;
  m_components.reserve(2);  // the transform and, most often, one more, in the object's room
  m_components.push_back(ObjectPtr<Component>(ObjectPtr<Component>(), &m_transform));
}

namespace {

// The tag every object starts with, which most keep.
constexpr std::string_view kUntagged = "Untagged";

}  // namespace

GameObject::GameObject(Key, const GameObject& source, NameSuffix suffix)
    : Object(source, suffix),
      isStatic(source.isStatic),
      // The default tag is written from the constant in place; a string of any length is copied
      // through a call.
      tag(std::string_view(source.tag) == kUntagged ? std::string(kUntagged) : source.tag),
      m_transform(Transform::PoseOf{source.m_transform}),
      m_components(ComponentList::allocator_type(&m_componentRoom)),
      m_activeSelf(source.m_activeSelf),
      m_layer(source.m_layer) {
  m_transform.m_gameObject = this;
  // Room for the transform and every component of the source: the object's own room for two.
  m_components.reserve(std::max<std::size_t>(2, source.m_components.size()));
  m_components.push_back(ObjectPtr<Component>(ObjectPtr<Component>(), &m_transform));
}

GameObject::~GameObject() {
  // Children go first, so that no child outlives the transform it points to as its parent.
  m_transform.m_children.clear();
}

Ref<GameObject> GameObject::Create(std::string name) {
  Engine& e = Engine::Current();
  auto go = MakeObject<GameObject>(Key{}, std::move(name));
  e.AddRoot(e.ActiveScene(), go);
  e.UpdateActiveHeld(*go);
  return Ref<GameObject>(go);
}

ObjectPtr<GameObject> GameObject::CreateDetached(std::string name) {
  return MakeObject<GameObject>(Key{}, std::move(name));
}

ObjectPtr<GameObject> GameObject::CreateChild(Transform& parent, std::string name, bool active) {
  auto child = MakeObject<GameObject>(Key{}, std::move(name));
  if (parent.gameObject().m_activeInHierarchy || parent.IsDestroyed()) {
    child->SetActive(active);
    child->m_transform.SetParent(&parent, false);
    return child;
  }
  // What SetActive and SetParent come to for a new detached object below a parent that is not
  // active in the hierarchy: nothing wakes, and the new transform's pose is stale already.
  child->m_activeSelf = active;
  child->m_transform.m_parent = &parent;
  parent.m_children.push_back(child);
  return child;
}

void GameObject::ChangeActive(bool value) {
  if (IsDestroyed()) return;
  m_activeSelf = value;
  Engine::Current().UpdateActive(*this);
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > kMaxLayer) {
    Debug::LogError("SetLayer: layer " + std::to_string(layer) + " is outside 0 to " +
                    std::to_string(kMaxLayer));
    return;
  }
  m_layer = layer;
}

Scene* GameObject::scene() const {
  const Transform* t = &m_transform;
  while (t->m_parent) t = t->m_parent;
  return t->m_scene;
}

void GameObject::AttachComponent(const ObjectPtr<Component>& component, ComponentType* type) {
  component->m_gameObject = this;
  component->m_type = type;
  m_components.push_back(component);
  Engine::Current().AttachComponent(*this, *component);
}

std::vector<Ref<Component>> GameObject::GetAllComponents() const {
  std::vector<Ref<Component>> all;
  for (const auto& c : m_components) all.emplace_back(c.get());  // the transform's entry owns nothing
  return all;
}

Ref<GameObject> GameObject::Find(std::string_view nameOrPath) {
  if (nameOrPath.empty()) return {};
  Engine& e = Engine::Current();
  const bool fromRoot = nameOrPath.front() == '/';
  if (fromRoot) nameOrPath.remove_prefix(1);
  const size_t slash = nameOrPath.find('/');
  const std::string_view first = nameOrPath.substr(0, slash);
  const std::string_view rest =
      slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
  for (Scene* scene : e.LoadedScenes()) {
    for (const auto& root : scene->m_roots) {
      // Candidates for the first name: roots only for "/a/b", anywhere for "a/b".
      std::vector<GameObject*> starts;
      if (fromRoot) {
        if (root->activeInHierarchy() && root->name() == first) starts.push_back(root.get());
      } else {
        std::function<void(GameObject&)> collect = [&](GameObject& o) {
          if (!o.activeInHierarchy()) return;
          if (o.name() == first) starts.push_back(&o);
          for (const auto& c : o.transform().m_children) collect(*c);
        };
        collect(*root);
      }
      for (GameObject* start : starts) {
        if (rest.empty()) return Ref<GameObject>(start);
        if (auto t = start->transform().Find(rest); t && t->gameObject().activeInHierarchy()) {
          return Ref<GameObject>(&t->gameObject());
        }
      }
    }
  }
  return {};
}

namespace detail {

std::vector<GameObject*> AllObjects(bool includeInactive) {
  return Engine::Current().CollectObjects(includeInactive);
}

std::pair<Ref<GameObject>, Object*> InstantiateTree(const Ref<GameObject>& original, Transform* parent,
                                                    bool instantiateInWorldSpace, const Object* want) {
  return Engine::Current().Instantiate(original, parent, instantiateInWorldSpace, want);
}

}  // namespace detail

}  // namespace engine
