// The home city's moving scenery, shown only near the camera: registered scenery objects are
// made active while their X position lies within 12 units of the camera's, checked every 0.3 s.
#pragma once

#include "core/SList.h"
#include "platform/engine/GameObject.h"

struct SceneAssistant {
  engine::Ref<engine::Transform> m_gameTrans;  // the registered scenery
};

class SceneAssistantManage {
 public:
  SceneAssistantManage() = delete;
  static constexpr float kCheckInterval = 0.3f;
  static constexpr float kShowDistance = 12.0f;

  static SSList::SList<SceneAssistant>& m_SceneAssistantPool();
  static engine::Ref<engine::Transform>& m_cameraTrans();
  static float& m_checkTime();

  // Releases every entry and takes the main camera's transform.
  static void InitSceneAssistantManage();
  static void RegisterSceneAssistantObj(engine::Transform& scenery);
  // Each frame: every 0.3 s, shows the scenery near the camera and hides the rest; entries whose
  // object or camera is gone go back to the pool.
  static void UpdateCheck();
  static void Destory();
};

// Scenery that moves along X (or Z) and jumps back to its start once past its end mark.
class SceneAssistantMove : public engine::Behaviour {
 public:
  SceneAssistantMove() = default;
  SceneAssistantMove(const SceneAssistantMove&) = default;

  float m_moveSpeedX = 0.1f;
  float m_moveSpeedZ = 0.0f;
  float m_maxMoveInitX = -22.0f;
  float m_maxMoveInitZ = 0.0f;
  float m_maxMoveEndX = 25.0f;
  float m_maxMoveEndZ = 0.0f;
  glm::vec3 m_moveDir{0.0f};
  glm::vec3 m_initPos{0.0f};

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};
