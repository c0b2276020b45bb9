// Colliders and ray casts. A collider takes part while it is enabled and its object is active;
// a cast returns the nearest hit among the colliders of the layers in its mask. Shapes: boxes,
// spheres, and meshes by their bounds (a flat box is a plane). Rays starting inside a shape do
// not hit it.
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"

namespace engine {

class Collider;

struct RaycastHit {
  Ref<Collider> collider;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
};

class Collider : public Behaviour {
 public:
  // The nearest hit of the world ray on this shape within maxDistance, if any.
  virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;

 protected:
  Collider() = default;
  Collider(const Collider& other) = default;
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  BoxCollider(const BoxCollider&) = default;
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

class SphereCollider final : public Collider {
 public:
  SphereCollider() = default;
  SphereCollider(const SphereCollider&) = default;
  glm::vec3 center{0.0f};
  float radius = 0.5f;
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

// A mesh's collider, as the box of the mesh's bounds (center, size).
class MeshCollider final : public BoxCollider {
 public:
  MeshCollider() = default;
  MeshCollider(const MeshCollider&) = default;
};

class Physics {
 public:
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);  // every layer but "Ignore Raycast"

  // The nearest hit of the colliders in the mask's layers, within maxDistance; false when none
  // (also for a direction of no length).
  static bool Raycast(const Ray& ray, RaycastHit& hit,
                      float maxDistance = std::numeric_limits<float>::infinity(),
                      int layerMask = kDefaultRaycastLayers);
  // Every hit of the colliders in the mask's layers within maxDistance, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray,
                                            float maxDistance = std::numeric_limits<float>::infinity(),
                                            int layerMask = kDefaultRaycastLayers);
};

// Layer names, as the project names them; the built-in ones are "Default" 0, "TransparentFX" 1,
// "Ignore Raycast" 2, "Water" 4 and "UI" 5.
class LayerMask {
 public:
  static int NameToLayer(std::string_view name);  // -1 for an unknown name
  static std::string LayerToName(int layer);      // empty for an unnamed layer
  // The mask of the named layers (unknown names add nothing).
  static int GetMask(std::initializer_list<std::string_view> names);
  // Names a layer (8 to 31) for the project; refused (logged) for others.
  static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
