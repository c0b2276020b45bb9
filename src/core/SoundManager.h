// The sound manager on the persistent start-up object: music, effect and battle sounds. Its
// players join it with the sound feature; the data start-up calls Init.
#pragma once

#include "core/SingletonComponent.h"

class SoundManager : public SingletonComponent<SoundManager> {
 public:
  // Starts the set-up of the sound players again (called by the data start-up). The players
  // are bound here once the platform has audio sources.
  void Init() {}
};
