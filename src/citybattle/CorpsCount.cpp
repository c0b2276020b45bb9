/*
 * Turns soldier numbers into figures on screen and into a budget of figure deaths. The calls build
 * on each other: ADDCorpsCount gathers the army, GetCorpsNumCount splits it, ADDieCount takes the
 * kills, CountCorpsResult fixes the survivors, and GetDieState then spends one death per call.
 */
#include "citybattle/CorpsCount.h"

#include <algorithm>
#include <cmath>

#include "citybattle/CityBattleEnums.h"

void CorpsCount::ADDCorpsCount(int64_t p_soliderNum,
                               const std::shared_ptr<SoldierClientData>& p_soliderInfo) {
  if (!p_soliderInfo) return;
  m_soliderMaxNum += p_soliderNum;
  m_soliderNum += p_soliderNum;
  m_armyTypeID = std::max(m_armyTypeID, p_soliderInfo->id);
  m_armyType = p_soliderInfo->type;
  m_soliderInfo = p_soliderInfo;
  // A formation of no figure would divide by zero: it holds at least one.
  m_maxZhenxingNum = std::clamp(p_soliderInfo->legion_num, 1, static_cast<int>(CORP_CONST_COUNT));
}

void CorpsCount::ADDieCount(int64_t p_dieSoliderNum) {
  m_dieSoilderNum += p_dieSoliderNum;
  m_soliderNum = std::max<int64_t>(m_soliderNum - p_dieSoliderNum, 0);
}

void CorpsCount::GetCorpsNumCount(int& p_corpsCount, int& p_corpSoliders) {
  const int64_t corps =
      m_soliderMaxNum < 5 ? std::max<int64_t>(m_soliderMaxNum, 0) : int64_t{CORP_CONST_CORPS};
  if (corps == 0) {
    m_corpsCount = m_corpSoliderCount = m_totalSoliderCount = 0;
  } else {
    // From 5 soldiers up each corps gets at least one figure, so the division below is sound. With
    // a formation of 12, 100 soldiers make 4 corps of 12, each figure standing for about 2.08.
    const int perCorps = static_cast<int>(std::min<int64_t>(m_soliderMaxNum / corps, m_maxZhenxingNum));
    m_singleSoliderCounts =
        static_cast<float>(static_cast<double>(m_soliderMaxNum) / static_cast<double>(corps * perCorps));
    m_corpsCount = static_cast<int>(corps);
    m_corpSoliderCount = perCorps;
    m_totalSoliderCount = m_corpsCount * perCorps;
  }
  p_corpsCount = m_corpsCount;
  p_corpSoliders = m_corpSoliderCount;
}

int CorpsCount::CountCorpsResult() {
  // Rounding up keeps a figure for the last soldiers: 60 left of those 100 give 29 figures, so 19
  // of 48 die.
  m_currentSoliderCount =
      m_soliderNum <= 0 || m_singleSoliderCounts <= 0
          ? 0
          : static_cast<int>(std::ceil(static_cast<double>(m_soliderNum) / m_singleSoliderCounts));
  // The float ratio may round low and push the ceiling one above the total.
  m_currentSoliderCount = std::min(m_currentSoliderCount, m_totalSoliderCount);
  return m_totalSoliderCount - m_currentSoliderCount;
}

int CorpsCount::GetDieState() {
  if (m_currentSoliderCount >= m_totalSoliderCount)
    return m_currentSoliderCount == 0 ? kNoneLeft : kNothingToKill;
  return --m_totalSoliderCount == 0 ? kLastDies : kOneDies;
}

void CorpsCount::InitCorpsCount() {
  m_dieSoilderNum = 0;
  m_armyTypeID = 0;
  m_armyType = 0;
  m_soliderMaxNum = 0;
  m_soliderNum = 0;
  m_maxZhenxingNum = 1;
  m_singleSoliderCounts = 0;
}
