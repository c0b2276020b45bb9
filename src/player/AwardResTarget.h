// The marker on an on-screen place (a resource bar icon, the diamond label) towards which reward
// icons of its award kind fly, with the bounce it makes when one lands.
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Task.h"
#include "player/AwardClass.h"

class AwardResTarget : public engine::Behaviour {
 public:
  using TargetCallBack = std::function<void(engine::Transform&)>;

  // Answers a target query: a target of the asked kind (never NONE) calls back with its own
  // transform.
  void GetAwardResTarget(AwardType type, const TargetCallBack& callBack);
  // The landing bounce, once per physics step for about a third of a second; nothing while the
  // target is hidden. A second bounce during one runs beside it.
  void Spring();

  AwardType awardType = AwardType::NONE;  // set by the target's template

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Task Bounce();
};
