// A ballistic shot of a city-area battle (an archer's arrow, a catapult's stone, a hero's shot):
// it flies in an arc from the shooter over the target figure's ground position and hits the
// figure when it comes down. The pool of shots, stepped once per frame, is here too.
#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "core/SList.h"
#include "platform/engine/GameObject.h"

class CSoldierAnimation;

class CorpsBullet {
 public:
  void InitCorpsBullet(const std::string& p_bulletRes, const std::string& p_blastRes, glm::vec3 p_initPos,
                       float p_blastTime, float p_traceHeight, float p_gravity, int p_hitHurt);
  void LoadBulletFinished(const engine::Ref<engine::GameObject>& p_gameobj);
  void StartBullet(glm::vec3 targetPos, CSoldierAnimation* p_targetSoldier);
  void OnFrameMove();
  void OnRemove();

  glm::vec3 initMoveDir{0.0f};
  std::string m_blastRes;
  float m_blastTime = 0;
  std::string m_bulletRes;
  engine::Ref<engine::Transform> m_bulletTrans;
  float m_gravity = 10;
  float m_maxMoveTime = 0;
  bool m_remove = false;
  bool m_startMove = false;
  glm::vec3 m_targetPosition{0.0f};
  CSoldierAnimation* m_targetSoldier = nullptr;
  float m_traceHeight = 1;
  int hitHurt = 1;

 private:
  int m_loadGeneration = 0;
};

class CorpsBulletManage {
 public:
  CorpsBulletManage() = delete;

  static CorpsBullet* GetNewBullet();
  static void OnFrameMove();
  static void ClearAllBullets();
  static SSList::SList<CorpsBullet>& m_bulletsPool();
};

// The arc of a shot or a death flight: launch velocity and flight time to cover a ground offset,
// reaching `height` above the start (a flight straight along z has no usable time: 0).
struct BallisticLaunch {
  glm::vec3 velocity{0.0f};
  float time = 0;
};
BallisticLaunch LaunchTowards(glm::vec3 offset, float gravity, float height);
