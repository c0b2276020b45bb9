// The scene objects of a team's arrived bullets, put away inactive for its next bullets: a shot
// in a long fight then makes and destroys no object of its own.
#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "platform/engine/GameObject.h"

class BulletPoints {
 public:
  BulletPoints() = default;
  ~BulletPoints();  // destroys the objects still put away
  BulletPoints(const BulletPoints&) = delete;
  BulletPoints& operator=(const BulletPoints&) = delete;

  enum Kind { kFlying, kAimed };  // "bullet_src" and "bullet_target"

  // An active object of the kind at `at`, unturned: one put away, else a new one.
  engine::Ref<engine::GameObject> Take(Kind kind, glm::vec3 at);
  // Deactivates the object and keeps it for the next Take of its kind.
  void Put(Kind kind, engine::Ref<engine::GameObject> object);
  // A new object of the kind at `at`, for a bullet without a team to take one from.
  static engine::Ref<engine::GameObject> Make(Kind kind, glm::vec3 at);

 private:
  std::vector<engine::Ref<engine::GameObject>> m_kept[2];
};
