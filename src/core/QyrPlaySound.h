// A sound to play when the object it sits on opens (windows, toast lines, HUD texts). It has no
// behaviour of its own: whoever opens the object plays OpenClip through the sound manager.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"

class QyrPlaySound : public engine::Behaviour {
 public:
  std::string OpenClip;  // template: the clip's asset name; empty plays nothing
};
