// The city-area battle engine's corps manager. This holds the replay request flag; the battle
// engine grows with the city-area battle feature.
#pragma once

#include "core/ClientContext.h"

class CBaseAiCorpsManage {
 public:
  CBaseAiCorpsManage() = delete;

  // A requested replay has not arrived yet.
  static bool& m_waitPlayerLoading() { return ClientState<ReplayWait>().waiting; }

 private:
  struct ReplayWait {
    bool waiting = false;
  };
};
