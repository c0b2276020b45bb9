// One fighter of the hero campaign battle, hero (camp 0) or monster (camp 1): its attributes,
// HP, five skill slots with their energy, buff slots, scene object and the model's attachment
// points. Units are pooled by the unit registry and reused from battle to battle.
#pragma once

#include <array>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleEnums.h"
#include "battle/BufferStateValue.h"
#include "battle/SkillEnums.h"
#include "battle/UnitEnums.h"
#include "core/SList.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rendering.h"

class CAIBasePlayer;
class CAIHeroPlayer;
class CAnimationManage;
class CharacterClientData;
class CSkillBuffer;  // a buff on a unit
class CSkillObject;
class SkillBuffData;
class SkillData;

using OnChangeData = engine::Delegate<void(float)>;                 // HP or energy as a fraction
using OnChangeState = engine::Delegate<void(CAIBasePlayer&, int)>;  // the unit died (0)
using OnSelectProcess = std::function<void(bool)>;                  // show the HP display while aimed

// The HP and energy listeners one registration added, for taking those alone off again.
struct DataListenerTokens {
  engine::DelegateToken hp;
  engine::DelegateToken energy;
};

class CAIBasePlayer {
 public:
  static constexpr int m_maxBuffCount = 10;
  static constexpr int kSlotCount = 5;
  // Clip and wrap mode per state.
  static const std::array<const char*, CAIState_MAX> animationName;
  static const std::array<engine::WrapMode, CAIState_MAX> animationWrap;
  // The running number of unit object names; it goes on from battle to battle.
  static int& index();

  CAIBasePlayer();
  virtual ~CAIBasePlayer() = default;
  CAIBasePlayer(const CAIBasePlayer&) = delete;
  CAIBasePlayer& operator=(const CAIBasePlayer&) = delete;

  // Prepares a pooled unit for a battle or a wave (the quality is not used here).
  virtual void InitAIPlayer(int posIndex, int id, int level, int rank, int quality, CAIType type,
                            glm::vec3 position, int camp, bool registerCamp, const std::string& showIds,
                            bool autoSkill);
  // One frame of the unit: its state's work and energy; the status sums are reset at its end.
  virtual void OnFrame();
  // Destroys the unit's scene object and forgets what the battle attached to it.
  virtual void OnDestory();
  // Puts a surviving unit at the start of the next sector: buffs, HP and the skills' energy
  // carry over, the common attack is ready at once.
  void ResetNewSector(glm::vec3 position);
  // The state setter: a dead unit stays dead; a hit flashes the unit and restarts the hit clip
  // only from idle; any other state is stored and its clip played on a loaded model.
  virtual void SetAIBasePlayerState(CAIState state);
  // Stores the state at once; its clip follows when the current one ends.
  void SetAIWaitBasePlayerState(CAIState state, engine::WrapMode wrap);
  // A sprint to one unit beyond the target point.
  void StartSprintState(glm::vec3 target);
  // A death fired the revival skill of a slot: the owner itself, or the friend that died.
  virtual void CauseTheConditionSkill(int slot);

  // ---- energy ----
  void AddPlayerSkillMP(float amount, int slot);
  void AddPlayerMP();
  void AddKillEnemyMP();

  // ---- the special skill ----
  void StartSpecialSkillState();
  void UpdateSpecialSkillState(glm::vec3 point);
  void EndSpecialSkillState();

  // ---- hits ----
  // One hit of a skill object: the dodge roll, the skill's buffs, knock-back and hit effect,
  // energy for being hit, the skill's damage rate, then the damage.
  void BeAttacked(float hurt, const SkillData* skill, SKILL_HURT_TYPE type, CAIBasePlayer* attacker,
                  bool flag);
  void DoHurt(float hurt, bool immediate, SKILL_HURT_TYPE type);
  // The damage formula: defence, crit and lifesteal, then shield and HP, the hit state and the
  // hidden monsters' HP thresholds. Healing kinds add HP up to the maximum.
  void GetHurt(float hurt, SKILL_HURT_TYPE type);
  // Shield and HP only.
  void GetHurtImmediate(float hurt, SKILL_HURT_TYPE type);
  // Death and the hurt number.
  void GetHurtAfter(float hurt, SKILL_HURT_TYPE type);
  // One tick of a continuous-damage buff.
  void AddSkillBuffHurt(const SkillBuffData& buff, CAIBasePlayer* owner);
  void StartHitBackState();

  // ---- buff slots ----
  void AddBuff(int buffId, CAIBasePlayer* owner);
  // Takes the first buff of the row's kind off when the owner cast it.
  void DeBuff(int buffId, CAIBasePlayer* owner);
  // A buff ended: frozen and stunned end with it, and its slot is emptied.
  void SubBuff(CSkillBuffer* buffer);
  CSkillBuffer* SerchSkillBufferType(SKILL_BUFFER_TYPE type);

  // ---- status effects, each for this frame (kind 0 magic, 1 physical) ----
  void SetFrozen();
  void CancelFrozen();
  void SetSwim();
  void CancelSwim();
  void SetBeTaunted(bool on) { m_bufferState.m_chaofengAction = on; }
  void SetCantSkill(bool on) { m_bufferState.m_stopSkill = on; }
  void SetHunLuan(bool on) { m_bufferState.m_hunluanState = on; }
  void CanNotDie(bool on) { m_bufferState.m_cantDie = on; }
  void CantBeControlled(bool on) { m_bufferState.m_cantBeControl = on; }
  void IntensifyHpUp(float percent) { m_bufferState.m_addHPUP_Percent += percent; }
  void AddAttackUp(float value, float percent, int kind);
  void AddAttackCrit(float percent, int kind);
  // The lifesteal bonus.
  void AddAttackCrit(float value, float percent, int kind);
  void AddBeAttackedHurt(float value, float percent, int kind);
  void AddDefence(float value, float percent, int kind);
  void FanTanHurt(float percent1, float percent2, int kind);
  float GetHudunValue() const { return m_bufferState.m_hudunValue; }

  // The root position (zero without a scene object).
  glm::vec3 Position() const;

  float CurrentHp() const { return m_curHp; }
  // Stores the HP, tells the HP listeners the fraction and, at 0 or less, the death listeners.
  void SetCurrentHp(float value);
  bool SetAutoSkill() const { return m_setAutoSkill; }
  void SetAutoSkill(bool value) { m_setAutoSkill = value; }

  DataListenerTokens RegistDataListener(const std::function<void(float)>& hp,
                                        const std::function<void(float)>& energy, OnSelectProcess aiming);
  void RegistOnStateChange(const std::function<void(CAIBasePlayer&, int)>& listener);
  void RemoveDataListener();
  // Takes off only the listeners of one registration (and the aiming listener it set), so the
  // other listeners of the unit, the scene's death listener among them, stay.
  void RemoveDataListener(const DataListenerTokens& tokens);
  void ShowHPProcess(bool show);
  // Sets "_FloatValue" on every skinned mesh under the unit (1.3 highlights, 0.6 dims, 1 normal).
  void SetTextureColorBright(float brightness);
  engine::Transform* GetBindTransform(BIND_POINT_TYPE point);
  engine::Transform* HeadTransform();
  engine::Transform* EmitTransform();
  engine::Transform* BodyTransform();
  engine::Transform* FootTranform();
  float GetSkillDamageRate(int slot) const;

  // The pool element the unit came from, for the registry to give it back.
  SSList::Element<CAIHeroPlayer>* m_poolResult = nullptr;

  OnChangeData _onChangeHp;
  OnChangeData _onChangeMp;
  OnChangeState _onChangeState;
  OnSelectProcess _OnSelectedProcess;
  int m_AIBaseCamp = 0;
  int m_aiPlayerID = 0;
  float m_delayAudioTime = -1;
  float shaderTime = 0;
  int m_aiPosId = 0;
  CAIState m_aiState = CAIState_Idle;
  CAIType m_aiType = CAIType_Hero;
  engine::Ref<CAnimationManage> m_animationManage;
  std::array<bool, kSlotCount> m_attackwaiting{};
  engine::Ref<engine::Transform> m_baseModelObj;
  engine::Ref<engine::Transform> m_rootTrans;
  glm::vec3 m_beBeforeAttackedPosition{0.0f};
  engine::Ref<engine::Transform> m_bodyTrans;
  std::shared_ptr<CharacterClientData> m_clientData;
  engine::Ref<engine::Transform> m_emitTrans, m_footTrans, m_headTrans;
  float m_hitBackTime = 0;
  float m_initMagicCrit = 0, m_initMagicDefend = 0, m_initPhysicCrit = 0, m_initPhysicDefend = 0,
        m_initSuckHP = 0;
  float m_minzhong = 0;  // hit rating
  float m_moveSpeed = 2;
  bool m_dieFinished = false;
  AttribType m_playerAttrib = AttribType_Dex;
  float m_curHp = 0;
  int m_playerLev = 1;
  std::string m_resourceName;
  float m_shanbi = 0;  // dodge
  std::vector<CSkillBuffer*> m_skillBufferList;
  glm::vec3 m_skillTargetPostion{0.0f};
  float m_SprintSpeed = 20;
  float MagicAttack = 1, PhysicAttack = 1;
  std::vector<int> showIDList;  // percent x 10000 + show id
  glm::vec3 m_moveDir{0.0f};
  CAIBasePlayer* m_lastAttacker = nullptr;
  CAIBasePlayer* m_tauntPlayer = nullptr;
  CAIBasePlayer* m_skillTarget = nullptr;
  BufferStateValue m_bufferState;
  bool m_waitSkillSelect = false;
  float m_attackDistance = 3;
  float m_dieWaitTime = 4;
  float m_dieSinkTime = 1.5f;
  CAIBasePlayer* m_targetPlayer = nullptr;
  bool m_skillHasTarget = false;
  float m_targetDistance = 0;
  glm::vec3 m_sprintTargetPos{0.0f};
  float m_attackDelay = 0.3f;
  float m_skillDelay = 0.3f;
  float m_selectAudioDelay = -1;
  bool m_attackFired = false;
  int m_curSkillIndex = -1;
  float m_maxHp = 0;
  std::array<std::shared_ptr<SkillData>, kSlotCount> m_skillDatas;
  std::array<float, kSlotCount> m_skillEnergy{};  // -1: the slot gains no energy
  bool needChangeColor = false;
  int _impactColorChange = -1;
  engine::Ref<engine::SkinnedMeshRenderer> m_meshRender;  // found at the first hit flash

 private:
  void ReadAttributes(int rank);
  void ReadShowIds(const std::string& showIds);
  void FillSkillSlots(int rank);
  // Forgets the targets and the attachment points, and the corpse's timers start again.
  void ForgetBattleLinks();
  engine::Transform* BindPoint(engine::Ref<engine::Transform>& cached, const char* child);

  static bool Alive(const CAIBasePlayer* unit);
  void RunFrame();
  void FlashHit();
  void SinkCorpse(float delta);
  void WorkIdle();
  void WorkRun(float delta);
  void WorkCommonAttack(float delta, const CAnimationManage& animation);
  void WorkSpecialSkill(float delta, const CAnimationManage& animation);
  void FireCommonShot(int slot);
  void FireSpecialShot();
  void ShowBeforeShoot(const SkillData& skill, glm::vec3 at, const CAIBasePlayer* target);
  CSkillObject* TakeShot(const std::shared_ptr<SkillData>& skill, glm::vec3 at);
  glm::vec3 BindPosition(int point);
  float ShotDelay(int slot) const;
  void Turn(glm::vec3 direction, float delta);
  void Move(glm::vec3 step);
  void ReportSkillEnergy();
  bool SpecialReady() const;
  float SpecialReach() const;
  void CommitSpecialSkill();
  bool TryAutoSkill();
  void RestartGameTime();
  void TakeOnShieldAndHp(float hurt);
  void ShowHitAndTriggers();
  void Die();
  void EmptySlotOf(const CSkillBuffer& buffer);

  bool m_setAutoSkill = false;
};
