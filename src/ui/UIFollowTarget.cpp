#include "ui/UIFollowTarget.h"

#include "core/ClientContext.h"
#include "platform/engine/Camera.h"
#include "platform/engine/VectorMath.h"
#include "platform/widgets/UICamera.h"
#include "ui/UIManager.h"

namespace {

// The two cameras the followers project through, kept while they stay in use: finding them walks
// the whole scene, and the city has a view over each of its buildings. A kept camera that went
// away, or was switched off, is looked up again. While no camera of either kind was switched off
// or went away since they were looked at, the plain pointers stand for the handles (a handle's
// look-up costs more than the projection it serves).
struct FollowCameras {
  engine::Ref<engine::Camera> main;
  engine::Ref<widgets::UICamera> ui;  // the UI root's camera, else the first UI camera
  engine::Camera* mainCamera = nullptr;
  widgets::UICamera* uiCamera = nullptr;
  std::uint64_t cameraSwitchOffs = 0;
  std::uint64_t uiCameraSwitchOffs = 0;
};

struct CameraPair {
  engine::Camera* main = nullptr;
  widgets::UICamera* ui = nullptr;
};

// The kept cameras while they can be used as they are, without a look-up.
bool KeptCameras(CameraPair& out) {
  const auto& cameras = ClientState<FollowCameras>();
  if (!cameras.mainCamera || !cameras.uiCamera || cameras.cameraSwitchOffs != engine::Camera::switchOffs() ||
      cameras.uiCameraSwitchOffs != widgets::UICamera::switchOffs() || !cameras.mainCamera->isMainCamera ||
      !cameras.mainCamera->isActiveAndEnabled() || !cameras.uiCamera->isActiveAndEnabled())
    return false;
  out = {cameras.mainCamera, cameras.uiCamera};
  return true;
}

CameraPair Cameras() {
  if (CameraPair kept; KeptCameras(kept)) return kept;
  auto& cameras = ClientState<FollowCameras>();
  const std::uint64_t cameraSwitchOffs = engine::Camera::switchOffs();
  const std::uint64_t uiCameraSwitchOffs = widgets::UICamera::switchOffs();
  engine::Camera* main = cameras.main.Get();
  if (!main || !main->isMainCamera || !main->isActiveAndEnabled()) {
    cameras.main = engine::Camera::main();
    main = cameras.main.Get();
  }
  widgets::UICamera* ui = cameras.ui.Get();
  if (!ui || !ui->isActiveAndEnabled()) {
    cameras.ui.Reset();
    if (auto root = UIManager::Instance()) cameras.ui = root->UiCamera();
    if (!cameras.ui) cameras.ui = engine::Ref<widgets::UICamera>(widgets::UICamera::first());
    ui = cameras.ui.Get();
  }
  cameras.mainCamera = main;
  cameras.uiCamera = ui;
  cameras.cameraSwitchOffs = cameraSwitchOffs;
  cameras.uiCameraSwitchOffs = uiCameraSwitchOffs;
  return {main, ui};
}

// The UI point over worldPoint through the two cameras, z 0; the origin without either camera.
glm::vec3 Project(glm::vec3 worldPoint, const CameraPair& cameras) {
  if (!cameras.main || !cameras.ui) return glm::vec3(0.0f);
  const glm::vec3 screen = cameras.main->WorldToScreenPoint(worldPoint);
  glm::vec3 world = cameras.ui->ScreenToWorldPoint(glm::vec3(screen.x, screen.y, 0.0f));
  world.z = 0.0f;
  return world;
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
  return Project(worldPoint, Cameras());
}

void UIFollowTarget::SetUIToWorldPos(const engine::Transform& p_target, engine::Transform& widget) {
  widget.SetPosition(UIToWorldPos(p_target));
}

bool UIFollowTarget::StillPlaced(const engine::Transform& followed, const engine::Camera* main,
                                 const widgets::UICamera* ui) {
  if (!engine::SameBits(offsetVec, m_placing.offset) || main->projectionVersion() != m_placing.mainCamera ||
      ui->projectionVersion() != m_placing.uiCamera || transform().worldVersion() != m_placing.pose)
    return false;
  const int targetId = followed.GetInstanceID();
  const std::uint64_t targetPose = followed.worldVersion();
  if (targetId == m_placing.targetId && targetPose == m_placing.targetPose) return true;
  if (!engine::SameBits(followed.position(), m_placing.target)) return false;
  m_placing.targetId = targetId;
  m_placing.targetPose = targetPose;
  return true;
}

void UIFollowTarget::LateUpdate() {
  const engine::Transform* followed = target.Get();
  if (!followed) {
    Show(false);
    return;
  }
  // Nothing the placing depends on changed: the widget stands where it would be put.
  if (CameraPair kept; m_placed && KeptCameras(kept) && StillPlaced(*followed, kept.main, kept.ui)) return;
  engine::Transform* widget = tr.Get();
  if (!UIManager::Instance() || !widget) return;
  const CameraPair cameras = Cameras();
  Placing placing;
  placing.targetId = followed->GetInstanceID();
  placing.targetPose = followed->worldVersion();
  placing.target = followed->position();
  placing.offset = offsetVec;
  placing.mainCamera = cameras.main ? cameras.main->projectionVersion() : 0;
  placing.uiCamera = cameras.ui ? cameras.ui->projectionVersion() : 0;
  widget->SetPosition(Project(placing.target, cameras));
  widget->SetLocalPosition(widget->localPosition() + offsetVec);
  // Only a widget that moves itself can tell by its own pose that nothing moved it since.
  m_placed = widget == &transform();
  placing.pose = transform().worldVersion();
  m_placing = placing;
}
