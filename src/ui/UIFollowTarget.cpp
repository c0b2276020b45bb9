#include "ui/UIFollowTarget.h"

#include <atomic>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>
#include <utility>

#include "core/ClientContext.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ProjectionChanges.h"
#include "platform/engine/VectorMath.h"
#include "platform/engine/WatchedPoses.h"
#include "platform/widgets/UICamera.h"
#include "ui/UIManager.h"

namespace {

using CameraPair = UIFollowTarget::CameraPair;

// Whether a pair's cameras (both there) are still the main camera and on: the part of a pair's
// usability that its counts do not tell.
inline bool MainAndOn(const CameraPair& cameras) {
  return cameras.main->isMainCamera && cameras.main->isActiveAndEnabled() && cameras.ui->isActiveAndEnabled();
}

// The two cameras the followers project through, kept while they stay in use: finding them walks
// the whole scene, and the city has a view over each of its buildings. A kept camera that went
// away, or was switched off, is looked up again. While no camera of either kind was switched off
// or went away since they were looked at, the plain pointers stand for the handles (a handle's
// look-up costs more than the projection it serves).
struct FollowCameras {
  engine::Ref<engine::Camera> main;
  engine::Ref<widgets::UICamera> ui;  // the UI root's camera, else the first UI camera
  CameraPair kept;
};

// Grows at each look-up of the cameras (in any context): a follower's copy of the kept pair is
// the kept pair itself while it did not grow.
std::atomic<std::uint64_t> g_cameraLookUps{0};

// With `usable`, also tells whether the pair given is usable (CameraPair::Usable), which the kept
// pair is without asking again.
CameraPair Cameras(bool* usable = nullptr) {
  auto& cameras = ClientState<FollowCameras>();
  if (cameras.kept.Usable()) {
    if (usable) *usable = true;
    return cameras.kept;
  }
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
  cameras.kept = {main, ui, cameraSwitchOffs, uiCameraSwitchOffs,
                  g_cameraLookUps.fetch_add(1, std::memory_order_relaxed) + 1};
  // A follower's kept check holds only while no look-up came since (see PlacedAsChecked).
  engine::WatchedPoses::Note();
  if (usable) *usable = cameras.kept.Usable();
  return cameras.kept;
}

// The UI point over worldPoint through the two cameras, z 0; the origin without either camera.
// The screen point is the one Camera::WorldToScreenPoint gives (the same projection through the
// camera's kept lens), without its depth, which the UI point does not use.
glm::vec3 Project(glm::vec3 worldPoint, const CameraPair& cameras) {
  if (!cameras.main || !cameras.ui) return glm::vec3(0.0f);
  const engine::Camera::Lens& lens = cameras.main->lens();
  const glm::vec3 screen = glm::project(worldPoint, lens.view, lens.projection, lens.viewport);
  glm::vec3 world = cameras.ui->ScreenToWorldPoint(glm::vec3(screen.x, screen.y, 0.0f));
  world.z = 0.0f;
  return world;
}

}  // namespace

bool UIFollowTarget::CameraPair::Usable() const {
  return main && ui && cameraSwitchOffs == engine::Camera::switchOffs() &&
         uiCameraSwitchOffs == widgets::UICamera::switchOffs() && MainAndOn(*this);
}

void UIFollowTarget::Awake() {
  engine::Transform& self = transform();
  tr = engine::Ref<engine::Transform>(&self);
  m_self = &self;
}

void UIFollowTarget::SetTarget(engine::Ref<engine::Transform> p_target) {
  target = std::move(p_target);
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

// The cameras it was placed through were usable then; while no camera was switched off or went
// away and no look-up came since, they are still the ones to use if they are still the main
// camera and on (the rest of CameraPair::Usable, without its two counts).
inline bool UIFollowTarget::CamerasStillUsable() const {
  const CameraPair& cameras = m_placing.cameras;
  return m_placing.cameraChanges == engine::ProjectionChanges::count() &&
         cameras.lookUp == g_cameraLookUps.load(std::memory_order_relaxed) && MainAndOn(cameras);
}

inline bool UIFollowTarget::PlacedAsKept(const engine::Transform& followed) const {
  return engine::SameBits(offsetVec, m_placing.offset) && CamerasStillUsable() &&
         m_placing.mainPose->worldKept() && m_placing.mainPose->worldVersion() == m_placing.mainPoseVersion &&
         m_placing.uiPose->worldKept() && m_placing.uiPose->worldVersion() == m_placing.uiPoseVersion &&
         m_self->worldKept() && m_self->worldVersion() == m_placing.pose &&
         followed.GetInstanceID() == m_placing.targetId && followed.worldKept() &&
         followed.worldVersion() == m_placing.targetPose;
}

bool UIFollowTarget::StillPlaced(const engine::Transform& followed) {
  const CameraPair& cameras = m_placing.cameras;
  if (!CamerasStillUsable()) return false;
  if (!engine::SameBits(offsetVec, m_placing.offset) ||
      cameras.main->projectionVersion() != m_placing.mainCamera ||
      cameras.ui->projectionVersion() != m_placing.uiCamera || m_self->worldVersion() != m_placing.pose)
    return false;
  const int targetId = followed.GetInstanceID();
  const std::uint64_t targetPose = followed.worldVersion();
  if (targetId == m_placing.targetId && targetPose == m_placing.targetPose) return true;
  if (!engine::SameBits(followed.position(), m_placing.target)) return false;
  m_placing.targetId = targetId;
  m_placing.targetPose = targetPose;
  return true;
}

// The count PlacedAsChecked compares: the watched poses' changes, which count the cameras'
// changes (engine::ProjectionChanges) too, so it holds only while neither kind changed.
inline std::uint64_t UIFollowTarget::CheckCount() {
  return engine::WatchedPoses::count();
}

// The poses of PlacedAsKept (the two cameras', its own, the target's) were kept at the versions
// of the placing when the count was taken; each going stale since would have moved the count, as
// a look-up of the cameras (which notes itself there) and a change in engine::ProjectionChanges
// would; the offset is the one it was, since SetOffset drops the kept check. The rest of
// PlacedAsKept is asked again.
inline bool UIFollowTarget::PlacedAsChecked(const engine::Transform& followed) const {
  return m_checkedAt == CheckCount() && followed.GetInstanceID() == m_placing.targetId &&
         MainAndOn(m_placing.cameras);
}

void UIFollowTarget::KeepChecked(const engine::Transform& followed) {
  followed.Watch();
  m_placing.mainPose->Watch();
  m_placing.uiPose->Watch();
  m_self->Watch();
  m_checkedAt = CheckCount();
}

// While the count PlacedAsChecked compares holds, the rest of it holds too, so the follower rests
// until the count moves: the target assigned another counts there (CountedRef), a destroyed one
// too (its watched pose goes stale as it leaves the tree), and so do a change of the main
// camera's flag (CountedFlag) and either camera going off (its OnDisable, or the engine's forget).
void UIFollowTarget::LateUpdate() {
  const engine::Transform* followed = target.Get();
  if (!followed || !PlacedAsChecked(*followed)) Check(followed);
  if (m_checkedAt != 0) RestWhile(engine::WatchedPoses::counter(), m_checkedAt);
}

void UIFollowTarget::Check(const engine::Transform* followed) {
  m_checkedAt = 0;
  if (followed && m_placed && PlacedAsKept(*followed)) {
    KeepChecked(*followed);
    return;
  }
  Follow(followed);
  if (followed && m_placed && PlacedAsKept(*followed)) KeepChecked(*followed);
}

void UIFollowTarget::Follow(const engine::Transform* followed) {
  if (!followed) {
    Show(false);
    return;
  }
  // Nothing the placing depends on changed: the widget stands where it would be put.
  if (m_placed && StillPlaced(*followed)) return;
  engine::Transform* widget = tr.Get();
  if (!UIManager::Instance() || !widget) return;
  Placing placing;
  placing.cameraChanges = engine::ProjectionChanges::count();
  bool camerasUsable = false;
  placing.cameras = Cameras(&camerasUsable);
  placing.targetId = followed->GetInstanceID();
  placing.targetPose = followed->worldVersion();
  placing.target = followed->position();
  placing.offset = offsetVec;
  placing.mainCamera = placing.cameras.main ? placing.cameras.main->projectionVersion() : 0;
  placing.uiCamera = placing.cameras.ui ? placing.cameras.ui->projectionVersion() : 0;
  if (placing.cameras.main) {
    placing.mainPose = &placing.cameras.main->transform();
    placing.mainPoseVersion = placing.mainPose->worldVersion();
  }
  if (placing.cameras.ui) {
    placing.uiPose = &placing.cameras.ui->transform();
    placing.uiPoseVersion = placing.uiPose->worldVersion();
  }
  widget->SetPosition(Project(placing.target, placing.cameras));
  widget->SetLocalPosition(widget->localPosition() + offsetVec);
  // Only a widget that moves itself can tell by its own pose that nothing moved it since. Placing
  // it switches no camera off, so the pair is as usable as it was found.
  m_placed = widget == m_self && camerasUsable;
  placing.pose = m_self->worldVersion();
  m_placing = placing;
}
