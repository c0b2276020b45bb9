// The city-area battle engine's corps manager. This holds the replay request flag; the battle
// engine grows with the city-area battle feature.
#pragma once

class CBaseAiCorpsManage {
 public:
  CBaseAiCorpsManage() = delete;

  static inline bool m_waitPlayerLoading = false;  // a requested replay has not arrived yet
};
