// The hero figure's walk on the chapter map: from the stage won last along the waypoints of the
// next stage, turning towards each waypoint before running to it.
#pragma once

#include <vector>

#include "platform/engine/GameObject.h"

class CAnimationManage;
class PveLevelClientData;

class HeroLevelController : public engine::Behaviour {
 public:
  HeroLevelController() = default;
  HeroLevelController(const HeroLevelController& other) : engine::Behaviour(other) {}

  // The path: the won stage (when the next stage follows it), then the next stage's waypoints.
  void Init(const PveLevelClientData* last, const PveLevelClientData* next);
  // Starts walking when the path has two points or more.
  void Refresh();
  // Faces along from -> to.
  void SetRotation(const glm::vec3& from, const glm::vec3& to);

  engine::Ref<CAnimationManage> cAnimationManage;
  glm::vec3 m_lastPos{0.0f};
  float speed = 3.0f;  // world units per second
  std::vector<glm::vec3> pathList;
  glm::vec3 trPos{0.0f};

 protected:
  void Start() override;

 private:
  engine::Task ControllerMove(glm::vec3 target);
  engine::Task ControllerRotation();
  void MoveFinish();
  void RotationFinish();
};
