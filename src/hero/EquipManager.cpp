/*
 * Answers what a hero can do with a trophy by walking its recipe against the bag. GetEquipState
 * asks CanComposeEquip for one piece; that supplies the reservations and an empty path, and
 * CanCompose then calls itself for a material that runs short. The reservations pass through the
 * whole walk by reference, so a later branch sees what earlier ones locked, whereas the path holds
 * only the trophies being composed at that moment. Nothing is taken from the bag.
 */
#include "hero/EquipManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/HeroTables.h"
#include "data/InvariantNumber.h"
#include "data/ItemTables.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "data/TableTool.h"
#include "platform/engine/Debug.h"
#include "platform/text/NumberFormat.h"
#include "player/CItemManage.h"

namespace {

constexpr int kTrophiesDebris = 9;  // ItemType of a trophy fragment: never composed from others

// The names of attr_2's indexes 0 to 12; 13 to 16 have none.
constexpr const char* kAttr2Keys[] = {"YXsx_008", "YXsx_009", "YXsx_010", "YXsx_011", "YXsx_012",
                                      "YXsx_013", "YXsx_014", "YXsx_015", "YXsx_016", "YXsx_017",
                                      "YXsx_018", "YXsx_020", "YXsx_021"};
constexpr const char* kAttr1Keys[] = {"YXsx_004", "YXsx_005", "YXsx_006"};
constexpr std::size_t kAttr2Read = 17;

// Brings a 64-bit count back to int: a negative one becomes 0, so locking it frees nothing, and a
// huge one stops at the int maximum instead of wrapping.
int Clamped(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, 0, std::numeric_limits<int>::max()));
}

// Appends "name+value\n" for each part that is a number other than 0, up to `limit` parts.
void AppendLines(std::string& out, const std::string& text, const char* column, std::size_t limit,
                 const char* const* keys, std::size_t keyCount) {
  if (text.empty()) return;
  const auto parts = SplitListText(text, '|');
  // Both limit and keys go by position, not by lines written: in "0|5|0" the zeros are dropped and
  // the 5 still gets the second key.
  for (std::size_t i = 0; i < parts.size() && i < limit; ++i) {
    float value = 0.0f;
    if (!ListPieceFloatOrSkip(parts[i], column, value) || value == 0.0f) continue;
    const std::string name = i < keyCount ? LanguageString::GetLang(keys[i]) : std::string();
    out += name + "+" + text::ToString(value) + "\n";
  }
}

// Takes the trophy off the composing path when the check of its pieces is over.
struct OnPath {
  // A destructor does this so that every return of CanCompose clears the id; a trophy needed by
  // two separate branches is then not mistaken for a cycle.
  std::set<int>& path;
  int id;
  ~OnPath() { path.erase(id); }
};

}  // namespace

EmEquipState EquipManager::GetEquipState(const TrophieData& equipData, int heroLev) {
  const int count = CItemManage::GetItemCount(equipData.id);
  const bool canCompose = CanComposeEquip(equipData, 1);
  if (heroLev < equipData.level) {
    if (count > 0) return EmEquipState::LevelLimitButOwn;
    return canCompose ? EmEquipState::LevelLimitButCanGet : EmEquipState::LevelLimitAndNoGood;
  }
  if (count > 0) return EmEquipState::LevelEnoughAndOwn;
  return canCompose ? EmEquipState::LevelEnoughAndCanGet : EmEquipState::LevelEnoughButNoGood;
}

bool EquipManager::CanComposeEquip(const TrophieData& data, int needCount, LockCompose* LstLockCompose) {
  LockCompose fresh;
  std::set<int> path;
  // A caller that passes one map to several checks makes them share the bag; without a map, the
  // call starts with no reservations.
  return CanCompose(data, needCount, LstLockCompose ? *LstLockCompose : fresh, path);
}

bool EquipManager::CanCompose(const TrophieData& data, int needCount, LockCompose& lock,
                              std::set<int>& path) {
  const auto item = TableTool<ItemData>::GetTableDataRow(TableType::ItemServerData, data.id);
  if (!item) {
    engine::Debug::LogError("ItemData 缺少" + std::to_string(data.id));
    return false;
  }
  // Nothing to break down here: the pieces must all come from the bag, and they are locked only
  // once there are enough.
  if (data.need_material.empty() || item->type == kTrophiesDebris) {
    if (GetCanUseItemNum(data.id, lock) < needCount) return false;
    LockItemNum(data.id, needCount, lock);
    return true;
  }
  if (!path.insert(data.id).second) {
    engine::Debug::LogError("trophie " + std::to_string(data.id) + " is composed of itself");
    return false;
  }
  // Declared after the insert has succeeded: set up earlier, it would erase the outer call's id
  // when a cycle is found.
  const OnPath onPath{path, data.id};
  for (const auto& [material, perPiece] : LstComposeNeed(data.need_material)) {
    const int64_t required = static_cast<int64_t>(perPiece) * needCount;
    // At 2 per piece for 3 pieces with 4 usable, required is 6 and the shortfall 2, so only 2 have
    // to be composed.
    const int64_t shortfall = required - GetCanUseItemNum(material, lock);
    if (shortfall <= 0) {
      LockItemNum(material, Clamped(required), lock);
      continue;
    }
    const auto trophy = TableTool<TrophieData>::GetTableDataRow(TableType::TrophieData, material);
    const auto trophyItem =
        trophy ? TableTool<ItemData>::GetTableDataRow(TableType::ItemServerData, trophy->id) : nullptr;
    // The tests run left to right: a material without a trophy row leaves trophyItem null and ends
    // here before trophy is read.
    if (!trophyItem || trophy->need_material.empty() || trophyItem->type == kTrophiesDebris ||
        !CanCompose(*trophy, Clamped(shortfall), lock, path))
      return false;
  }
  return true;
}

int EquipManager::GetCanUseItemNum(int id, const LockCompose& LstLockCompose) {
  const auto reserved = LstLockCompose.find(id);
  return CItemManage::GetItemCount(id) - (reserved == LstLockCompose.end() ? 0 : reserved->second);
}

void EquipManager::LockItemNum(int key, int lockNum, LockCompose& LstLockCompose) {
  LstLockCompose[key] += lockNum;
}

ComposeNeed EquipManager::LstComposeNeed(const std::string& mat) {
  ComposeNeed need;
  for (const std::string_view part : SplitListText(mat, ',')) {
    const auto fields = SplitListText(part, '|');
    if (fields.size() < 2) continue;
    int id = 0;
    int count = 0;
    if (!ListPieceIntOrSkip(fields[0], "need_material", id) ||
        !ListPieceIntOrSkip(fields[1], "need_material", count))
      continue;
    // A material listed twice stays as two entries; the counts are not summed.
    need.emplace_back(id, count);
  }
  return need;
}

std::string EquipManager::GetAttrDesc(const TrophieData& data) {
  std::string out;
  AppendLines(out, data.attr_1, "attr_1", std::numeric_limits<std::size_t>::max(), kAttr1Keys,
              std::size(kAttr1Keys));
  AppendLines(out, data.attr_2, "attr_2", kAttr2Read, kAttr2Keys, std::size(kAttr2Keys));
  return out;
}
