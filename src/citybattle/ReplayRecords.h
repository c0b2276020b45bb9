// What a city-area replay leaves per camp: its user and whether it won, and per corps type the
// target types its corps go for; with the turn records of the replay model.
#pragma once

#include <array>
#include <cstdint>

class BattleResult {
 public:
  int64_t m_battleUserID = 0;
  bool m_winner = false;
};

class AttackTarget {
 public:
  static constexpr int kMaxTargets = 18;

  // Appends a target type id once; a full list keeps its ids.
  void AddTargetType(int targetTypeID);

  std::array<int, kMaxTargets> m_targetTypeIDs{};
  int m_lastTargetIndex = -1;  // index of the last stored id, -1 when empty
};

class AttackStep {
 public:
  int m_dieSoliderNum = 0;
  int m_targetArmType = -1;
};

class AttackROUND {
 public:
  std::array<std::array<AttackStep, 9>, 2> m_attackerStep{};  // camp x corps type
  int m_roundIndex = 0;
  int m_stepIndex = -1;
};
