/*
 * Works out a camera's view, projection and pixel viewport and uses them to map points between
 * world and screen. Lens setters and switch-offs note a change in ProjectionChanges, which sends
 * the next projectionVersion call to RenewProjectionVersion; that compares the actual inputs and
 * takes a new number only if they differ. The lens method refreshes its kept set when the number
 * moves, and the point and ray methods read from it. Const calls therefore write to m_kept.
 */
#include "platform/engine/Camera.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <glm/gtc/matrix_transform.hpp>
#include <iterator>

#include "platform/engine/Screen.h"
#include "platform/engine/VectorMath.h"

namespace engine {

namespace {

// The engine's cameras look along +Z; the projection looks along -Z.
const glm::mat4 kFlipZ = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));

std::atomic<std::uint64_t> g_projectionVersions{0};  // the last one handed out
std::atomic<std::uint64_t> g_switchOffs{0};

// Sets a lens or viewport value, counting a change of its bits.
template <class T>
void SetCounted(T& field, const T& value) {
  if (SameBits(field, value)) return;
  field = value;
  ProjectionChanges::Note();
}

}  // namespace

Camera::~Camera() {
  // Counted even if the camera was disabled before, since plain pointers to it end here. Readers
  // of the counter need only see it move, not by how much.
  g_switchOffs.fetch_add(1, std::memory_order_relaxed);
  ProjectionChanges::Note();
}

void Camera::OnDisable() {
  g_switchOffs.fetch_add(1, std::memory_order_relaxed);
  ProjectionChanges::Note();
}

void Camera::SetFieldOfView(float degrees) {
  SetCounted(m_fieldOfView, degrees);
}
void Camera::SetNearClipPlane(float distance) {
  SetCounted(m_nearClipPlane, distance);
}
void Camera::SetFarClipPlane(float distance) {
  SetCounted(m_farClipPlane, distance);
}
void Camera::SetRect(const glm::vec4& viewport) {
  SetCounted(m_rect, viewport);
}

std::uint64_t Camera::switchOffs() {
  return g_switchOffs.load(std::memory_order_relaxed);
}

Ref<Camera> Camera::main() {
  for (auto& camera : FindObjectsOfType<Camera>()) {
    if (camera->isMainCamera && camera->isActiveAndEnabled()) return camera;
  }
  return {};
}

// A rect of (0.5, 0, 0.5, 1) on a 1920 by 1080 screen gives (960, 0, 960, 1080).
glm::vec4 Camera::pixelRect() const {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  return {m_rect.x * w, m_rect.y * h, m_rect.z * w, m_rect.w * h};
}

float Camera::aspect() const {
  const glm::vec4 pixels = pixelRect();
  // A viewport without a positive width and height gets 1, which keeps a division by zero out of
  // the projection matrix.
  return pixels.z > 0.0f && pixels.w > 0.0f ? pixels.z / pixels.w : 1.0f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  const std::uint64_t version = t.worldVersion();
  // The transform's address is part of the key, so a version number is compared only with one from
  // the same transform.
  if (!m_kept.haveView || m_kept.viewOf != &t || m_kept.poseVersion != version) {
    // Built from position and rotation alone: scale in the hierarchy does not stretch the view.
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    // The flip applies after the inverse, in camera space: a point 5 in front of the camera has z
    // 5 there and ends at -5, the side the projection looks at.
    m_kept.view = kFlipZ * glm::inverse(pose);
    m_kept.viewOf = &t;
    m_kept.poseVersion = version;
    m_kept.haveView = true;
  }
  return m_kept.view;
}

glm::mat4 Camera::projectionMatrix() const {
  const float ratio = aspect();
  const std::uint32_t lens[4] = {
      std::bit_cast<std::uint32_t>(m_fieldOfView), std::bit_cast<std::uint32_t>(ratio),
      std::bit_cast<std::uint32_t>(m_nearClipPlane), std::bit_cast<std::uint32_t>(m_farClipPlane)};
  // Keyed on the aspect rather than the pixel size, so a full viewport going from 1920 by 1080 to
  // 1280 by 720 keeps its matrix, although the projection version moves on.
  if (!m_kept.haveProjection || !std::equal(std::begin(lens), std::end(lens), std::begin(m_kept.lens))) {
    m_kept.projection = glm::perspective(glm::radians(m_fieldOfView), ratio, m_nearClipPlane, m_farClipPlane);
    std::copy(std::begin(lens), std::end(lens), std::begin(m_kept.lens));
    m_kept.haveProjection = true;
  }
  return m_kept.projection;
}

std::uint64_t Camera::RenewProjectionVersion() const {
  // Read before the inputs, so a change noted while they are compared leaves the stored count
  // behind and the next call looks again.
  const std::uint64_t changes = ProjectionChanges::count();
  const std::uint64_t pose = transform().worldVersion();
  // What the pixel viewport and the aspect are made from, compared as they stand (a change of
  // the viewport's fractions that leaves its pixels alone only moves the version on).
  const std::array<std::uint32_t, 9> lens = {
      std::bit_cast<std::uint32_t>(m_fieldOfView),  std::bit_cast<std::uint32_t>(m_nearClipPlane),
      std::bit_cast<std::uint32_t>(m_farClipPlane), std::bit_cast<std::uint32_t>(m_rect.x),
      std::bit_cast<std::uint32_t>(m_rect.y),       std::bit_cast<std::uint32_t>(m_rect.z),
      std::bit_cast<std::uint32_t>(m_rect.w),       static_cast<std::uint32_t>(Screen::width()),
      static_cast<std::uint32_t>(Screen::height())};
  if (m_kept.version == 0 || m_kept.versionPose != pose || !SameBits(m_kept.versionLens, lens)) {
    // fetch_add returns the old value, so the first number handed out is 1 and 0 stays free to
    // mean none yet.
    m_kept.version = g_projectionVersions.fetch_add(1, std::memory_order_relaxed) + 1;
    m_kept.versionPose = pose;
    m_kept.versionLens = lens;
  }
  // Stored even when nothing differed: a change on another camera then costs this one a single
  // comparison before the inline check in projectionVersion succeeds again.
  m_kept.versionChanges = changes;
  return m_kept.version;
}

// The reference points into m_kept, so a later call that finds a newer version overwrites what it
// shows.
const Camera::Lens& Camera::lens() const {
  const std::uint64_t version = projectionVersion();
  if (m_kept.lensVersion != version) {
    m_kept.screen = {worldToCameraMatrix(), projectionMatrix(), pixelRect()};
    m_kept.lensVersion = version;
  }
  return m_kept.screen;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const Lens& kept = lens();
  const glm::vec3 projected = glm::project(world, kept.view, kept.projection, kept.viewport);
  // The depth from glm::project is not a distance, so z is measured along the forward axis
  // instead. For a camera at the origin facing +Z, the point (0, 0, 10) gets z 10; points behind
  // it get a negative z.
  return {projected.x, projected.y, glm::dot(world - transform().position(), transform().forward())};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  const Ray ray = ScreenPointToRay(screen);
  // The ray's point whose distance in front of the camera is screen.z.
  const float along = glm::dot(ray.direction, transform().forward());
  const glm::vec3 nearPoint = ray.origin;
  const float nearDepth = glm::dot(nearPoint - transform().position(), transform().forward());
  // The ray starts at the near plane and may be tilted, so the depth still to cover is divided by
  // the depth gained per unit. For screen.z 10, near depth 0.3 and along 0.8, the step is 9.7 /
  // 0.8 = 12.125. A ray that gains no depth yields the near point.
  return along > 0.0f ? nearPoint + ray.direction * ((screen.z - nearDepth) / along) : nearPoint;
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
  const Lens& kept = lens();
  // Window depth 0 is the near plane and 1 the far plane; screen.z is not used, so
  // ScreenToWorldPoint can pass its point unchanged.
  const glm::vec3 nearPoint =
      glm::unProject(glm::vec3(screen.x, screen.y, 0.0f), kept.view, kept.projection, kept.viewport);
  const glm::vec3 farPoint =
      glm::unProject(glm::vec3(screen.x, screen.y, 1.0f), kept.view, kept.projection, kept.viewport);
  return {nearPoint, Normalized(farPoint - nearPoint)};
}

}  // namespace engine
