// The player's heroes (owned by the player record) and the one place the client asks the server
// to change a hero (commands 220 to 224); with the class-wide owned and unlockable heroes, the
// hero level table and the limits that the experience windows compute levels with.
#pragma once

#include <google/protobuf/repeated_ptr_field.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Delegate.h"

namespace common {
class ItemSpec;
class UserHero;
struct ClientUserHero;
}  // namespace common
namespace request {
class HeroReq;
}
class CharacterLevelData;
class CItemCell;

using HeroPtr = std::shared_ptr<common::ClientUserHero>;
using UserHeroList = std::vector<HeroPtr>;

// What changed in a hero that OnUpdateHero reports.
enum class EmHeroOption {
  UpExp = 0,
  EquipItem = 1,
  UpRank = 2,
  UpQuality = 3,
  ComposeItem = 4,
  UnLockHero = 5
};
// A hero medal's hero: not owned and too few medals, owned, or enough medals to unlock it.
enum class EmHeroOwnState { Lock = 0, Own = 1, CanUnlock = 2 };

// A hero not yet owned with the medals the bag holds and needs (the medal bag fills it).
struct UserMedalHero {
  HeroPtr Hero;     // the record the store made
  int OwnNum = 0;   // medals of that hero in the bag
  int NeedNum = 0;  // medals needed to unlock it
};

class UserHeroManager {
 public:
  // ---- [SECTION] The player's heroes ----------------------------------------------------------

  // The login reply's heroes become the player's, in SortHero order; the owned map, the unlock
  // maps, the level table and the hero limits are rebuilt.
  void InitAllHero(std::vector<common::UserHero> heroes);
  // The same for the records of a reply's list, moved out of it (the list keeps empty records).
  void InitAllHero(google::protobuf::RepeatedPtrField<common::UserHero>& heroes);
  // A pushed record takes the place of the kept one of its heroId (no re-sort); a new hero is
  // appended, the list sorted again and the hero leaves the unlock candidates.
  void UpdateUserHero(const common::UserHero& hero);
  void UpdateUserHero(common::UserHero&& hero);

  // Runs doAction (when given) on every hero in list order; the list itself.
  const UserHeroList& GetAllHero(const std::function<void(const HeroPtr&)>& doAction = {}) const;
  // The first hero of that id in the list, or null.
  HeroPtr GetUserHeroById(int heroId) const;

  // The list order: rank, quality, level, heroId, each descending; negative when x goes first.
  static int SortHero(const common::UserHero& x, const common::UserHero& y);

  // ---- [SECTION] Owned and unlockable heroes (class-wide) ---------------------------------------

  static bool IsHasOwnHero(int heroId);
  static HeroPtr GetOwnHero(int heroId);
  // The state of the hero whose medal the cell is; a CanUnlock hero's record (kept in the unlock
  // candidates, the first made stays) goes to userHero, otherwise userHero is null.
  static EmHeroOwnState GetHeroState(const CItemCell& itemCell, HeroPtr& userHero);
  static bool IsCanUnlockHero(int heroId);
  static HeroPtr GetCanUnLockHero(int heroId);
  // Refills and returns the heroes of medals ("getType" 1) not owned whose medals are too few,
  // by medal item id.
  static const std::map<int, HeroPtr>& GetLockHeros();
  // The sum of might of the owned heroes of those ids.
  static int64_t HerosPower(const std::vector<int>& heros);
  // The rank that unlocks legion skill 0 ... 3 ("hero_legion_skill_unlock_1" ... "_4"); MaxRank
  // for any other index.
  static int GetUnLockRank(int skillIndex);

  // Raised after a hero changed through a request reply or experience items, only while someone
  // listens (the hero screens, while shown).
  using HeroChanged = engine::Delegate<void(EmHeroOption, const HeroPtr&)>;
  static HeroChanged& OnUpdateHero();

  // ---- [SECTION] Hero requests -----------------------------------------------------------------
  // Replies with status 0 raise OnUpdateHero or call back; the store itself changes only through
  // the server's hero push.

  // 222: the trophy itemId into slot pos (0 ... 5, sent as position pos + 1).
  static void SendEquipItem(int heroId, int pos, int itemId);
  static void SendUpRank(const request::HeroReq& hr);     // 220
  static void SendUpQuality(const request::HeroReq& hr);  // 221
  // 223: OnCompose gets the item made, or null for a reply that holds none.
  static void SendComposeItem(const request::HeroReq& hr,
                              std::function<void(const common::ItemSpec*)> OnCompose);
  // 224: callBack gets the unlocked hero, or null for a reply that holds none.
  static void SendUnlockHero(const request::HeroReq& hr, std::function<void(const HeroPtr&)> callBack);

  // ---- [SECTION] The level table (class-wide, rebuilt by every InitAllHero) ------------------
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
  void Sort();
  // InitAllHero's work for count records, record(i) the i-th of them (moved from).
  template <class Record>
  void InitFrom(std::size_t count, const Record& record);

  UserHeroList _lstHeros;  // the player's heroes, in SortHero order
  std::vector<int> m_ids;  // their heroIds in the same order: the walk for a pushed hero
};
