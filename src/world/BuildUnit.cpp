/*
 * Keeps the extras around a map point's model in step with its data: head label, shield effect,
 * national flag and attacking zombie. Refresh applies the current pointInfo, and OnDisable undoes
 * most of it when the unit goes out of use. The shield effect and the zombie are loaded through
 * callbacks, so both methods raise m_ticket, and each callback compares its own ticket through
 * Current() before it attaches anything.
 */
#include "world/BuildUnit.h"

#include <glm/gtc/quaternion.hpp>

#include "core/GlobalData.h"
#include "march/MapManager.h"
#include "net/proto/world.pb.h"
#include "net/records/RecordTime.h"
#include "platform/engine/Animation.h"
#include "platform/engine/SettingsStore.h"
#include "player/CUserStateManage.h"
#include "player/Flag.h"
#include "player/UserInfo.h"
#include "world/BuildingHeadManage.h"
#include "world/MonsterTimeOut.h"
#include "world/WorldPointType.h"

namespace {

bool IsType(const world::PointInfo& point, WorldPointType type) {
  return point.pointtype() == static_cast<int>(type);
}

}  // namespace

void BuildUnit::Awake() {
  monsterTimeOut = gameObject().GetComponent<MonsterTimeOut>();
}

void BuildUnit::Refresh() {
  // Raised before any new load starts, so that loads begun for the former data can be told apart
  // when they arrive.
  ++m_ticket;
  CheckHeadInfo();
  // Also passed when pointInfo is null, before the early return, so the component does not keep
  // the former point.
  if (monsterTimeOut) monsterTimeOut->SetData(pointInfo);
  if (!pointInfo || !IsType(*pointInfo, WorldPointType::PLAYER_CITY)) return;
  // The player's own city, first seen: the one-time zombie march towards it instead.
  const auto& user = GlobalData::m_userInfo();
  if (engine::SettingsStore::GetInt(MapManager::ComingZ_MineShowed) == 0 && user &&
      pointInfo->owneruid() == user->userID()) {
    MapManager::ShowZComing();
    return;
  }
  // The low 32 bits of extdata are the end time of the attack. Going through uint32_t keeps them
  // unsigned: 0x100000064 gives 100, and 0xFFFFFFFF gives 4294967295 rather than -1.
  const int64_t attackEnd = static_cast<int64_t>(static_cast<uint32_t>(pointInfo->extdata() & 0xFFFFFFFF));
  if (records::DateOf(attackEnd) > GlobalData::GetServerDateTime()) ShowComingZ();
}

void BuildUnit::CheckHeadInfo() {
  // An encampment gets neither a head label nor a flag.
  if (!pointInfo || IsType(*pointInfo, WorldPointType::ENCAMPMENT)) return;
  BuildingHeadManage::SetBuilding(transform(), pointInfo);
  if (IsType(*pointInfo, WorldPointType::PLAYER_CITY)) {
    UpdateShieldEffect();
    UpdateFlag();
  } else if (IsType(*pointInfo, WorldPointType::NPC_CITY)) {
    UpdateFlag();
  }
}

void BuildUnit::UpdateShieldEffect() {
  const bool shielded = CUserStateManage::ShieldLeftTime(pointInfo->shieldtime()) > 0;
  // An effect once loaded is kept and only switched on or off, so a later shield needs no new
  // load.
  if (shieldEffectTr) {
    shieldEffectTr->SetActive(shielded);
    return;
  }
  if (!shielded) return;
  const uint64_t ticket = m_ticket;
  GlobalData::RPGNEWEFFECT("ShieldEffect", [this, ticket](const engine::Ref<engine::GameObject>& effect) {
    if (!effect) return;
    // Loaded for a point that is no longer shown, or whose shield is over: not shown.
    if (!Current(ticket) || !pointInfo || CUserStateManage::ShieldLeftTime(pointInfo->shieldtime()) <= 0) {
      engine::Object::Destroy(engine::Ref<engine::Object>(effect.Get()));
      return;
    }
    GlobalData::AddChild(&transform(), &effect->transform());
    effect->SetActive(true);
    // Another load may have filled the slot while this one was under way; the earlier effect is
    // destroyed so that the unit has just one.
    if (shieldEffectTr) engine::Object::Destroy(engine::Ref<engine::Object>(shieldEffectTr.Get()));
    shieldEffectTr = effect;
  });
}

void BuildUnit::UpdateFlag() {
  // The search includes inactive children and runs once. The flag also records a failed search, so
  // a model without a Flag is not searched at each refresh.
  if (!m_flagSearched) {
    m_flagSearched = true;
    flag = gameObject().GetComponentInChildren<Flag>(true);
  }
  if (!flag) return;
  // Only negative values mean no flag; 0 is passed to SetFlag like other numbers.
  if (pointInfo->nationalflag() < 0) {
    flag->gameObject().SetActive(false);
    return;
  }
  flag->gameObject().SetActive(true);
  flag->SetFlag(pointInfo->nationalflag(), pointInfo->owneruid());
}

void BuildUnit::ShowComingZ() {
  // _comingZ is set only when the load arrives, so m_zombieLoading covers the time in between;
  // without it two refreshes could order two zombies.
  if (_comingZ || m_zombieLoading) return;  // one zombie per unit
  m_zombieLoading = true;
  const uint64_t ticket = m_ticket;
  GlobalData::NEWHERO("Hero_Z", [this, ticket](const engine::Ref<engine::GameObject>& zombie) {
    // Cleared before the checks, so that after a failed or discarded load a later call can try
    // again.
    m_zombieLoading = false;
    if (!zombie) return;
    if (!Current(ticket) || _comingZ) {  // the unit went or shows another point meanwhile
      engine::Object::Destroy(engine::Ref<engine::Object>(zombie.Get()));
      return;
    }
    _comingZ = zombie;
    zombie->transform().SetParent(&transform(), false);
    zombie->transform().SetLocalPosition(glm::vec3(0.0f));
    zombie->transform().SetLocalScale(glm::vec3(kZombieScale));
    if (auto animation = zombie->GetComponentInChildren<engine::Animation>(true)) {
      engine::Transform& body = animation->transform();
      body.SetLocalPosition(glm::vec3(kZombieDistance, 0.0f, 0.0f));
      // Facing the unit: the body looks back along its offset.
      body.SetLocalRotation(glm::quatLookAt(glm::vec3(-1.0f, 0.0f, 0.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
      if (animation->GetClip("attack_01")) {
        animation->SetWrapMode("attack_01", engine::WrapMode::Loop);
        animation->Play("attack_01");
      }
    }
  });
}

void BuildUnit::OnClick() {
  if (onClickBuild) onClickBuild(*this);
}

void BuildUnit::OnDisable() {
  // Loads still under way now hold an old ticket, and their objects are destroyed on arrival
  // instead of being attached to a disabled unit.
  ++m_ticket;
  if (monsterTimeOut) monsterTimeOut->SetData(nullptr);
  BuildingHeadManage::RecycleBuilding(transform());
  if (_comingZ) engine::Object::Destroy(engine::Ref<engine::Object>(_comingZ.Get()));
  // Emptied so that ShowComingZ can load a new zombie when the unit is used again.
  _comingZ = {};
}
