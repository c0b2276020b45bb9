// The component on the hero battle scene's camera: it turns towards the living heroes' centre
// and drags after them when they walk away, lends its camera to the battle's shakes, and while a
// hero aims its special skill shows the skill's range around the hero and the image at the aimed
// point with two ground projectors.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Projector.h"
#include "platform/engine/Transform.h"

class CBattleCamera : public engine::Behaviour {
 public:
  static constexpr float kStartDrag = 19.0f;  // the drag starts beyond this distance
  static constexpr float kKeepAway = 20.0f;   // and stops at this distance or nearer
  static constexpr float kDragSpeed = 2.0f;   // units a second
  static constexpr float kTurnRate = 3.0f;    // interpolation factor a second

  // The one live battle camera, or null.
  static engine::Ref<CBattleCamera>& Instance();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  engine::Ref<engine::Camera> GetCamera();
  // The heroes' centre of this frame.
  void SetCameraLookAtArmPosition(glm::vec3 target, float viewRange);
  void ShowHeroAttackRangle(engine::Transform* unit, int type);
  void ShowHeroSelectRangle(engine::Transform* unit, int type, float range1, float range2);
  void UpdateHeroAttackRangle(engine::Transform* unit, glm::vec3 target, int type, float range);
  void UpdateHeroSelectRangle(engine::Transform* unit, glm::vec3 selected);
  void CloseHeroAttackRangle();
  void CloseHeroSeletRangle();

  glm::vec3 m_armposition{0.0f};
  glm::quat m_quaternion{0.0f, 0.0f, 0.0f, 0.0f};  // empty until the first target arrives
  float m_viewRangeChange = 0;
  glm::vec3 moveDir{0.0f};
  engine::Ref<engine::Projector> m_projectorCom;
  std::shared_ptr<engine::ProjectorMaterial> m_materialCom;
  engine::Ref<engine::Projector> m_projectorComAdd;
  std::shared_ptr<engine::ProjectorMaterial> m_materialComAdd;
  bool m_startMove = false;
  engine::Ref<engine::Camera> m_camera;
  glm::vec3 _lookPos{0.0f};
  // Child paths of the two projectors, set in the scene.
  std::string projectorPath, projectorAddPath;

 private:
  void FindProjectors();
  // Loads a selection image and applies it with the shape's size, aspect and position.
  void LoadSelectImage(const std::string& name, float size, float aspect, glm::vec3 position);
};
