// GlobalData: the static hub of the player's current state as the server last reported it:
// the server clock, the player record, armies, resources and heroes, the kingdom map's cell
// store, the change events the windows listen to, the values derived from them, and the
// object-spawning operations (GlobalDataSpawn.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/text/DateTime.h"

class AssetSpawnPool;
class LoadBigMapInfo;

// Callbacks of the object-spawning operations: the new scene object or component, or absent.
using LoadGameObjectHandler = std::function<void(const engine::Ref<engine::GameObject>&)>;
template <class T>
using LoadComponentHandler = std::function<void(const engine::Ref<T>&)>;
using GameobjectCallBack = std::function<void(const engine::Ref<engine::GameObject>&)>;
using RPGGameobjectCallBack = std::function<void(const engine::Ref<engine::GameObject>&)>;

class GlobalData {
 public:
  GlobalData() = delete;

  // ==========================================================================================
  // [SECTION] Server time
  // ==========================================================================================

  // Seconds to add to the device's clock to get the server's; set from the login reply and the
  // time-synchronisation reply. The value before the first synchronisation is the historical one.
  static inline double ServerDeltaTime = -14392.0;

  // The server's current time as a local date-time: the local now plus ServerDeltaTime seconds.
  static text::DateTime GetServerDateTime();

  // The server's current time in whole seconds since 1970-01-01 00:00:00 UTC, fraction cut off.
  // Server time fields are seconds since 1970 and are compared with this number.
  static int64_t GetServerTimeSecond();

  // ==========================================================================================
  // [SECTION] Kingdom map
  // ==========================================================================================

  // The kingdom map's cell store, filled from the map cell file by the data start-up.
  static const std::unique_ptr<LoadBigMapInfo> loadBigMapInfo;

  // ==========================================================================================
  // [SECTION] Object spawning and hierarchy (GlobalDataSpawn.cpp)
  // Templates come from the asset pools, which load synchronously: every callback below has
  // run when its operation returns. After instantiating a template the operation queues the
  // release of its bundle through the pool. "Named after T" is the name T is registered under
  // in the component registry.
  // ==========================================================================================

  // A copy of the window template from the UI pool (or absent); calls back with it too.
  // isAsync changes nothing.
  static engine::Ref<engine::GameObject> NewGameObject(
      const std::string& PrefebName, const LoadGameObjectHandler& loadGameObjectCallBack = nullptr,
      bool isAsync = false);
  // The same, answering with the copy's component T.
  template <class T>
  static engine::Ref<T> NewBase(const std::string& PrefebName,
                                const LoadComponentHandler<T>& loadComponentCallBack = nullptr,
                                bool isAsync = false) {
    engine::Ref<T> component;
    NewGameObject(
        PrefebName,
        [&](const engine::Ref<engine::GameObject>& object) {
          if (object) component = object->GetComponent<T>();
          if (loadComponentCallBack) loadComponentCallBack(component);
        },
        isAsync);
    return component;
  }
  // NewBase of the window template named after T.
  template <class T>
  static engine::Ref<T> NEWUI(const LoadComponentHandler<T>& loadComponentCallBack, bool isAsync = false) {
    return NewBase<T>(TemplateNameOf<T>(), loadComponentCallBack, isAsync);
  }
  // The same without callback, hung below the parent (when given) with local scale 1 and, with
  // resetPos, local position 0.
  template <class T>
  static engine::Ref<T> NEWUI(engine::Transform* parent, bool resetPos = false) {
    auto component = NewBase<T>(TemplateNameOf<T>());
    if (component && parent) HangBelow(component->transform(), *parent, resetPos, false);
    return component;
  }
  // NewBase of a named template, hung below the parent (when given) with local scale 1, local
  // position 0 and no rotation.
  template <class T>
  static engine::Ref<T> AddByName(const std::string& name, engine::Transform* parent) {
    auto component = NewBase<T>(name);
    if (component && parent) HangBelow(component->transform(), *parent, true, true);
    return component;
  }

  // A copy of a building template (building pool); a missing one is logged. Calls back with the
  // copy or absent.
  static void NEWBUILDING(const std::string& name, const GameobjectCallBack& p_callback);
  // The building template named after T; calls back with the copy's T, or absent.
  template <class T>
  static void NEWBUILDING(const LoadComponentHandler<T>& p_callback) {
    engine::Ref<engine::GameObject> object = SpawnFrom(BuildingPool(), TemplateNameOf<T>());
    engine::Ref<T> component = object ? object->GetComponent<T>() : engine::Ref<T>();
    if (p_callback) p_callback(component);
  }
  // A copy of a hero model (hero pool); calls back with it, or absent when there is none.
  static void NEWHERO(const std::string& name, const GameobjectCallBack& p_callback);

  // The battle engine's resource loader: kind 0 monster, 1 formation, 3 effect, 4 hero; other
  // kinds do nothing.
  static void LoadRPGResByType(int type, const std::string& name, const RPGGameobjectCallBack& p_callback);
  static void RPGNEWMONSTER(const std::string& name, const RPGGameobjectCallBack& p_callback);
  static void RPGNEWZHENXING(const std::string& name, const RPGGameobjectCallBack& p_callback);
  // A missing effect is logged and not called back.
  static void RPGNEWEFFECT(const std::string& name, const RPGGameobjectCallBack& p_callback);
  static void RPGNEWHERO(const std::string& name, const RPGGameobjectCallBack& p_callback);

  // Hangs the child below the parent with local position 0, scale 1 and no rotation, then places
  // it: index below 0 first (isFirstChild) or last; index 0 up to the parent's child count at that
  // sibling index; beyond, last. Nothing when either is absent.
  static void AddChild(engine::Transform* p_parent, engine::Transform* p_child, bool isFirstChild = false,
                       int p_index = -1);
  // A copy of the item hung last below the parent (AddChild); absent when the item is.
  static engine::Ref<engine::Transform> CloneItem(engine::Transform* parent, engine::Transform* childTr);
  // Destroys the objects of every present item, then empties the list.
  static void DestroyItemList(std::vector<engine::Ref<engine::Transform>>& itemList);

 private:
  template <class T>
  static std::string TemplateNameOf() {
    return engine::ComponentRegistry::NameOf<T>();
  }
  static AssetSpawnPool& BuildingPool();
  // Loads a template from a pool, makes a copy and queues the bundle's release; absent when
  // the pool has no template of that name (nor a default).
  static engine::Ref<engine::GameObject> SpawnFrom(AssetSpawnPool& pool, const std::string& name);
  static void HangBelow(engine::Transform& child, engine::Transform& parent, bool resetPosition,
                        bool resetRotation);
};
