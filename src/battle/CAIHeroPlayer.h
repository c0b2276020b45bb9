// The unit class the registry pools, for heroes and monsters alike; the model loading and the
// hero's own behaviour come with the hero unit.
#pragma once

#include "battle/CAIBasePlayer.h"

class CAIHeroPlayer : public CAIBasePlayer {
 public:
  CAIHeroPlayer() = default;
};
