// A hero figure of a city-area battle: it leads a corps (marches with it, shoots at the enemy
// corps' figures, casts a skill every few seconds, dies with its corps) or cheers at a hero spot.
// Its hits go through the soldier figures' hit entry and the manager's death budget. The pool
// of hero figures, stepped once per frame, is here too.
#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "citybattle/CityBattleEnums.h"
#include "core/SList.h"
#include "data/CharacterTables.h"
#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"

class CBaseAiCorps;
class CSoldierAnimation;

enum CorpHeroState : int {
  CorpHeroState_idle = 0,
  CorpHeroState_idle_win = 1,
  CorpHeroState_Run = 2,
  CorpHeroState_attack_track = 3,
  CorpHeroState_attack_idle = 4,
  CorpHeroState_attack_attack = 5,
  CorpHeroState_attack_skill = 6,
  CorpHeroState_die_fly = 7,
  CorpHeroState_die_wait = 8,
  CorpHeroState_die_ground = 9,
  CorpHeroState_MAX = 10,
};

class CorpsHero {
 public:
  static const std::array<std::string, 10> animationName;
  static const std::array<engine::WrapMode, 10> animationWrap;

  void InitCorpsHero(const engine::Ref<engine::Transform>& p_parentTran, int p_campID,
                     const std::shared_ptr<CharacterClientData>& p_characterData);
  void SetSelfCorp(CBaseAiCorps* p_targetCorps);
  void SetAttackCorps(CBaseAiCorps* p_targetCorps);
  void ChangeAction(SOLDIER_ACTION p_heroState);
  void ChangeAnimation(CorpHeroState p_state);
  void OnFrameMove();
  void Remove();
  // Back to the construction values (a hero taken again from the pool); a model still loading
  // for its last life is dropped.
  void Reset();

  std::shared_ptr<CharacterClientData> characterData;
  float CommonAttackTime = 0.6f;
  glm::vec3 initMoveDir{0.0f};
  engine::Ref<engine::Animation> m_animation;
  SOLDIER_ACTION m_animationAction = SOLDIER_ACTION_Idle;
  float m_commonAttackTime = 0.6f;
  engine::Ref<engine::Transform> m_corpHeroTrans;
  std::string m_currentAnimName;
  int m_currentIndex = 0;
  float m_gravity = 10;
  CorpHeroState m_heroState = CorpHeroState_idle;
  float m_maxMoveTime = 0;
  float m_moveInGroundTime = 0.6f;
  float m_moveSpeed = 2;
  Soldier_MoveType m_moveType = Soldier_MoveType_Syn;
  engine::Ref<engine::Transform> m_parentTrans;
  bool m_remove = false;
  float m_speedRotio = 1;
  CBaseAiCorps* m_targetCorps = nullptr;
  CSoldierAnimation* m_targetSoldier = nullptr;
  float m_traceHeight = 0;
  float SkillAttackTime = 3;
  glm::vec3 m_moveDir{0.0f};
  float m_attackDistance = 3.5f;
  float m_dieWaitTime = 3;
  int m_campID = 0;
  int m_corpType = 100;
  bool m_hurtDone = false;
  float m_hurtDelay = 0.3f;
  CBaseAiCorps* m_selfCorps = nullptr;
  float m_skillTimer = 3;
  int m_nextStrike = 0;

 private:
  void LoadCorpHeroComplete(const engine::Ref<engine::GameObject>& p_gameobj);
  void AttackHurt();
  void StartFly();
  bool TargetAlive() const;
  void FrameAttack();
  void FrameStrike(bool skill);
  void FrameDie();
  int m_loadGeneration = 0;
};

class CorpsHeroManage {
 public:
  CorpsHeroManage() = delete;

  // A hero from the pool, reset to its construction values.
  static CorpsHero* GetNewCorpHero();
  static void OnFrameMove();
  static void ClearAllCorpHeros();
  static SSList::SList<CorpsHero>& m_corpHerosPool();
};
