// The player's heroes (owned by the player record). The hero logic of the heroes subsystem
// (ordering, unlocks, level tables) joins it there.
#pragma once

#include <memory>
#include <vector>

namespace common {
class UserHero;
}

using UserHeroList = std::vector<std::shared_ptr<common::UserHero>>;

class UserHeroManager {
 public:
  // Keeps the heroes as the player's (the login reply's list).
  void InitAllHero(std::vector<common::UserHero> heroes);
  // Replaces the kept hero of the same heroId in place, or appends it.
  void UpdateUserHero(const common::UserHero& hero);

  // Every hero, in the kept order.
  const UserHeroList& GetAllHero() const { return m_heroes; }
  // The hero of that id, or null.
  std::shared_ptr<common::UserHero> GetUserHeroById(int heroId) const;

 private:
  UserHeroList m_heroes;  // the player's heroes
};
