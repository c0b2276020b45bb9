// A reward icon flying from where the reward was won to its resource or bag target on screen:
// slowly at first, fast at the end, in about a second; the target bounces when the icon lands,
// and the icon then destroys itself.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Task.h"
#include "player/AwardClass.h"

class ResourceItemMove : public engine::Behaviour {
 public:
  ResourceItemMove() = default;
  ResourceItemMove(const ResourceItemMove& other) : engine::Behaviour(other) {}

  // The reward's kind and the two ends; set before the icon is activated.
  void Set(AwardType type, engine::Transform* from, engine::Transform* to);

  engine::Ref<engine::Transform> tr;
  AwardType m_AwardType = AwardType::NONE;
  engine::Ref<engine::Transform> m_fromTr, m_toTr;

 protected:
  void Awake() override { tr = engine::Ref<engine::Transform>(&transform()); }
  void OnEnable() override;

 private:
  engine::Task Fly(glm::vec3 start, glm::vec3 end);
  bool m_flying = false;  // the flight runs once
};
