// Two pools that keep made instances for reuse. `Pool` is a scene component owning preloaded
// instances of a fixed set of templates: it hands them out and takes them back, the one given
// back last first. `ObjectPool` is a stack of ready objects with a capacity.
#pragma once

#include <list>
#include <map>
#include <vector>

#include "platform/engine/GameObject.h"

class Pool : public engine::Behaviour {
 public:
  struct PrefabPreloadAmountInfo {
    engine::Ref<engine::Transform> Prefab;  // the template
    int Number = 1;                         // instances made in advance (a negative count makes none)
  };
  using FreeList = std::list<engine::Ref<engine::Transform>>;
  static constexpr float kParkedZ = -10000.0f;  // where a given-back instance waits

  Pool() = default;
  Pool(const Pool&) = default;

  std::vector<PrefabPreloadAmountInfo> PrefabPreloadAmountInfoList;

  // Builds the pool: for each record, its free list and its instances made in advance.
  void Init();
  // A free instance of the template (activated), else a new one under the pool's object. A
  // template outside the preload list is served the same way, with a free list of its own.
  engine::Ref<engine::Transform> Spawn(const engine::Ref<engine::Transform>& prefab);
  // Parks the instance at (0, 0, -10000), still active, at the front of its template's free
  // list. An instance this pool did not make is left alone (logged).
  void Despawn(const engine::Ref<engine::Transform>& instance);
  // Free instances by template (builds the pool first when needed).
  std::map<const engine::Transform*, FreeList>& PrefabInstanceDictionary();

 protected:
  void Awake() override { Init(); }

 private:
  engine::Ref<engine::Transform> Make(const engine::Ref<engine::Transform>& prefab);
  void EnsureInit();

  bool m_initDone = false;
  std::map<const engine::Transform*, FreeList> _prefabInstanceDictionary;
  std::map<const engine::Transform*, engine::Ref<engine::Transform>> _instancePrefabDictionary;
};

class ObjectPool {
 public:
  explicit ObjectPool(int maxKept) : capacity(maxKept) {}
  // A free object, or none when the stack is empty (the caller makes a new one).
  engine::Ref<engine::GameObject> Spawn();
  // Keeps the object while fewer than `capacity` are kept; destroys it otherwise.
  void UnSpawn(const engine::Ref<engine::GameObject>& object);
  // Forgets the kept objects without destroying them.
  void Clear() { objectStack.clear(); }
  int Count() const { return static_cast<int>(objectStack.size()); }

  std::vector<engine::Ref<engine::GameObject>> objectStack;  // the top is the back
  int capacity;
};
