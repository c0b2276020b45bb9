#include "assets/Pool.h"

#include <algorithm>

#include "platform/engine/Debug.h"

void Pool::Init() {
  m_initDone = true;
  _prefabInstanceDictionary.clear();
  for (const auto& record : PrefabPreloadAmountInfoList) {
    if (!record.Prefab) continue;
    FreeList& free = _prefabInstanceDictionary[record.Prefab.Get()];
    for (int i = 0; i < record.Number; ++i) {
      auto instance = Make(record.Prefab);
      if (!instance) break;
      instance->gameObject().SetActive(false);
      free.push_back(instance);
    }
  }
}

void Pool::EnsureInit() {
  if (!m_initDone) Init();
}

std::map<const engine::Transform*, Pool::FreeList>& Pool::PrefabInstanceDictionary() {
  EnsureInit();
  return _prefabInstanceDictionary;
}

engine::Ref<engine::Transform> Pool::Make(const engine::Ref<engine::Transform>& prefab) {
  auto instance = engine::Object::Instantiate(prefab, &transform());
  if (instance) _instancePrefabDictionary[instance.Get()] = prefab;
  return instance;
}

engine::Ref<engine::Transform> Pool::Spawn(const engine::Ref<engine::Transform>& prefab) {
  EnsureInit();
  if (!prefab) return {};
  FreeList& free = _prefabInstanceDictionary[prefab.Get()];
  while (!free.empty()) {
    auto instance = free.front();
    free.pop_front();
    if (!instance) continue;  // destroyed while it waited
    instance->gameObject().SetActive(true);
    return instance;
  }
  return Make(prefab);
}

void Pool::Despawn(const engine::Ref<engine::Transform>& instance) {
  EnsureInit();
  if (!instance) return;
  auto found = _instancePrefabDictionary.find(instance.Get());
  if (found == _instancePrefabDictionary.end()) {
    engine::Debug::LogWarning("Pool: " + instance->name() + " was not made by this pool");
    return;
  }
  instance->SetPosition(glm::vec3(0.0f, 0.0f, kParkedZ));
  _prefabInstanceDictionary[found->second.Get()].push_front(instance);
}

engine::Ref<engine::GameObject> ObjectPool::Spawn() {
  while (!objectStack.empty()) {
    auto object = objectStack.back();
    objectStack.pop_back();
    if (object) return object;  // one destroyed while kept is skipped
  }
  return {};
}

void ObjectPool::UnSpawn(const engine::Ref<engine::GameObject>& object) {
  if (!object) return;
  if (static_cast<int>(objectStack.size()) < capacity) {
    objectStack.push_back(object);
  } else {
    engine::Object::Destroy(engine::Ref<engine::Object>(object.Get()));
  }
}
