// One soldier figure of a city-area battle: follows its formation slot while the corps marches,
// walks up to its own target figure, strikes it (directly, or by a bullet for archers and
// catapults), takes hits and dies with a short flight backwards, a wait on the ground and a
// sinking. Whether a hit figure dies is asked of the corps battle manager. The pool of figures,
// stepped once per frame, and the wall's collapse player are here too.
#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "citybattle/CityBattleEnums.h"
#include "core/SList.h"
#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"

class CBaseAiCorps;

// On a wall figure: the parts that collapse when the wall sinks.
class PlayDieAnimation : public engine::Behaviour {
 public:
  PlayDieAnimation() = default;
  PlayDieAnimation(const PlayDieAnimation&) = default;

  // Plays the collapse once in the component's life.
  void PlayAnimation();

  std::vector<engine::Ref<engine::GameObject>> Objs;
  bool _isPlay = false;
};

class CSoldierAnimation {
 public:
  static const std::array<std::string, 8> animationName;
  static const std::array<engine::WrapMode, 8> animationWrap;

  void InitSoldierAnimation(int index, float p_attackDistance, float p_moveSpeed, int p_campID,
                            int p_corpType, const std::shared_ptr<SoldierClientData>& p_soldierData);
  void SetTransform(const engine::Ref<engine::Transform>& p_parentTran,
                    const engine::Ref<engine::Transform>& p_soilderTran);
  void SetAttackCorps(CBaseAiCorps* p_targetCorps, CBaseAiCorps* p_selfCorps);
  void ChangeAction(SOLDIER_ACTION p_action);
  void SetAttackWaitState(bool p_waitState);
  void OnFrame();
  void BeAttacked(int hit, bool check);
  void GetHurt(int hit, bool check);
  void SetAnimationDie();
  void StartFly();
  void SetCloseAnimation(bool p_closeAniamtion) { m_animationClosed = p_closeAniamtion; }
  void StopAnim();
  void StartAnim();
  engine::Ref<engine::Transform> NearestAttackPoint(const CSoldierAnimation& searchFrom) const;
  static float DistanceOfSoldiers(const engine::Transform* trans1, const engine::Transform* trans2);
  static float DistancePosVPos(glm::vec3 pos1, glm::vec3 pos2);
  void OnRemove();
  bool Dying() const { return m_animationAction == SOLDIER_ACTION_Die; }

  glm::vec3 initMoveDir{0.0f};
  float m_actionRunTime = 1.5f;
  engine::Ref<engine::Animation> m_animation;
  SOLDIER_ACTION m_animationAction = SOLDIER_ACTION_Idle;
  float m_attackInterval = 0;
  Soldier_AttackType m_attackType = Soldier_AttackType_Idle;
  float m_battleWinTime = 0;
  Soldier_BattleWin m_battleWinType = Soldier_BattleWin_Idle;
  bool m_bulletState = true;
  std::vector<engine::Ref<engine::Transform>> m_childSoldierTrans;
  int m_currentIndex = 0;
  Soldier_DieType m_dieType = Soldier_DieType_Fly;
  int m_failType = 0;
  float m_gravity = 10;
  float m_maxMoveTime = 0;
  float m_moveInGroundTime = 0.6f;
  float m_moveSpeed = 0;
  Soldier_MoveType m_moveType = Soldier_MoveType_Delay;
  engine::Ref<engine::Transform> m_nearestAttackTrans;
  engine::Ref<engine::Transform> m_parentTrans;
  bool m_remove = false;
  std::shared_ptr<SoldierClientData> m_soldierData;
  engine::Ref<engine::Transform> m_soldierTrans;
  float m_speedRotio = 1;
  CBaseAiCorps* m_targetCorps = nullptr;
  CSoldierAnimation* m_targetSoldier = nullptr;
  int m_tempHPCount = 1;
  float m_traceHeight = 0;
  bool m_waitDieState = false;
  glm::vec3 m_moveDir{0.0f};
  float m_attackDistance = 2;
  float m_dieWaitTime = 5;
  std::string m_animState;  // the clip last started (its playback state lives in the player)
  int m_campID = 0;
  int m_corpType = 0;
  bool m_hurtDone = false;
  float m_hurtDelay = 0.3f;
  CBaseAiCorps* m_selfCorps = nullptr;
  bool m_animationClosed = false;
  std::string m_animName;
  engine::Ref<PlayDieAnimation> _dieAnimationObj;

 private:
  void ChangeAnimation(int p_actionIndex, float animSpeed);
  void AttackHurt();
  void FindTargetSoldier();
  bool TargetAlive() const;
  void FrameRun();
  void FrameAttack();
  void FrameDie();
  bool HoldsBehindWall() const;
};

class CSoldierAnimationManage {
 public:
  CSoldierAnimationManage() = delete;

  // A figure from the pool, reset to its construction values.
  static CSoldierAnimation* GetNewSildierAnimation();
  static void OnFrame();
  // Every living figure takes its remaining hit count: all budgeted deaths happen at once.
  static void SubHPAllCampsByHits();
  static void ClearAllSoldierAnimation();
  static SSList::SList<CSoldierAnimation>& m_soldierAnimationPool();
};
