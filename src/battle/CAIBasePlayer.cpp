/*
 * Holds the state shared by battle units: attributes, skill slots, listeners and bind points.
 * InitAIPlayer fills a new or pooled unit from the data tables, ResetNewSector readies it for the
 * next sector and OnDestory removes its scene object. Health changes go through SetCurrentHp,
 * which tells the health listeners first and the state listeners after them at zero. Bars and
 * buttons attach with RegistDataListener and leave with the tokens it returns.
 */
#include "battle/CAIBasePlayer.h"

#include "battle/CAIFcatoryManage.h"
#include "battle/CAnimationManage.h"
#include "battle/CharacterAttrib.h"
#include "battle/GlobalRPG.h"
#include "core/ClientContext.h"
#include "data/CharacterTables.h"
#include "data/InvariantNumber.h"
#include "data/ListText.h"
#include "data/SkillTables.h"
#include "data/TableTool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Rendering.h"

namespace {
struct UnitNames {
  int index = 0;
};

// A skill whose type is above 0 fires by itself on the kind of death the type names.
bool IsConditionSkill(const SkillData& skill) {
  return skill.SkillType > 0;
}
}  // namespace

// Indexed by CAIState, so the entries must keep the enum's order. A state added without a name
// here would leave a null pointer at the end.
const std::array<const char*, CAIState_MAX> CAIBasePlayer::animationName = {
    "stand", "run",     "run",   "attack_01", "attack_02",   "attack_03",   "attack_04", "skill_01_03", "die",
    "stand", "xuanyun", "stand", "stand",     "skill_01_01", "skill_01_02", "hit",       "shengli"};

const std::array<engine::WrapMode, CAIState_MAX> CAIBasePlayer::animationWrap = [] {
  using engine::WrapMode;
  std::array<WrapMode, CAIState_MAX> wrap{};
  // Looping is the default, and only the exceptions are named below: attacks and hits play once,
  // and death holds its last pose.
  wrap.fill(WrapMode::Loop);
  for (CAIState once :
       {CAIState_CommonAttack, CAIState_CommonAttack1, CAIState_CommonAttack2, CAIState_CommonAttack3,
        CAIState_SpecialAttack, CAIState_WaitSpecialAttack, CAIState_BeAttacked})
    wrap[once] = WrapMode::Once;
  wrap[CAIState_Die] = WrapMode::ClampForever;
  return wrap;
}();

// Numbers the root objects of one client context, giving "BaseAI0", "BaseAI1" and so on.
int& CAIBasePlayer::index() {
  return ClientState<UnitNames>().index;
}

CAIBasePlayer::CAIBasePlayer() {
  m_skillBufferList.reserve(m_maxBuffCount);
}

void CAIBasePlayer::InitAIPlayer(int posIndex, int id, int level, int rank, int quality, CAIType type,
                                 glm::vec3 position, int camp, bool registerCamp, const std::string& showIds,
                                 bool autoSkill) {
  (void)quality;
  m_aiPlayerID = id;
  m_aiPosId = posIndex;
  if (type == CAIType_Hero) {
    m_clientData = TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, id);
  } else {
    m_clientData = TableTool<RpgMonsterClientData>::GetTableDataRow(TableType::RpgMonsterClientData, id);
  }
  m_playerLev = level;
  SetAutoSkill(autoSkill);
  m_delayAudioTime = -1;
  m_minzhong = 0;
  m_shanbi = 0;
  // Must be set before ReadAttributes and FillSkillSlots, which both choose their path by the unit
  // type.
  m_aiType = type;
  if (m_clientData) {
    ReadAttributes(rank);
  } else {
    // Without a table row the unit still gets a non-zero maximum, so its health fraction starts at
    // 100 / 100 = 1.
    m_curHp = 100;
    m_maxHp = 100;
  }
  if (registerCamp) CAIFcatoryManage::RegisterFriends(camp);
  ReadShowIds(showIds);
  FillSkillSlots(rank);
  m_dieFinished = false;
  m_aiState = CAIState_Idle;

  auto root = engine::GameObject::Create("BaseAI" + std::to_string(index()++));
  root->transform().SetPosition(position);
  m_rootTrans = engine::Ref<engine::Transform>(&root->transform());
  m_AIBaseCamp = camp;

  // A pooled unit starts clean: a shield left from its last battle is not its own.
  m_bufferState = BufferStateValue{};
  _onChangeHp.Clear();
  _onChangeMp.Clear();
  // The death listeners of the unit's last battle belong to that battle's scene.
  _onChangeState.Clear();
  _OnSelectedProcess = nullptr;
  ForgetBattleLinks();
}

// Needs m_clientData to be set, which InitAIPlayer checks before calling. A hero's values are
// computed from level and rank, while a monster's are read straight from its row.
void CAIBasePlayer::ReadAttributes(int rank) {
  if (auto hero = std::dynamic_pointer_cast<RpgHeroClientData>(m_clientData);
      hero && m_aiType == CAIType_Hero) {
    auto value = [&](AttribValue which) {
      // Starts at 0, so an attribute for which GetCharacterArrtib writes nothing counts as 0.
      float v = 0;
      CharacterAttrib::GetCharacterArrtib(hero.get(), m_playerLev, rank, which, v);
      return v;
    };
    m_maxHp = value(AttribValue_HP);
    PhysicAttack = value(AttribValue_PhysicAttack);
    m_initPhysicDefend = value(AttribValue_PhysicDefend);
    m_initPhysicCrit = value(AttribValue_PhysicCrit);
    MagicAttack = value(AttribValue_MagicAttack);
    m_initMagicDefend = value(AttribValue_MagicDefend);
    m_initMagicCrit = value(AttribValue_MagicCrit);
    m_initSuckHP = value(AttribValue_Vampire);
    m_minzhong = value(AttribValue_HitRating);
    m_shanbi = value(AttribValue_Dodge);
    m_curHp = m_maxHp;
  } else if (auto monster = std::dynamic_pointer_cast<RpgMonsterClientData>(m_clientData)) {
    m_maxHp = monster->GetAttribute(AttribValue_HP);
    m_curHp = m_maxHp;
    PhysicAttack = monster->GetAttribute(AttribValue_PhysicAttack);
    MagicAttack = monster->GetAttribute(AttribValue_MagicAttack);
    m_initPhysicDefend = monster->GetAttribute(AttribValue_PhysicDefend);
    m_initMagicDefend = monster->GetAttribute(AttribValue_MagicDefend);
    m_initPhysicCrit = monster->GetAttribute(AttribValue_PhysicCrit);
    m_initMagicCrit = monster->GetAttribute(AttribValue_MagicCrit);
    m_initSuckHP = monster->GetAttribute(AttribValue_Vampire);
    m_minzhong = monster->GetAttribute(AttribValue_HitRating);
    m_shanbi = monster->GetAttribute(AttribValue_Dodge);
  }
  if (const auto model = m_clientData->DtModel()) {
    m_moveSpeed = model->rpgMoveSpeed;
    m_attackDistance = model->rpgAttackDistance;
  }
  m_resourceName = m_clientData->model;
}

void CAIBasePlayer::ReadShowIds(const std::string& showIds) {
  showIDList.clear();
  if (showIds.empty()) return;
  for (const std::string_view piece : SplitListText(showIds, ',')) {
    const auto parts = SplitListText(piece, '|');
    int32_t percent = 0, group = 0;
    // A malformed piece is logged and skipped on its own; the good pieces around it are still
    // kept.
    if (parts.size() != 2 || ParseInvariantInt(parts[0], percent) != NumberParse::Ok ||
        ParseInvariantInt(parts[1], group) != NumberParse::Ok) {
      engine::Debug::LogWarning("monster " + std::to_string(m_aiPlayerID) + ": show trigger \"" +
                                std::string(piece) + "\" is not two numbers; skipped");
      continue;
    }
    // Packs both numbers into one: "50|3" becomes 3 + 50 * 10000 = 500003. Dividing by 10000 gives
    // back 50 and the remainder 3, as long as the group lies between 0 and 9999.
    showIDList.push_back(group + percent * 10000);
  }
}

void CAIBasePlayer::FillSkillSlots(int rank) {
  for (int i = 0; i < kSlotCount; ++i) {
    m_attackwaiting[static_cast<std::size_t>(i)] = false;
    std::shared_ptr<SkillData> skill;
    if (m_clientData) {
      // Monsters have all their slots open; only heroes are checked against a required rank.
      bool unlocked = m_aiType != CAIType_Hero;
      if (!unlocked) {
        const auto& config = GlobalRPG::rpgConstantConfigParam();
        // Slots count from 0 but the configuration keys from 1, so slot 0 reads
        // "hero_rpg_skill_unlock_1".
        const std::string need =
            config ? config("hero_rpg_skill_unlock_" + std::to_string(i + 1)) : std::string();
        int32_t needRank = 0;
        // An absent or unreadable requirement keeps the slot locked. With a requirement of 3, rank
        // 3 opens the slot and rank 2 does not.
        unlocked = !need.empty() && ParseInvariantInt(need, needRank) == NumberParse::Ok && rank >= needRank;
      }
      if (unlocked)
        skill =
            TableTool<SkillData>::GetTableDataRow(TableType::SkillData, m_clientData->GetCharacterSkillID(i));
    }
    m_skillDatas[static_cast<std::size_t>(i)] = skill;
    // The -1 marks a slot without a skill; ResetNewSector tests for such negative energy.
    m_skillEnergy[static_cast<std::size_t>(i)] = skill ? skill->SkillEngryInit : -1.0f;
    if (skill && IsConditionSkill(*skill))
      CAIFcatoryManage::RegisterDieConditionSkill(this, i,
                                                  static_cast<SKILL_CAUSE_CONDITION>(skill->SkillType));
  }
}

// Drops pointers to other units and the cached bind points. The bind points belong to the current
// model, so they have to be looked up again once the unit has another one.
void CAIBasePlayer::ForgetBattleLinks() {
  m_lastAttacker = nullptr;
  m_tauntPlayer = nullptr;
  m_skillTarget = nullptr;
  m_targetPlayer = nullptr;
  m_headTrans = nullptr;
  m_emitTrans = nullptr;
  m_bodyTrans = nullptr;
  m_footTrans = nullptr;
  m_dieWaitTime = 4;
  m_dieSinkTime = 1.5f;
}

void CAIBasePlayer::ResetNewSector(glm::vec3 position) {
  if (m_rootTrans) m_rootTrans->SetPosition(position);
  // Keeps the shield, so its points carry over into the next sector; InitAIPlayer assigns a fresh
  // value instead and drops them.
  m_bufferState.InitBufferStateValue();
  m_aiState = CAIState_Idle;
  ForgetBattleLinks();
  // The first slot enters the new sector fully charged, whatever energy it had left.
  if (m_skillDatas[0]) m_skillEnergy[0] = m_skillDatas[0]->SkillEngryMax;
  if (m_skillEnergy[SkillDataCache_SKILL_INDEX] < 0) m_skillEnergy[SkillDataCache_SKILL_INDEX] = 0;
}

void CAIBasePlayer::OnDestory() {
  if (m_rootTrans) engine::Object::Destroy(engine::Ref<engine::Object>(&m_rootTrans->gameObject()));
  m_bufferState.InitBufferStateValue();
  // The state listeners are not cleared here; they stay until InitAIPlayer or the
  // RemoveDataListener without arguments.
  _onChangeHp.Clear();
  _onChangeMp.Clear();
  _OnSelectedProcess = nullptr;
  ForgetBattleLinks();
}

// Stores the value without clamping it. Listeners get a fraction, 150 of 200 giving 0.75, and a
// maximum of 0 gives 0 instead of a division by zero. Each call with a value of 0 or less invokes
// the state listeners again.
void CAIBasePlayer::SetCurrentHp(float value) {
  m_curHp = value;
  _onChangeHp.Invoke(m_maxHp != 0 ? value / m_maxHp : 0.0f);
  if (value <= 0) _onChangeState.Invoke(*this, 0);
}

DataListenerTokens CAIBasePlayer::RegistDataListener(const std::function<void(float)>& hp,
                                                     const std::function<void(float)>& energy,
                                                     OnSelectProcess aiming) {
  DataListenerTokens tokens;
  if (hp) tokens.hp = _onChangeHp.Add(hp).Release();
  if (energy) tokens.energy = _onChangeMp.Add(energy).Release();
  // There is one aiming callback, not a list: a new one replaces the old, and null leaves it
  // alone. That is why the skill button can pass null without cutting off the health bar. The
  // tokens do not cover it.
  if (aiming) _OnSelectedProcess = std::move(aiming);
  return tokens;
}

void CAIBasePlayer::RemoveDataListener(const DataListenerTokens& tokens) {
  if (tokens.hp) _onChangeHp.Remove(tokens.hp);
  if (tokens.energy) _onChangeMp.Remove(tokens.energy);
}

void CAIBasePlayer::RegistOnStateChange(const std::function<void(CAIBasePlayer&, int)>& listener) {
  if (listener) _onChangeState.Add(listener).Release();
}

// Unlike the overload with tokens, this clears the listeners of all bindings, the scene's death
// listener included. A single bar or button should use the tokens.
void CAIBasePlayer::RemoveDataListener() {
  _onChangeHp.Clear();
  _onChangeMp.Clear();
  _onChangeState.Clear();
}

void CAIBasePlayer::ShowHPProcess(bool show) {
  if (!_OnSelectedProcess) return;
  // Sends the current health again before the callback runs. The order matters for hiding: the
  // health bar's listener switches a hidden bar back on, so the callback must have the last word.
  SetCurrentHp(CurrentHp());
  _OnSelectedProcess(show);
}

void CAIBasePlayer::SetTextureColorBright(float brightness) {
  if (!m_rootTrans) return;
  // The true includes inactive children, so hidden parts of the model change brightness as well.
  for (const auto& mesh :
       m_rootTrans->gameObject().GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
    for (const auto& material : mesh->materials()) {
      if (material) material->SetFloat("_FloatValue", brightness);
    }
  }
}

engine::Transform* CAIBasePlayer::GetBindTransform(BIND_POINT_TYPE point) {
  switch (point) {
    case BIND_POINT_TYPE_Head: return HeadTransform();
    case BIND_POINT_TYPE_Weapon: return EmitTransform();
    case BIND_POINT_TYPE_Body: return BodyTransform();
    case BIND_POINT_TYPE_Foot: return FootTranform();
    default: return m_rootTrans.Get();
  }
}

engine::Transform* CAIBasePlayer::BindPoint(engine::Ref<engine::Transform>& cached, const char* child) {
  if (cached) return cached.Get();
  // The root stands in until the model has loaded and is deliberately not cached, so a later call
  // can still find the real node.
  if (!m_baseModelObj) return m_rootTrans.Get();
  cached = m_baseModelObj->Find(child);
  // A loaded model without this node uses the root from now on, which saves searching again on
  // later calls.
  if (!cached) cached = m_rootTrans;
  return cached.Get();
}

engine::Transform* CAIBasePlayer::HeadTransform() {
  return BindPoint(m_headTrans, "node/head");
}

engine::Transform* CAIBasePlayer::EmitTransform() {
  return BindPoint(m_emitTrans, "node/emit");
}

engine::Transform* CAIBasePlayer::BodyTransform() {
  return BindPoint(m_bodyTrans, "node/body");
}

engine::Transform* CAIBasePlayer::FootTranform() {
  return BindPoint(m_footTrans, "node/foot");
}

// A neutral factor: damage multiplied by it stays the same for any argument.
float CAIBasePlayer::GetSkillDamageRate(int) const {
  return 1.0f;
}
