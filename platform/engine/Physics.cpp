#include "platform/engine/Physics.h"

#include <algorithm>
#include <array>
#define GLM_ENABLE_EXPERIMENTAL  // the ray intersections live among the extensions
#include <glm/gtx/intersect.hpp>
#include <iterator>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/VectorMath.h"

namespace engine {

namespace {

constexpr int kFirstProjectLayer = 8;
constexpr float kFaceTolerance = 1e-4f;  // how far outside a face's edges a hit still counts

struct ColliderState {
  std::vector<const Collider*> enabled;  // in the order enabled
};

struct LayerState {
  std::array<std::string, GameObject::kMaxLayer + 1> names{"Default", "TransparentFX", "Ignore Raycast",
                                                           "",        "Water",         "UI"};
};

ColliderState& Colliders() {
  return Engine::Current().State<ColliderState>();
}

// Layer names are project settings, like the registry of component types: one table for the
// process, named at start-up.
LayerState& Layers() {
  static LayerState layers;
  return layers;
}

// Fills the hit when t is nearer than what it holds.
bool Keep(const Collider& collider, const Ray& ray, float t, const glm::vec3& normal, float maxDistance,
          RaycastHit& hit, bool found) {
  if (t > maxDistance || (found && t >= hit.distance)) return found;
  hit.collider = Ref<Collider>(const_cast<Collider*>(&collider));
  hit.distance = t;
  hit.point = ray.GetPoint(t);
  hit.normal = normal;
  return true;
}

}  // namespace

void Collider::OnEnable() {
  Colliders().enabled.push_back(this);
}

// A collider is listed once, by its OnEnable, and the engine calls OnDisable only after it: the
// search runs from the end, where a collider switched off soon after it came on stands.
void Collider::OnDisable() {
  auto& list = Colliders().enabled;
  const auto found = std::find(list.rbegin(), list.rend(), this);
  if (found != list.rend()) list.erase(std::prev(found.base()));
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const glm::mat4 toWorld = transform().localToWorldMatrix();
  const glm::mat3 linear(toWorld);
  const glm::vec3 half = glm::abs(size) * 0.5f;
  // A ray that misses the box's bounding sphere misses the box: most casts end here.
  const float stretch = std::max({glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])});
  const float bound = glm::length(half) * stretch + kFaceTolerance;
  const glm::vec3 worldCenter(toWorld * glm::vec4(center, 1.0f));
  const glm::vec3 toCenter = worldCenter - ray.origin;
  if (glm::dot(toCenter, toCenter) > bound * bound) {
    float sphereDistance = 0.0f;
    if (!glm::intersectRaySphere(ray.origin, ray.direction, worldCenter, bound * bound, sphereDistance) ||
        sphereDistance > maxDistance)
      return false;
  }
  if (glm::determinant(linear) == 0.0f) return false;  // a collapsed object has no shape
  const glm::mat4 toLocal = glm::inverse(toWorld);
  // In the box's space; the distance along the direction stays in world units.
  const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f)) - center;
  const glm::vec3 direction = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
  const glm::mat3 normals = glm::transpose(glm::inverse(linear));
  bool found = false;
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {1.0f, -1.0f}) {
      glm::vec3 normal(0.0f);
      normal[axis] = side;
      float t = 0.0f;
      // Only faces turned towards the ray: a ray from inside leaves without a hit.
      if (glm::dot(direction, normal) >= 0.0f) continue;
      if (!glm::intersectRayPlane(origin, direction, normal * half[axis], normal, t)) continue;
      const glm::vec3 at = origin + direction * t;
      const int u = (axis + 1) % 3;
      const int v = (axis + 2) % 3;
      if (std::abs(at[u]) > half[u] + kFaceTolerance || std::abs(at[v]) > half[v] + kFaceTolerance) continue;
      found = Keep(*this, ray, t, Normalized(normals * normal), maxDistance, hit, found);
    }
  }
  return found;
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const glm::vec3 scale = glm::abs(transform().lossyScale());
  const float worldRadius = radius * std::max({scale.x, scale.y, scale.z});
  if (!(worldRadius > 0.0f)) return false;
  const glm::vec3 worldCenter = transform().TransformPoint(center);
  if (glm::dot(ray.origin - worldCenter, ray.origin - worldCenter) <= worldRadius * worldRadius) return false;
  float t = 0.0f;
  if (!glm::intersectRaySphere(ray.origin, ray.direction, worldCenter, worldRadius * worldRadius, t))
    return false;
  if (t < 0.0f) return false;
  return Keep(*this, ray, t, Normalized(ray.GetPoint(t) - worldCenter), maxDistance, hit, false);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  Ray unit{ray.origin, Normalized(ray.direction)};
  if (unit.direction == glm::vec3(0.0f)) return false;
  bool found = false;
  RaycastHit candidate;
  for (const Collider* collider : Colliders().enabled) {
    const int layer = collider->gameObject().layer();
    if ((layerMask & (1 << layer)) == 0) continue;
    if (!collider->Raycast(unit, maxDistance, candidate)) continue;
    if (!found || candidate.distance < hit.distance) hit = candidate;
    found = true;
  }
  return found;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits;
  Ray unit{ray.origin, Normalized(ray.direction)};
  if (unit.direction == glm::vec3(0.0f)) return hits;
  RaycastHit candidate;
  for (const Collider* collider : Colliders().enabled) {
    if ((layerMask & (1 << collider->gameObject().layer())) == 0) continue;
    if (collider->Raycast(unit, maxDistance, candidate)) hits.push_back(candidate);
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

int LayerMask::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  const auto& names = Layers().names;
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer > GameObject::kMaxLayer) return {};
  return Layers().names[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (auto name : names) {
    if (const int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
  }
  return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < kFirstProjectLayer || layer > GameObject::kMaxLayer) {
    Debug::LogError("LayerMask: layer " + std::to_string(layer) + " cannot be named");
    return;
  }
  Layers().names[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace engine
