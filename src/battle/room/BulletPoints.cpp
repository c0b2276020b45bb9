/*
 * Keeps one stack of inactive scene objects per kind: Put switches an object off and stores it,
 * and Take reuses the latest one, or falls back to Make when none is left.
 */
#include "battle/room/BulletPoints.h"

#include <glm/gtc/quaternion.hpp>

namespace {
// Indexed by Kind, so the order must follow that enum.
constexpr const char* kNames[] = {"bullet_src", "bullet_target"};
}  // namespace

BulletPoints::~BulletPoints() {
  for (auto& kept : m_kept) {
    for (auto& object : kept)
      if (object) engine::Object::Destroy(object);
  }
}

engine::Ref<engine::GameObject> BulletPoints::Make(Kind kind, glm::vec3 at) {
  auto object = engine::GameObject::Create(kNames[kind]);
  object->transform().SetPosition(at);
  return object;
}

engine::Ref<engine::GameObject> BulletPoints::Take(Kind kind, glm::vec3 at) {
  auto& kept = m_kept[kind];
  while (!kept.empty()) {
    engine::Ref<engine::GameObject> object = std::move(kept.back());
    kept.pop_back();
    engine::GameObject* taken = object.Get();
    if (!taken) continue;  // gone with its scene
    engine::Transform& t = taken->transform();
    // Placed and turned back to identity before activation, so the object never becomes active
    // with its last bullet's pose.
    t.SetPosition(at);
    t.SetRotation(glm::quat(1, 0, 0, 0));
    taken->SetActive(true);
    return object;
  }
  return Make(kind, at);
}

void BulletPoints::Put(Kind kind, engine::Ref<engine::GameObject> object) {
  engine::GameObject* put = object.Get();
  if (!put) return;
  put->SetActive(false);
  m_kept[kind].push_back(std::move(object));
}
