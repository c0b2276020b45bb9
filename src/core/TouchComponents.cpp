/*
 * Turns touches and clicks into object movement, a picked object or callbacks; picking and
 * clicking both give way to a widget under the pointer.
 */
#include "core/TouchComponents.h"

#include <limits>

#include "core/SceneServices.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics.h"
#include "platform/widgets/UICamera.h"

namespace {

bool OverWidget() {
  return static_cast<bool>(widgets::UICamera::hoveredObject());
}

}  // namespace

void TouchController::Update() {
  const auto& stage = SceneServices::Current().FilmStage;
  if (!stage || stage() != kDragStage || engine::Input::touchCount() < 1) return;
  const engine::Touch touch = engine::Input::GetTouch(0);
  if (touch.phase != engine::TouchPhase::Moved) return;
  // Pixels times speed, then turned by the object's rotation: 10 pixels to the right at 0.05 move
  // it 0.5 along its own x axis.
  const glm::vec3 step(touch.deltaPosition.x * speed, touch.deltaPosition.y * speed, 0.0f);
  transform().SetPosition(transform().position() + transform().rotation() * step);
}

void RayHitObj::RayCast(int layerMask, engine::Ref<engine::GameObject>& target) {
  // Cleared first, so each early return below leaves the caller with no target instead of an old
  // one.
  target.Reset();
  if (OverWidget() || engine::Input::touchCount() != 1) return;
  const engine::Touch touch = engine::Input::GetTouch(0);
  pos = glm::vec3(touch.position, 0.0f);
  auto camera = engine::Camera::main();
  if (!camera) return;
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(camera->ScreenPointToRay(pos), hit, std::numeric_limits<float>::infinity(),
                               layerMask) &&
      hit.collider)
    target = engine::Ref<engine::GameObject>(&hit.collider->gameObject());
}

void ClickObj::OnPointerClick(const glm::vec2& pressPosition, const glm::vec2& releasePosition) {
  if (OverWidget()) return;
  const glm::vec2 moved = releasePosition - pressPosition;
  // Compares squared lengths: an offset of (1, 0) still counts as a click, while (1, 1) gives 2
  // and does not.
  if (glm::dot(moved, moved) > 1.0f) return;
  for (const auto& callback : OnClick) {
    if (callback) callback();
  }
}

// Stores a pointer that owns nothing, so lastBlit() may be followed only while the material lives.
void CameraEffect1::OnRenderImage() {
  m_lastBlit = m_effectMaterial.get();
}
