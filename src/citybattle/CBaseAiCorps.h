// One shown corps of a city-area replay: a formation of up to twelve soldier figures, perhaps led
// by a hero. It picks an enemy corps from its target list, runs at it, lets its figures fight
// while the target lives, and after the fight chases (winners) or flees (losers). Whether a
// figure dies is the manager's decision.
#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "citybattle/CityBattleEnums.h"
#include "platform/engine/GameObject.h"

class CorpsHero;
class CSoldierAnimation;

class CBaseAiCorps {
 public:
  // Prepares the corps at a position (or at the special object's, a wall position) with its
  // figures; the formation and soldier model load through the battle's resource hook.
  void InitAICorps(int corpID, int camp, glm::vec3 position, int figures,
                   const std::shared_ptr<SoldierClientData>& row, int corpMaxNum,
                   const engine::Ref<engine::Transform>& special);
  void OnFrame();
  void StartAIAttack();
  void CloseAIAttack() { m_attackEnabled = false; }
  void SetTargetCorpTypeIDS(const int* ids, int lastIndex);
  void SetTargetCorps(CBaseAiCorps* target);
  void SetAllSoliderAction(SOLDIER_ACTION action);
  void SetAllSoliderActionIdle(bool wait);
  void ResetCorpsPosition();
  // The living figure of this corps an enemy figure attacks, or none (the corps then dies).
  CSoldierAnimation* SearchEnemySoldier(int index, CSoldierAnimation* nearFigure);
  void RemoveShowSoldierNum(int count, bool force);
  static float DistanceOfCorps(const CBaseAiCorps& a, const CBaseAiCorps& b);
  static float PowerDistanceOfTrans(const engine::Transform& t1, const engine::Transform& t2);
  void OnRemove();
  // Back to the construction values (a corps taken again from the pool); models still loading
  // for its last life are dropped.
  void Reset();

  void LoadZhenxingFinished(const engine::Ref<engine::GameObject>& formation);
  void LoadSoldierFinished(const engine::Ref<engine::GameObject>& model);
  glm::vec3 Position() const;
  bool Dead() const { return m_corpAction == SOLDIER_ACTION_CROPS_Die; }

  int m_corpID = 0;
  int m_corpMaxNum = 0;
  CorpsHero* m_corpsHero = nullptr;
  bool m_remove = false;
  std::array<CSoldierAnimation*, CORP_CONST_COUNT> m_soldierAnimations{};
  std::shared_ptr<SoldierClientData> m_soldierInfo;
  const int* m_targetTypeIDs = nullptr;  // the manager's target list of the camp and type
  engine::Ref<engine::Transform> m_transform;
  int pos_priority = 1;
  CBaseAiCorps* m_targetCorps = nullptr;
  int m_lastTargetIndex = -1;
  glm::vec3 m_moveDir{0.0f};
  float m_wallFallTime = -1;
  int m_campID = 0;
  float m_chaseTime = 0;
  int m_corpType = 0;
  glm::vec3 m_initPosition{0.0f};
  std::vector<engine::Ref<engine::Transform>> m_slotTrans;
  bool m_attackEnabled = false;
  float m_searchDelay = 0;
  float m_legionRange = 2;
  int m_showSoldierMax = 0;
  int m_showSoldierNum = 0;
  bool m_loaded = false;
  float m_startDelay = 0.8f;
  float m_unitRange = 5;
  SOLDIER_ACTION m_corpAction = SOLDIER_ACTION_Idle;
  float m_legionSpeed = 1;
  float m_unitSpeed = 1;
  int m_targetSearchPos = 0;
  int TargetSearchIndex = 0;

 private:
  void Turn(float yawDegrees, float factor);
  engine::Ref<engine::GameObject> m_model;  // the loaded soldier model (figure 0's object)
  int m_loadGeneration = 0;                 // a load answered after the corps was reused is dropped
};
