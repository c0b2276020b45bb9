// The battle unit's animation manager, as far as the scene helpers use it: switching the unit's
// legacy animation to a clip with a wrap mode and a speed.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"

class CAnimationManage : public engine::Behaviour {
 public:
  CAnimationManage() = default;
  CAnimationManage(const CAnimationManage&) = default;

  // Plays the named clip on the unit's animation component (on this object) with that wrap mode
  // ("Once", "Loop", "PingPong", "ClampForever"; empty keeps the clip's own) and speed. False
  // when the object has no animation component or it has no such clip.
  bool ChangeAnimation(const std::string& clip, const std::string& wrapMode, float speed);
};
