/*
 * Keeps distinct ids in arrival order; starting from -1, the pre-increment puts the first id in
 * slot 0.
 */
#include "citybattle/ReplayRecords.h"

#include <cstddef>

void AttackTarget::AddTargetType(int targetTypeID) {
  if (m_lastTargetIndex >= kMaxTargets - 1) return;
  for (int i = 0; i <= m_lastTargetIndex; ++i)
    if (m_targetTypeIDs[static_cast<std::size_t>(i)] == targetTypeID) return;
  m_targetTypeIDs[static_cast<std::size_t>(++m_lastTargetIndex)] = targetTypeID;
}
