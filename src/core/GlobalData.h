// GlobalData: the hub of the player's current state as the server last reported it, kept in
// the current client context: the server clock, the player record, armies, resources and
// heroes, the kingdom map's cell store, the change events the windows listen to, the values
// derived from them, and the object-spawning operations (GlobalDataSpawn.cpp). What answers
// from a feature's state is defined in that feature's folder (GlobalData<Feature>.cpp: the player
// record and the buffs in player/, the heroes in hero/, the map in world/, the marches in
// march/).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/AttribValue.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"
#include "platform/text/DateTime.h"

class AssetSpawnPool;
class LoadBigMapInfo;
class RoleInfo;
class UserInfo;
struct ProductBuffInfo;
namespace common {
class UserHero;
class UserResource;
struct ClientUserHero;
}  // namespace common
namespace response {
class EnergyInfo;
class PowerInfo;
class UserArmy;
class UserArmyList;
}  // namespace response
namespace world {
class PointInfo;
}  // namespace world
namespace engine {
class Camera;
}  // namespace engine

// The part of the might that changed: the argument of GlobalData::onChangeMight.
enum class MightType : int { Army = 0, Build = 1, Hero = 2, All = 3 };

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
  static double& ServerDeltaTime();

  // The server's current time as a local date-time: the local now plus ServerDeltaTime seconds.
  static text::DateTime GetServerDateTime();

  // The server's current time in whole seconds since 1970-01-01 00:00:00 UTC, fraction cut off.
  // Server time fields are seconds since 1970 and are compared with this number.
  static int64_t GetServerTimeSecond();

  // ==========================================================================================
  // [SECTION] Kingdom map
  // ==========================================================================================

  // The kingdom map's cell store, filled from the map cell file by the data start-up
  // (world/GlobalDataWorld.cpp).
  static const std::unique_ptr<LoadBigMapInfo>& loadBigMapInfo();

  // ==========================================================================================
  // [SECTION] Player state (GlobalData.cpp; the user info, the record and the heroes beside their
  // features)
  // As the server last reported it; the login reply fills it and the pushes update it. Each
  // accessor returns the current client context's value.
  // ==========================================================================================

  static std::shared_ptr<UserInfo>& m_userInfo();            // the user id; made by the first login reply
  static std::vector<response::UserArmy>& LstArmy();         // the soldier stacks
  static std::shared_ptr<common::UserResource>& Resource();  // the resources; null before the first report
  static const std::unique_ptr<RoleInfo>& RoleData();        // the player record, one per context
  // The heroes as GetAllUserHero last fetched them.
  static std::vector<std::shared_ptr<common::ClientUserHero>>& LstHeroData();
  static int& WantToServer();        // kingdom the kingdom scene shows; -1 the own
  static bool& IsNewAccount();       // asked for by the login window
  static std::string& Uuid();        // account id from the login window
  static std::string& pfName();      // bound platform's name
  static std::string& pfId();        // bound platform's user id
  static int& NativeFlagCode();      // flag code from the login window
  static std::string& m_DeviceID();  // the device id (DeviceID)
  static std::string& m_GaidId();    // the advertising id (GaidID)

  // ==========================================================================================
  // [SECTION] Device identity (GlobalDataDevice.cpp)
  // ==========================================================================================

  // The device id. While the cache is empty it becomes the engine's device identifier, which the
  // answer of the activity's "QyrGetDeviceUid" then replaces (a device that gives no text keeps
  // the engine's). A failure of the Java side reaches the caller with the engine's identifier
  // left in the cache, so the next read returns that.
  static std::string DeviceID();
  static void SetDeviceID(std::string id) { m_DeviceID() = std::move(id); }
  // The advertising id: while the cache is empty, the device's "android_id" of its secure
  // settings; the engine's identifier when the device gives none or fails. Never fails.
  static std::string GaidID();
  // Reads both ids from the device into m_DeviceID and m_GaidId; the boot flow calls it once
  // when it starts. A failure of the Java side reaches the caller, as with DeviceID.
  static void InitDeviceId();

  // ==========================================================================================
  // [SECTION] Change events
  // Windows add their handlers while active and remove them when they stop being active.
  // ==========================================================================================

  static engine::Event<GlobalData, void()>& ResourceChangeCallBack();  // ResourceChange
  // UpdateArmy: the new stack and the change of its free count.
  static engine::Event<GlobalData, void(const response::UserArmy& army, int64_t deltaCount)>& onChangeArmy();
  static engine::Event<GlobalData, void()>& onUpdayeArmy();        // UpdateArmy, once per update
  static engine::Delegate<void()>& onChgEnergy();                  // UpdateEnergy; also the sweep window
  static engine::Event<GlobalData, void()>& onChgMovePower();      // UpdateMovePower
  static engine::Delegate<void(MightType type)>& onChangeMight();  // UpdatePower (All); also buildings

  // ==========================================================================================
  // [SECTION] State updates
  // Called by the network handlers and the managers.
  // ==========================================================================================

  // Resource = the record; the player's Diamond = its gold; then ResourceChangeCallBack.
  static void ResourceChange(const common::UserResource& p_Resource);
  static void UpdateEnergy(const response::EnergyInfo& energy);    // then onChgEnergy
  static void UpdateMovePower(const response::EnergyInfo& power);  // then onChgMovePower
  static void UpdatePower(const response::PowerInfo& power);       // then onChangeMight(All)
  // Replaces every stack of the same armyId (onChangeArmy with the change of the free count for
  // each), raises onUpdayeArmy once, and only then, when no stack matched, appends the new one
  // (onChangeArmy with its whole free count).
  static void UpdateArmy(const response::UserArmy& newArmy);
  // UpdateArmy for each stack of the list in order.
  static void UpdateArmyLst(const response::UserArmyList& armyLst);

  // ==========================================================================================
  // [SECTION] Army and buff values
  // ==========================================================================================

  static int64_t GetArmyFreeCount();  // sum of freeCount
  static int64_t GetAllArmyNum();     // sum of freeCount + hiding
  // Food upkeep of the armies: ceil((U - flat) x (2 - percent)) in single precision, U the sum of
  // (freeCount + hiding) x the soldier row's upkeep, (percent, flat) of the UPKEEP_REDUCTION buffs.
  static int64_t GetArmyConsumeProvisions();
  // Soldiers the barracks hold: the value of the buff named by the barracks row (100400) para1
  // "buffId|default", else the default.
  static int64_t GetArmyContainerCount();
  static int64_t GetMarchMaxSize();  // flat value of the MARCH_SIZE buffs
  // The number of UNLOCK buffs for the army type (or monster challenge) with a value above 0.
  static int GetMaxUnLockArmyLevel(int armyType);
  static int GetMaxUnlockMonsterChallenge();
  // The flat sum of the buffs (value type 1) times 1 plus the fractions value / 10000 of the
  // buffs of value type 10000, in single precision. No list: 0.
  static float GetBuffCount(const std::vector<ProductBuffInfo*>* lst);
  static float GetArmyTrainCapacity();       // GetBuffCount of TRAIN_CAPACITY, "ArmyType", 0
  static float GetTrainTimeSpeed();          // buff percent of TRAIN_SPEED, "ArmyType", 0
  static float GetTreatTimeSpeed();          // buff percent of HEAL_SPEED, "", 0
  static int64_t GetResOutPut(int resType);  // RESOURCE_OUTPUT of "Resource" resType
  // The localised soldier kind: "SBtype_" and soliderId / 10 - 1 written as "000".
  static std::string GetArmyType(int soliderId);
  // The localised colour and quality texts of an item quality, closed by "[-]".
  static std::string GetGoodsQualityStr(int quality);

  // ==========================================================================================
  // [SECTION] Heroes
  // ==========================================================================================

  // LstHeroData = the player's heroes; returns it.
  static const std::vector<std::shared_ptr<common::ClientUserHero>>& GetAllUserHero();
  static int GetHeroCnt();  // count of LstHeroData
  // The hero at the index of LstHeroData; null for a negative index or one past the end.
  static std::shared_ptr<common::ClientUserHero> GetHeroByIndex(int index);
  static std::shared_ptr<common::ClientUserHero> GetUserHeroByID(int heroId);
  // The hero's might from its own attributes (skill bonus included).
  static int64_t GetHeroMight(common::ClientUserHero& hero);
  // The might from the given attribute values: the sum over the attributes 0 to 16 that are
  // above 0 of value x the attribute factor (a missing factor row is logged and skipped), times
  // the rank and the level factors, cut toward zero. A missing rank or level row: 0, logged.
  static int64_t GetHeroMight(const common::UserHero& hero,
                              const std::function<float(AttribValue)>& attributeOf);

  // ==========================================================================================
  // [SECTION] Ownership and alliance
  // ==========================================================================================

  // The point is a player city owned by the player (false before the user id is known).
  static bool IsOwnCity(const world::PointInfo& point);
  // No alliance info, no basic info, or an empty alliance tag.
  static bool IsNotInAlliance();
  static bool IsInSameAlliance(int aid);  // the player's alliance has that id
  // False for an empty tag or without an alliance; else whether the player's tag is the tag.
  static bool IsInSameAlliance(std::string_view tag);
  // True for an empty tag or without an alliance; else whether the player's tag differs.
  static bool IsEnemyMarch(std::string_view tag);
  static bool IsCanMarchNewArmy();  // the march slots are not full

  // ==========================================================================================
  // [SECTION] Configuration bytes
  // ==========================================================================================

  // Key of the cipher of the downloaded configuration ("AppendIndex.xml"): the client
  // configuration's "RC4_KEY_ENCRYPT", read on first use when empty (tests set their own).
  static constexpr const char* kRc4KeySetting = "RC4_KEY_ENCRYPT";
  static std::string& RC4_KEY_ENCRYPT();
  // The bytes as UTF-8 text, every leading byte of 0x80 or above (a byte-order mark) skipped.
  static std::string StringFromBytes(std::string_view bytes);
  // Deciphers the bytes in place with RC4 under RC4_KEY_ENCRYPT when isEncryped, then
  // StringFromBytes. Without a configured key an enciphered file gives the empty text (logged).
  static std::string GetServerCfgFromBytes(std::string& bytes, bool isEncryped);

  // Content-server addresses, empty at start; the client fills in none itself. InsertNewInnerURL
  // appends one, ClearCDNUrl empties the list, innerUpdateCdnUrl moves to the next address,
  // cyclically (the first call gives the first), and returns it: none for an empty list.
  static void InsertNewInnerURL(std::string address);
  static void ClearCDNUrl();
  static std::optional<std::string> innerUpdateCdnUrl();

  // ==========================================================================================
  // [SECTION] Camera shake (GlobalDataCamera.cpp)
  // ==========================================================================================

  // Shakes the camera's position for 0.5 s, fading out: 1 unit far for type 1, 0.3 for any other
  // type, 20 throws a second, each up to 20 degrees off the opposite of the last. Nothing without
  // a camera.
  static void CameraShake(const engine::Ref<engine::Camera>& camera, int type);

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
  static const std::string& TemplateNameOf() {
    return engine::ComponentRegistry::NameOf<T>();
  }
  static AssetSpawnPool& BuildingPool();
  // Loads a template from a pool, makes a copy and queues the bundle's release; absent when
  // the pool has no template of that name (nor a default).
  static engine::Ref<engine::GameObject> SpawnFrom(AssetSpawnPool& pool, const std::string& name);
  static void HangBelow(engine::Transform& child, engine::Transform& parent, bool resetPosition,
                        bool resetRotation);
};
