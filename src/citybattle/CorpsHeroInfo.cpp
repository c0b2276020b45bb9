/*
 * Rows are handed out in the order they came; handed-out slots are not refilled, so five adds are
 * the total.
 */
#include "citybattle/CorpsHeroInfo.h"

void CorpsHeroInfo::AddNewCharacterInfo(const std::shared_ptr<CharacterClientData>& p_heroInfo) {
  if (m_currentNum >= kMaxHeroes) return;
  m_characterInfo[static_cast<size_t>(m_currentNum++)] = p_heroInfo;
}

std::shared_ptr<CharacterClientData> CorpsHeroInfo::PopCharacterInfo() {
  if (!HaveCorpsHero()) return nullptr;
  return m_characterInfo[static_cast<size_t>(m_currentIndex++)];
}
