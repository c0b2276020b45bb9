// Keeps a 2D widget over a point of the 3D scene: after each frame's updates the widget is put
// on the screen point of its target (seen by the scene's main camera, taken back through the UI
// camera, z 0) plus its offset; it hides itself when the target is gone. A frame in which neither
// the target's position, the two cameras, the offset nor the widget's own pose changed leaves
// the widget where the frame before put it, which is where working it out again would. The
// target's position is read only when its world version moved since the last placing. Once a
// check finds the placing standing, the four poses it rests on are watched: while none of them
// went stale since, the next check compares the count of watched poses instead of each pose,
// and the follower rests on that count (Behaviour::RestWhile): every other input of the check
// (its target's handle, the main camera's flag, the cameras' on flags) counts there too when it
// changes, so the frames it rests through are those whose check would have held.
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

#include "platform/engine/CountedChanges.h"
#include "platform/engine/GameObject.h"

namespace engine {
class Camera;
}
namespace widgets {
class UICamera;
}

class UIFollowTarget : public engine::Behaviour {
 public:
  UIFollowTarget() = default;
  UIFollowTarget(const UIFollowTarget& other) : engine::Behaviour(other), offsetVec(other.offsetVec) {}

  // Follows the target; a present target shows the widget. A handle given as a temporary is
  // kept as it is, without another count of its target's owners.
  void SetTarget(engine::Ref<engine::Transform> p_target);
  void Show(bool value);
  // A new offset also drops the kept check (PlacedAsChecked no longer compares it).
  void SetOffset(float x, float y, float z) {
    offsetVec = glm::vec3(x, y, z);
    m_checkedAt = 0;
    Wake();
  }
  const glm::vec3& offset() const { return offsetVec; }

  // The target's position projected by the main camera to the screen, then taken back from the
  // screen (depth 0) into the world of the UI camera; z 0. The origin without either camera.
  static glm::vec3 UIToWorldPos(const engine::Transform& p_target);
  // The same for a world point.
  static glm::vec3 UIToWorldPos(glm::vec3 world);
  // Puts the widget at UIToWorldPos of the target.
  static void SetUIToWorldPos(const engine::Transform& p_target, engine::Transform& widget);

  // The main and the UI camera a follower projects through, as last looked up, with the
  // counts of cameras of each kind switched off then: while neither count moved and the two
  // are still the main camera and enabled, the plain pointers are good and still the ones a
  // look-up would find.
  struct CameraPair {
    engine::Camera* main = nullptr;
    widgets::UICamera* ui = nullptr;
    std::uint64_t cameraSwitchOffs = 0;
    std::uint64_t uiCameraSwitchOffs = 0;
    std::uint64_t lookUp = 0;  // which look-up found them
    bool Usable() const;
  };

  engine::Ref<engine::Transform> tr;             // the widget's own transform, set on waking
  engine::CountedRef<engine::Transform> target;  // assigned another, counts in WatchedPoses

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  // What a placing of the widget was worked out from.
  struct Placing {
    CameraPair cameras;  // the cameras it was projected through
    // engine::ProjectionChanges then: while it holds, no camera was switched off or went away
    // and no lens, viewport or screen changed, so only the cameras' poses can move their versions.
    std::uint64_t cameraChanges = 0;
    glm::vec3 target{0.0f};
    glm::vec3 offset{0.0f};
    std::uint64_t mainCamera = 0;  // projection versions, 0 without the camera
    std::uint64_t uiCamera = 0;
    // The cameras' own transforms and their world versions once the versions above were read:
    // while cameraChanges holds, a camera's projection can only move with its pose, so a pose
    // still kept at the same version stands for the same projection version without asking it.
    const engine::Transform* mainPose = nullptr;
    const engine::Transform* uiPose = nullptr;
    std::uint64_t mainPoseVersion = 0;
    std::uint64_t uiPoseVersion = 0;
    std::uint64_t pose = 0;  // the widget's world version once placed
    // The target the position was read from (instance ids are never reused) and its world
    // version then: while both hold, the position is the same without reading it.
    int targetId = 0;
    std::uint64_t targetPose = 0;
  };
  // Whether the widget stands where placing it now would put it as everything it was placed
  // from stands kept: the same bits, the same versions, no pose to work out. No call on its path:
  // it is all most frames ask of a follower.
  bool PlacedAsKept(const engine::Transform& followed) const;
  // Whether PlacedAsKept holds as it did when KeepChecked last found it: no watched pose went
  // stale since, the same target, cameras still usable (a new offset drops the kept check).
  bool PlacedAsChecked(const engine::Transform& followed) const;
  // Watches the poses PlacedAsKept has just found standing and keeps CheckCount.
  void KeepChecked(const engine::Transform& followed);
  static std::uint64_t CheckCount();
  // The late update's work when PlacedAsChecked does not hold (out of line, so that the check
  // itself saves no registers): PlacedAsKept, else Follow; KeepChecked when either holds.
  void Check(const engine::Transform* followed);
  // Whether the cameras of the last placing are still the ones to use, without asking them for
  // anything worked out (the checks above ask it).
  bool CamerasStillUsable() const;
  // The same when something may have changed: reads the target's position only when its world
  // version moved, and keeps the new version when the position did not.
  bool StillPlaced(const engine::Transform& followed);
  // Places the widget again unless StillPlaced; hides it without a target.
  void Follow(const engine::Transform* followed);

  glm::vec3 offsetVec{0.0f};  // written only through SetOffset
  Placing m_placing;          // the last one (not copied)
  bool m_placed = false;      // the widget stands as m_placing put it, through cameras usable then
  // CheckCount when PlacedAsKept last held, its four poses watched; 0 when m_placing or the
  // offset may have changed since (not copied).
  std::uint64_t m_checkedAt = 0;
  engine::Transform* m_self = nullptr;  // its own transform, set on waking (not copied)
};
