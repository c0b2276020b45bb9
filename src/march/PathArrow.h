// The arrow laid along a march's path on the kingdom map; its texture scrolls along the path.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Rendering.h"

class PathArrow : public engine::Behaviour {
 public:
  // Lays the arrow from `from` to `to` on the ground: at the midpoint, turned along the path,
  // stretched to its length, its texture tiled five times per unit. Always 0.
  float Init(const glm::vec3& from, const glm::vec3& to);
  // Lays an arrow that was laid and started before along another path, as a fresh copy of its
  // template would be laid and started: from the scale it had before its first lay, its texture
  // from the offset its material had at its start, tiled for the new length.
  void LayAgain(const glm::vec3& from, const glm::vec3& to);

  std::shared_ptr<engine::Material> _material;
  glm::vec2* _offsetSlot = nullptr;  // the material's "_MainTex" offset, found once
  glm::vec2 _offset{0.0f};
  float _tiling = 1.0f;

 private:
  glm::vec3 m_scaleBeforeLay{1.0f};  // the scale the copy had before its first lay
  glm::vec2 m_startOffset{0.0f};     // the offset its material had at its start
  bool m_laid = false;
  // The last top-level lay's path and the local rotation it left (LookRotation's, turned).
  bool m_turnKept = false;
  glm::vec3 m_turnAlong{0.0f};
  glm::quat m_turnLaid{1.0f, 0.0f, 0.0f, 0.0f};

 protected:
  void Start() override;
  void Update() override;
};
