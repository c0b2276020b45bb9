// A skill object of the hero battle as it moves: created at the caster's attachment point, it
// waits, flies straight, flies an arc or stands for a time (optionally walking a path of ground
// points), and calls its owner back when it arrives and at each damage tick.
#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <memory>

#include "battle/BattleEnums.h"
#include "battle/SkillEnums.h"
#include "platform/engine/GameObject.h"

class CAIBasePlayer;
class CHandPathNode;
class PathNode;
class SkillData;

using StaticMoveFinishedFunc = std::function<void()>;
using StaticUpdateFinishedFunc = std::function<void()>;

class CStaticGObject {
 public:
  // The delay of a Line or Parabola object that cannot fly, which lands as Trace_None instead.
  static constexpr float kFallbackDelay = 0.6f;

  CStaticGObject() = default;
  virtual ~CStaticGObject() = default;
  CStaticGObject(const CStaticGObject&) = delete;
  CStaticGObject& operator=(const CStaticGObject&) = delete;

  // A new scene object at the start point; the flying effect is asked of the loader.
  virtual void Init(glm::vec3 startPosition, int campID, int playerID, std::shared_ptr<SkillData> skill);
  // Releases the path and destroys the scene object with what hangs under it.
  virtual void OnDestory();
  virtual void OnUpdate() {}

  void InitSkillExternValue(float addAttackValue, SKILL_HURT_TYPE type, bool hunluan);
  void SetTargetPlayer(CAIBasePlayer* unit) { m_targetPlayer = unit; }
  void SetOwnerPlayer(CAIBasePlayer* unit) { m_ownerPlayer = unit; }
  void SetTargetPosition(glm::vec3 position, bool orignPos);
  float ParabolaHeight() const { return m_traceHeight; }
  void ParabolaHeight(float value) { m_traceHeight = value; }
  // Appends a ground point to the object's path and steers it on when it stands.
  void AddHandPathNode(float x, float z, int pathNodeID, int pathIndex);
  // The loader's answer: the flying effect hangs under the object.
  void LoadSkillComplete(const engine::Ref<engine::GameObject>& loaded);

  glm::vec3 initMoveDir{0.0f};
  float m_addAttack_Value = 0;
  SKILL_HURT_TYPE m_addAttack_Value_Type = SKILL_HURT_TYPE_Mofa;
  std::shared_ptr<PathNode> m_currentPathNode;
  CAIBasePlayer* m_followPlayer = nullptr;
  float m_gravity = 10;
  std::shared_ptr<CHandPathNode> m_handPathNode;
  bool m_hunluan = false;
  float m_lineSpeed = 10;
  float m_maxMoveTime = 0;
  bool m_moveFinished = true;
  StaticMoveFinishedFunc m_moveFinishFunc;
  CAIBasePlayer* m_ownerPlayer = nullptr;
  int m_playerID = 0;
  bool m_remove = false;
  bool m_StartSkill = false;
  CAIBasePlayer* m_targetPlayer = nullptr;
  glm::vec3 m_targetPos{0.0f};
  float m_traceHeight = 1.5f;
  engine::Ref<engine::Transform> m_transform;
  StaticUpdateFinishedFunc m_updateFinishFunc;
  int m_campID = -1;
  glm::vec3 m_ownerPosition{0.0f};
  glm::vec3 m_startPosition{0.0f};
  glm::vec3 m_lastTargetPos{0.0f};
  TraceMove m_traceMove = Trace_None;
  float m_hitCountdown = 0;
  float m_lifeTime = 3;
  std::shared_ptr<SkillData> m_skillData;

 protected:
  // Launch of a parabola: the launch velocity and the flight time. False when the arc cannot be
  // flown (no height or gravity, or no distance to cover).
  bool CalculatePath();
  // m_targetPos follows the target unit while it has its scene object.
  void Track();
  void Arrive();
  void StepNone(float dt);
  void StepLine(float dt);
  void StepParabola(float dt);
  // The two countdowns of the standing kinds.
  void StepTimed(float dt);
  // The walk along the path of a standing object.
  void StepPath(float dt);
  // Falls back to a delayed landing.
  void LandAsNone();

 private:
  void SteerTo(const std::shared_ptr<PathNode>& node);
};
