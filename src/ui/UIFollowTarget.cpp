#include "ui/UIFollowTarget.h"

#include "platform/engine/Camera.h"
#include "platform/widgets/UICamera.h"
#include "ui/UIManager.h"

namespace {

// The UI root's camera, else the first UI camera (a UI root made without its usual path).
widgets::UICamera* UiCamera() {
  if (auto ui = UIManager::Instance()) {
    if (auto camera = ui->UiCamera()) return camera.Get();
  }
  return widgets::UICamera::first();
}

}  // namespace

void UIFollowTarget::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
}

void UIFollowTarget::SetTarget(const engine::Ref<engine::Transform>& p_target) {
  target = p_target;
  if (target) Show(true);
}

void UIFollowTarget::Show(bool value) {
  gameObject().SetActive(value);
}

glm::vec3 UIFollowTarget::UIToWorldPos(const engine::Transform& p_target) {
  const auto camera = engine::Camera::main();
  widgets::UICamera* uiCamera = UiCamera();
  if (!camera || uiCamera == nullptr) return glm::vec3(0.0f);
  const glm::vec3 screen = camera->WorldToScreenPoint(p_target.position());
  glm::vec3 world = uiCamera->ScreenToWorldPoint(glm::vec3(screen.x, screen.y, 0.0f));
  world.z = 0.0f;
  return world;
}

void UIFollowTarget::SetUIToWorldPos(const engine::Transform& p_target, engine::Transform& widget) {
  widget.SetPosition(UIToWorldPos(p_target));
}

void UIFollowTarget::LateUpdate() {
  if (!target) {
    Show(false);
    return;
  }
  if (!UIManager::Instance() || !tr) return;
  SetUIToWorldPos(*target, *tr);
  tr->SetLocalPosition(tr->localPosition() + offsetVec);
}
