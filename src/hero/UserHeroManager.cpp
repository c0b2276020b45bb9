#include "hero/UserHeroManager.h"

#include <utility>

#include "net/proto/common.pb.h"

void UserHeroManager::InitAllHero(std::vector<common::UserHero> heroes) {
  m_heroes.clear();
  m_heroes.reserve(heroes.size());
  for (common::UserHero& hero : heroes)
    m_heroes.push_back(std::make_shared<common::UserHero>(std::move(hero)));
  InitLevelTable();
}

void UserHeroManager::UpdateUserHero(const common::UserHero& hero) {
  if (auto kept = GetUserHeroById(hero.heroid())) {
    *kept = hero;
    return;
  }
  m_heroes.push_back(std::make_shared<common::UserHero>(hero));
}

std::shared_ptr<common::UserHero> UserHeroManager::GetUserHeroById(int heroId) const {
  for (const auto& hero : m_heroes)
    if (hero->heroid() == heroId) return hero;
  return nullptr;
}
