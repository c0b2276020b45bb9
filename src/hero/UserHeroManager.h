// The player's heroes (owned by the player record), with the class-wide hero level table and
// limits that the experience windows compute levels with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace common {
class UserHero;
}
class CharacterLevelData;

using UserHeroList = std::vector<std::shared_ptr<common::UserHero>>;

class UserHeroManager {
 public:
  // Keeps the heroes as the player's (the login reply's list), and rebuilds the level table and
  // the hero limits from the tables and constants.
  void InitAllHero(std::vector<common::UserHero> heroes);
  // Replaces the kept hero of the same heroId in place, or appends it.
  void UpdateUserHero(const common::UserHero& hero);

  // Every hero, in the kept order.
  const UserHeroList& GetAllHero() const { return m_heroes; }
  // The hero of that id, or null.
  std::shared_ptr<common::UserHero> GetUserHeroById(int heroId) const;

  // ---- the level table (class-wide, rebuilt by every InitAllHero) ----------------------------
  // Experience is 64-bit; a hero's heroExp is what it holds inside its current level.

  // Every row of "character_level" in table order (ascending by level); the xp of a row is what
  // it takes to rise to it from the level before.
  static const std::vector<std::shared_ptr<CharacterLevelData>>& llstLevelData();
  // Per row, the running sum of the xp values above 0 up to and including it.
  static const std::vector<int64_t>& lstExpLevel();
  // The constants "hero_max_lv", "hero_max_rank", "hero_max_quality" (0 when missing).
  static int MaxLev();
  static int MaxRank();
  static int MaxQuality();

  // The hero level cap: the smaller of MaxLev and the lord level row's max_hero_lv (MaxLev
  // while the lord or its row is unknown).
  static int GetMaxLevLimit();
  // The index in llstLevelData of the row of that level; never the last row (it has no next
  // level); none without such a row.
  static std::optional<std::size_t> GetCurLevelNode(int curLev);
  // The experience needed to leave the level; the largest 64-bit value without a next level.
  static int64_t GetUpLevNeedExp(int curlev);
  // The level reached when upExp is added to a hero at lev holding curExp inside it; curExp
  // becomes what the hero holds inside the level reached. The cap returns itself; MaxLev when
  // the table ends. The walk does not stop at the cap: callers bound upExp with GetMaxExpNeed.
  static int GetTargetLev(int lev, int64_t& curExp, int64_t upExp);
  // Just under the experience that lifts a hero from the start of lev past leaderLev; the rest
  // of the table plus 1 when it ends first.
  static int GetMaxExpNeed(int lev, int leaderLev);
  // The experience a hero at lev can take and stay at most at leaderLev (one less than the
  // bound), with curExp set to what it would then hold inside leaderLev.
  static int GetMaxExpCanEat(int lev, int leaderLev, int64_t& curExp);
  // The level reached when addExp is added, capped at leaderLev; curExp becomes what the hero
  // holds inside that level.
  static int GetCanUpMaxLev(int lev, int leaderLev, int64_t& curExp, int64_t addExp);

 private:
  static void InitLevelTable();

  UserHeroList m_heroes;  // the player's heroes
};
