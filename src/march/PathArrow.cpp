#include "march/PathArrow.h"

#include <glm/geometric.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/VectorMath.h"

namespace {
constexpr const char* kMainTex = "_MainTex";
constexpr float kScrollSpeed = 0.8f;
}  // namespace

float PathArrow::Init(const glm::vec3& from, const glm::vec3& to) {
  engine::Transform& t = transform();
  if (!m_laid) {
    m_scaleBeforeLay = t.localScale();
    m_laid = true;
  }
  const glm::vec3 mid = (from + to) * 0.5f;
  t.SetPosition(glm::vec3(mid.x, 0.0f, mid.z));
  const glm::vec3 along = to - from;
  // A top-level arrow's local rotation is the one set, so its turn is its path's alone: worked
  // out once and set again from there (below) while the path stays the same bit for bit.
  const bool keptTurn = m_turnKept && !t.parent() && engine::SameBits(along, m_turnAlong);
  if (!keptTurn) t.SetRotation(engine::LookRotation(along, glm::vec3(1.0f, 0.0f, 0.0f)));
  const float d = glm::length(glm::vec2(along.x, along.z));
  const glm::vec3 scale = t.localScale();
  t.SetLocalScale(glm::vec3(-d * scale.x, 0.2f, scale.z));
  _tiling = along.z >= 0.0f ? d * 5.0f : d * -5.0f;
  if (keptTurn) {
    t.SetLocalRotation(m_turnLaid);
    return 0.0f;
  }
  const glm::vec3 turn = along.z == 0.0f ? glm::vec3(89.9f, 89.9f, 0.0f) : glm::vec3(89.9f, 0.0f, 0.0f);
  t.SetLocalEulerAngles(t.localEulerAngles() + turn);
  m_turnKept = !t.parent();
  m_turnAlong = along;
  m_turnLaid = t.localRotation();
  return 0.0f;
}

void PathArrow::LayAgain(const glm::vec3& from, const glm::vec3& to) {
  if (m_laid) transform().SetLocalScale(m_scaleBeforeLay);
  Init(from, to);
  if (!_material) return;  // not started yet: its start does the rest
  _offset = m_startOffset;
  *_offsetSlot = _offset;
  _material->SetTextureScale(kMainTex, glm::vec2(_tiling, 1.0f));
}

void PathArrow::Start() {
  auto renderer = gameObject().GetComponent<engine::Renderer>();
  if (!renderer) return;
  _material = renderer->material();
  _offsetSlot = &_material->TextureOffsetSlot(kMainTex);
  _offset = *_offsetSlot;
  m_startOffset = _offset;
  _material->SetTextureScale(kMainTex, glm::vec2(_tiling, 1.0f));
}

void PathArrow::Update() {
  if (!_material) return;
  _offset.x -= kScrollSpeed * engine::Time::deltaTime();
  *_offsetSlot = _offset;
}
