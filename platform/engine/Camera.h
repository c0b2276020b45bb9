// A perspective camera as state: field of view, clip planes and the viewport it draws into, with
// the projections between the world and the screen and the ray through a screen point. Screen
// points are pixels from the bottom left; a screen point's z is the distance in front of the camera.
// The view and projection matrices are kept until the camera's pose, lens or viewport changes.
#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/engine/CountedChanges.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProjectionChanges.h"
#include "platform/engine/Transform.h"

namespace engine {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Flags of what the camera renders besides its image.
enum DepthTextureMode { DepthTextureNone = 0, DepthTextureDepth = 1, DepthTextureDepthNormals = 2 };

class Camera : public Behaviour {
 public:
  Camera() = default;
  Camera(const Camera&) = default;
  ~Camera() override;

  // The first enabled camera, active in the hierarchy, marked as the main one; absent if none.
  static Ref<Camera> main();

  // The camera of the scene view ("MainCamera"); a change counts in WatchedPoses.
  CountedFlag isMainCamera = false;
  int depthTextureMode = DepthTextureNone;

  // The lens and the viewport. A setter given other bits than the camera holds counts a change
  // in ProjectionChanges, which is how projectionVersion sees it without comparing them.
  float fieldOfView() const { return m_fieldOfView; }  // vertical, degrees
  void SetFieldOfView(float degrees);
  float nearClipPlane() const { return m_nearClipPlane; }
  void SetNearClipPlane(float distance);
  float farClipPlane() const { return m_farClipPlane; }
  void SetFarClipPlane(float distance);
  const glm::vec4& rect() const { return m_rect; }  // viewport: x, y, width, height in screen fractions
  void SetRect(const glm::vec4& viewport);

  glm::vec4 pixelRect() const;            // the viewport in pixels
  float aspect() const;                   // width over height of the viewport (1 when it has no size)
  glm::mat4 worldToCameraMatrix() const;  // the view, looking along the camera's -Z (its +Z forward)
  glm::mat4 projectionMatrix() const;

  // The view, the projection and the pixel viewport together, as the three above give them.
  struct Lens {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec4 viewport{0.0f};
  };
  // The lens kept at the camera's projection version: the version grows whenever any of the
  // three may change, so while it holds they are what the three calls would give again, bit for
  // bit. Every projection through the camera reads them here.
  const Lens& lens() const;

  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // The world point at the screen point and its z distance in front of the camera.
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  // From the near plane through the screen point.
  Ray ScreenPointToRay(const glm::vec3& screen) const;

  // Grows whenever what the projections above give may have changed: the pose of the camera's
  // transform (or of one above it), its lens, its viewport or the screen. No two cameras share a
  // value, so a reader that keeps something worked out through a camera can keep this in place
  // of the camera too. Inline: while no lens, viewport or screen changed anywhere and the pose's
  // version holds, it is the kept value, a few loads; else the inputs are compared as they stand.
  std::uint64_t projectionVersion() const {
    if (m_kept.versionChanges == ProjectionChanges::count() &&
        m_kept.versionPose == gameObject().transform().worldVersion())
      return m_kept.version;
    return RenewProjectionVersion();
  }
  // The version projectionVersion gives when it gives the kept one as things stand, without
  // working anything out; 0 when the pose is not kept or the version would have to be looked at
  // again (projectionVersion tells then). For checks that keep a call out of their path.
  std::uint64_t keptProjectionVersion() const {
    const Transform& pose = gameObject().transform();
    return m_kept.versionChanges == ProjectionChanges::count() && pose.worldKept() &&
                   m_kept.versionPose == pose.worldVersion()
               ? m_kept.version
               : 0;
  }
  // Grows whenever a camera is switched off or goes away: a plain pointer to a camera that was
  // on when this was read still points at it while this is unchanged.
  static std::uint64_t switchOffs();

 protected:
  void OnDisable() override;

 private:
  std::uint64_t RenewProjectionVersion() const;

  float m_fieldOfView = 60.0f;
  float m_nearClipPlane = 0.3f;
  float m_farClipPlane = 1000.0f;
  glm::vec4 m_rect{0.0f, 0.0f, 1.0f, 1.0f};

  // The matrices of the last call with what they were made from; a copy starts without them.
  struct Kept {
    Kept() = default;
    Kept(const Kept&) {}
    Kept& operator=(const Kept&) {
      haveView = haveProjection = false;
      version = 0;
      versionChanges = 0;
      lensVersion = 0;
      return *this;
    }
    bool haveView = false;
    const Transform* viewOf = nullptr;
    std::uint64_t poseVersion = 0;
    glm::mat4 view{1.0f};
    bool haveProjection = false;
    std::uint32_t lens[4] = {};  // the bits of field of view, aspect, near and far planes
    glm::mat4 projection{1.0f};
    std::uint64_t version = 0;  // 0 until first asked for
    std::uint64_t versionPose = 0;
    std::array<std::uint32_t, 9> versionLens = {};  // field of view, clip planes, viewport, screen
    std::uint64_t versionChanges = 0;  // ProjectionChanges when versionLens was compared (0: never)
    std::uint64_t lensVersion = 0;     // the projection version `screen` was taken at (0: none)
    Lens screen;
  };
  mutable Kept m_kept;
};

}  // namespace engine
