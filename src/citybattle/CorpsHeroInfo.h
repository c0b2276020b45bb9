// The hero rows of a city-area battle waiting to be placed: per camp (CorpsHeroType) and corps
// type (CorpsHeroInfo), at most five each.
#pragma once

#include <array>
#include <memory>

#include "data/CharacterTables.h"

class CorpsHeroInfo {
 public:
  static constexpr int kMaxHeroes = 5;

  // Stores a row while fewer than five are stored; later rows are dropped.
  void AddNewCharacterInfo(const std::shared_ptr<CharacterClientData>& p_heroInfo);
  bool HaveCorpsHero() const { return m_currentIndex < m_currentNum; }
  // The next row to hand out, or none when all are handed out.
  std::shared_ptr<CharacterClientData> PopCharacterInfo();

  std::array<std::shared_ptr<CharacterClientData>, kMaxHeroes> m_characterInfo{};
  int m_currentIndex = 0;
  int m_currentNum = 0;
};

class CorpsHeroType {
 public:
  std::array<std::unique_ptr<CorpsHeroInfo>, 9> m_corpsHero{};  // by corps type 0 to 8, made on demand
};
