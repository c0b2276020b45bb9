// The rules of a hero's trophies: the state of one trophy for a hero of a level, whether a trophy
// can be composed from the player's items (with the items promised to earlier parts of the same
// check), and the text of a trophy's attribute bonuses.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class TrophieData;

// The state of one trophy for one hero.
enum class EmEquipState {
  None = 0,
  LevelLimitButOwn = 1,      // hero level below the trophy's; owned
  LevelLimitButCanGet = 2,   // below; not owned, can be composed now
  LevelLimitAndNoGood = 3,   // below; neither
  LevelEnoughAndOwn = 4,     // level reached; owned
  LevelEnoughAndCanGet = 5,  // reached; not owned, can be composed
  LevelEnoughButNoGood = 6,  // reached; neither
  Equip = 7,                 // worn (set by the trophy strip for a filled slot)
};

// Item id -> count already promised to earlier parts of one compose check.
using LockCompose = std::map<int, int>;
// The parsed need_material: (material item id, count per piece) in the order of the text.
using ComposeNeed = std::vector<std::pair<int, int>>;

class EquipManager {
 public:
  EquipManager() = delete;

  // Owned, composable or neither, by the hero level against the trophy's; the compose check runs
  // every time.
  static EmEquipState GetEquipState(const TrophieData& equipData, int heroLev);
  // Whether needCount pieces can be had from the items owned less the reservations; adds its own
  // reservations (they stay after a false answer). A trophy met again on its own composing path
  // answers false (logged), so a cyclic table ends.
  static bool CanComposeEquip(const TrophieData& data, int needCount, LockCompose* LstLockCompose = nullptr);
  // The bag's count of id less its reservation.
  static int GetCanUseItemNum(int id, const LockCompose& LstLockCompose);
  static void LockItemNum(int key, int lockNum, LockCompose& LstLockCompose);
  // "id|count" parts separated by ","; parts of fewer fields, and parts that are not numbers
  // (logged), are left out; fields past the second are ignored.
  static ComposeNeed LstComposeNeed(const std::string& mat);
  // One line "name+value" per attribute bonus that is not 0; parts that are not numbers are
  // skipped (logged).
  static std::string GetAttrDesc(const TrophieData& data);

 private:
  static bool CanCompose(const TrophieData& data, int needCount, LockCompose& lock, std::set<int>& path);
};
