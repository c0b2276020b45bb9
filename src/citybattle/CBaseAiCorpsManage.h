// The city-area battle engine's corps manager. This holds the replay request flag; the battle
// engine grows with the city-area battle feature.
#pragma once

#include "core/ClientContext.h"

class CBaseAiCorpsManage {
 public:
  CBaseAiCorpsManage() = delete;

  // A requested replay has not arrived yet.
  static bool& m_waitPlayerLoading() { return ClientState<ReplayWait>().waiting; }
  // The corps' attack is off until it is started again (the city-battle camera starts it).
  static bool& m_attackClosed() { return ClientState<ReplayWait>().attackClosed; }
  // Switches the corps' attack off until it is started again.
  static void CloseAIAttack() { m_attackClosed() = true; }

 private:
  struct ReplayWait {
    bool waiting = false;
    bool attackClosed = false;
  };
};
