#include "ui/UIFollowTarget.h"

#include "core/ClientContext.h"
#include "platform/engine/Camera.h"
#include "platform/widgets/UICamera.h"
#include "ui/UIManager.h"

namespace {

// The two cameras the followers project through, kept while they stay in use: finding them walks
// the whole scene, and the city has a view over each of its buildings. A kept camera that went
// away, or was switched off, is looked up again. A check reads each handle once: a read takes and
// gives back a count of the object's owners, and every follower checks at every frame.
struct FollowCameras {
  engine::Ref<engine::Camera> main;
  engine::Ref<widgets::UICamera> ui;  // the UI root's camera, else the first UI camera
};

struct CameraPair {
  engine::Camera* main = nullptr;
  widgets::UICamera* ui = nullptr;
};

CameraPair Cameras() {
  auto& cameras = ClientState<FollowCameras>();
  engine::Camera* scene = cameras.main.Get();
  if (!scene || !scene->isMainCamera || !scene->isActiveAndEnabled()) {
    cameras.main = engine::Camera::main();
    scene = cameras.main.Get();
  }
  widgets::UICamera* ui = cameras.ui.Get();
  if (!ui || !ui->isActiveAndEnabled()) {
    cameras.ui.Reset();
    if (auto root = UIManager::Instance()) cameras.ui = root->UiCamera();
    if (!cameras.ui) cameras.ui = engine::Ref<widgets::UICamera>(widgets::UICamera::first());
    ui = cameras.ui.Get();
  }
  return {scene, ui};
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
  return UIToWorldPos(p_target.position());
}

glm::vec3 UIFollowTarget::UIToWorldPos(glm::vec3 worldPoint) {
  const auto [camera, uiCamera] = Cameras();
  if (!camera || !uiCamera) return glm::vec3(0.0f);
  const glm::vec3 screen = camera->WorldToScreenPoint(worldPoint);
  glm::vec3 world = uiCamera->ScreenToWorldPoint(glm::vec3(screen.x, screen.y, 0.0f));
  world.z = 0.0f;
  return world;
}

void UIFollowTarget::SetUIToWorldPos(const engine::Transform& p_target, engine::Transform& widget) {
  widget.SetPosition(UIToWorldPos(p_target));
}

void UIFollowTarget::LateUpdate() {
  engine::Transform* followed = target.Get();
  if (!followed) {
    Show(false);
    return;
  }
  engine::Transform* widget = tr.Get();
  if (!UIManager::Instance() || !widget) return;
  SetUIToWorldPos(*followed, *widget);
  widget->SetLocalPosition(widget->localPosition() + offsetVec);
}
