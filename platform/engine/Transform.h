// The transform of a scene object: its place in the hierarchy (parent, ordered children) and
// its local and world position, rotation and scale. Angles are in degrees; Euler angles apply
// Z, then X, then Y. The world matrix, rotation and scale are kept once worked out: a change of
// the local pose or of the parent marks the transform and everything below it stale, and the
// next read works them out again from the parent's kept ones.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/VectorMath.h"

namespace engine {

class Scene;

class Transform final : public Component {
 public:
  Transform() { m_inOwnersBlock = true; }  // made only by GameObject, inside its own block

  // ---- hierarchy ----
  Transform* parent() const { return m_parent; }  // null for a root
  // Hangs this object below `parent` (null: a root of its scene). With worldPositionStays the
  // world pose is kept, else the local values. Refused (logged) when it would make a cycle.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(m_children.size()); }
  // Room for `count` more children without growing the list (a tree being built).
  void ReserveChildren(std::size_t count) { m_children.reserve(m_children.size() + count); }
  // Throws IndexOutOfRangeException outside [0, childCount).
  Ref<Transform> GetChild(int index) const;
  // Calls visit(Transform&) for each child in sibling order, reading the child list in place
  // instead of making a handle each, for walks that read the children (a layout, a look-up).
  // `visit` must not add, remove or reorder this transform's children. Defined in GameObject.h.
  template <class F>
  void VisitChildren(F&& visit) const;
  // The descendant at a path of child names, "a/b/c" (inactive ones included); absent if none.
  Ref<Transform> Find(std::string_view path) const;
  Transform& root();
  // Whether this is `other` or lies below it.
  bool IsChildOf(const Transform& other) const;
  // Position among the siblings (or among the scene's roots).
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped to the sibling range
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Puts this transform and then `next` last among their siblings: the order SetAsLastSibling on
  // this and then on `next` leaves, in one move when `next` stands right after this.
  void SetAsLastSiblingWith(Transform& next);

  // ---- local pose ----
  const glm::vec3& localPosition() const { return m_localPosition; }
  void SetLocalPosition(const glm::vec3& value) {
    m_localPosition = value;
    Changed();
  }
  const glm::quat& localRotation() const { return m_localRotation; }
  void SetLocalRotation(const glm::quat& value) {
    m_localRotation = value;
    Changed();
  }
  const glm::vec3& localScale() const { return m_localScale; }
  void SetLocalScale(const glm::vec3& value) {
    m_localScale = value;
    Changed();
  }
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  // ---- world pose ----
  // The reads of a kept pose are inline: a head over a building reads its target's position and
  // the cameras' poses every frame, and the call cost more than the read.
  glm::vec3 position() const {
    if (!m_parent) return m_localPosition;
    m_parent->UpdateWorld();
    return glm::vec3(Times(m_parent->m_world, glm::vec4(m_localPosition, 1.0f)));
  }
  // A root's position is its local one, written in place: the figures on the map are moved so
  // every frame.
  void SetPosition(const glm::vec3& value) {
    if (m_parent) {
      SetPositionBelowParent(value);
      return;
    }
    SetLocalPosition(value);
  }
  glm::quat rotation() const {
    UpdateWorld();
    return m_worldRotation;
  }
  void SetRotation(const glm::quat& value);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  // The product of the scales up the chain (rotation ignored).
  glm::vec3 lossyScale() const {
    UpdateWorld();
    return m_worldScale;
  }
  glm::mat4 localMatrix() const;  // its own translation, rotation and scale
  glm::mat4 localToWorldMatrix() const {
    UpdateWorld();
    return m_world;
  }
  glm::mat4 worldToLocalMatrix() const {
    if (m_inverseStale) UpdateInverse();
    return m_worldInverse;
  }
  glm::vec3 TransformPoint(const glm::vec3& local) const {
    UpdateWorld();
    return glm::vec3(Times(m_world, glm::vec4(local, 1.0f)));
  }
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const {
    if (m_inverseStale) UpdateInverse();
    return glm::vec3(Times(m_worldInverse, glm::vec4(world, 1.0f)));
  }
  glm::vec3 forward() const;  // world +Z
  glm::vec3 right() const;    // world +X
  glm::vec3 up() const;       // world +Y
  // Grows whenever the world pose may have changed (its own local pose, its parent, or any
  // transform above it): a reader that keeps something worked out from the pose keeps this with
  // it and works it out again when it differs.
  std::uint64_t worldVersion() const {
    UpdateWorld();
    return m_worldVersion;
  }
  // Whether the kept world pose is good as it stands, so that reading it works nothing out: for
  // checks that keep a call out of their path.
  bool worldKept() const { return !m_worldStale; }
  // From now on the kept world pose going stale counts in WatchedPoses (for good: a transform
  // watched once stays watched, which only makes the count move more often).
  void Watch() const { m_watched = true; }

 private:
  friend class Engine;
  friend class GameObject;
  // A transform at another's local pose, for a copy of its object (made only by GameObject).
  struct PoseOf {
    const Transform& source;
  };
  explicit Transform(PoseOf pose)
      : m_localPosition(pose.source.m_localPosition),
        m_localRotation(pose.source.m_localRotation),
        m_localScale(pose.source.m_localScale) {
    m_inOwnersBlock = true;
  }
  ObjectList& Siblings() const;
  // Marks the kept world pose of this transform and of everything below it stale. Below a
  // stale transform everything is stale already, so the walk stops there.
  void Changed() {
    if (!m_worldStale) MarkStale();
  }
  void MarkStale();
  void SetPositionBelowParent(const glm::vec3& value);
  void UpdateWorld() const {  // works out the kept world pose if stale
    if (m_worldStale) RefreshWorld();
  }
  void RefreshWorld() const;   // works out the kept world pose from the parent's
  void UpdateInverse() const;  // works out the kept inverse of the world matrix
  // Whether the local pose only moves: no turn and no scale (the very bits of the identity quat
  // and of 1) and a finite position, so that localMatrix is a translation.
  bool PlainMove() const;

  Transform* m_parent = nullptr;  // null for roots
  Scene* m_scene = nullptr;       // the scene of a root (null below the root)
  ObjectList m_children;          // owned, in sibling order
  glm::vec3 m_localPosition{0.0f};
  glm::quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 m_localScale{1.0f};
  // The kept world pose, good while m_worldStale is false (the inverse while m_inverseStale is).
  mutable glm::mat4 m_world{1.0f};
  mutable glm::mat4 m_worldInverse{1.0f};
  mutable glm::quat m_worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::vec3 m_worldScale{1.0f};
  mutable bool m_worldStale = true;
  mutable bool m_inverseStale = true;
  mutable bool m_watched = false;    // counts its going stale in WatchedPoses
  std::uint64_t m_worldVersion = 0;  // grows as the kept pose goes stale
};

// Rotation of Euler angles in degrees (Z, then X, then Y) and back (each in [0, 360)).
glm::quat EulerRotation(const glm::vec3& degrees);
glm::vec3 EulerAngles(const glm::quat& rotation);

}  // namespace engine
