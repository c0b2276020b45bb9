// The reward fly-in's query of on-screen targets: every enabled AwardResTarget answers it, and
// each answer is one place a reward icon flies to.
#pragma once

#include <functional>

#include "core/ClientContext.h"
#include "platform/engine/Delegate.h"
#include "player/AwardClass.h"

class ViewResMove {
 public:
  using TargetCallBack = std::function<void(engine::Transform&)>;
  using TargetQuery = engine::Delegate<void(AwardType, const TargetCallBack&)>;

  // Raised with an award kind and the callback that receives each target of that kind.
  static TargetQuery& GetAwardResTarget() { return ClientState<Targets>().query; }

 private:
  struct Targets {
    TargetQuery query;
  };
};
