// One camp's army of one soldier type in a city-area replay: its real soldier numbers against the
// figures shown for it, how many soldiers a figure stands for, and the budget of figure deaths
// the replay's kills demand.
#pragma once

#include <cstdint>
#include <memory>

#include "data/SoldierTables.h"

class CorpsCount {
 public:
  // What GetDieState answers.
  static constexpr int kNothingToKill = 0;  // the budget is spent, figures survive
  static constexpr int kOneDies = 1;
  static constexpr int kLastDies = 2;  // the last budgeted figure dies
  static constexpr int kNoneLeft = 3;  // the budget is spent and no figure survives

  // Adds an army of the type (its soldiers at the start).
  void ADDCorpsCount(int64_t p_soliderNum, const std::shared_ptr<SoldierClientData>& p_soliderInfo);
  // Adds the kills of one replay step; the soldiers left never go below 0.
  void ADDieCount(int64_t p_dieSoliderNum);
  // Splits the army into at most four corps of at most a formation of figures each.
  void GetCorpsNumCount(int& p_corpsCount, int& p_corpSoliders);
  // The figures that must die during the replay (after the split).
  int CountCorpsResult();
  // Spends one figure death of the budget (the constants above).
  int GetDieState();
  // This type still has budgeted deaths.
  bool CanBeAttacked() const { return m_currentSoliderCount < m_totalSoliderCount; }
  // A new battle: numbers, type and formation size reset.
  void InitCorpsCount();

  int m_armyType = 0;
  int m_armyTypeID = 0;  // highest soldier row id registered
  float m_bloodRatio = 1;
  int m_corpsCount = 0;
  int m_corpSoliderCount = 0;
  int m_currentSoliderCount = 0;  // figures that survive the replay
  int64_t m_dieSoilderNum = 0;
  int m_maxZhenxingNum = 1;  // formation size, 1 to 12
  float m_singleSoliderCounts = 0;
  std::shared_ptr<SoldierClientData> m_soliderInfo;
  int64_t m_soliderMaxNum = 0;
  int64_t m_soliderNum = 0;
  int m_totalSoliderCount = 0;  // shown figures still alive
};
