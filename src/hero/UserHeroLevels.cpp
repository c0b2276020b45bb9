// The hero level table and the level arithmetic of UserHeroManager.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/ClientContext.h"
#include "core/Global.h"
#include "data/CharacterTables.h"
#include "data/ItemTables.h"
#include "data/TableTool.h"
#include "hero/UserHeroManager.h"
#include "net/proto/response.pb.h"
#include "player/CUserGeneralManage.h"

namespace {

// Until InitLevelTable fills it, both lists are empty and the limits are 0, so a level lookup
// finds no row.
struct HeroLevelState {
  std::vector<std::shared_ptr<CharacterLevelData>> llstLevelData;
  // Runs parallel to llstLevelData: entry i is the running sum for row i, so the two lists have to
  // grow together.
  std::vector<int64_t> lstExpLevel;
  int MaxLev = 0;
  int MaxRank = 0;
  int MaxQuality = 0;
};

HeroLevelState& State() {
  return ClientState<HeroLevelState>();
}

const std::vector<std::shared_ptr<CharacterLevelData>>& Rows() {
  return State().llstLevelData;
}

// The experience sums are 32-bit results: a table whose sum passes that range gives its limit
// instead of a wrapped (negative) amount.
int Saturated(int64_t value) {
  // The explicit int64_t widens the int limits, so the clamp happens before the value is narrowed.
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void UserHeroManager::InitLevelTable() {
  HeroLevelState& state = State();
  state.llstLevelData.clear();
  state.lstExpLevel.clear();
  state.MaxLev = Global::getIntConstantConfigParam("hero_max_lv");
  state.MaxRank = Global::getIntConstantConfigParam("hero_max_rank");
  state.MaxQuality = Global::getIntConstantConfigParam("hero_max_quality");
  int64_t sum = 0;
  for (auto& row : TableTool<CharacterLevelData>::GetTableData(TableType::CharacterLevelData)) {
    // Skipping null rows for both lists keeps their indices aligned and lets the lookups below
    // dereference rows unchecked.
    if (!row) continue;
    // Read before the row is moved away. With xp values 0, 100 and 250 the sums stored are 0, 100
    // and 350.
    if (row->xp > 0) sum += row->xp;
    state.llstLevelData.push_back(std::move(row));
    state.lstExpLevel.push_back(sum);
  }
}

const std::vector<std::shared_ptr<CharacterLevelData>>& UserHeroManager::llstLevelData() {
  return Rows();
}

const std::vector<int64_t>& UserHeroManager::lstExpLevel() {
  return State().lstExpLevel;
}

int UserHeroManager::MaxLev() {
  return State().MaxLev;
}

int UserHeroManager::MaxRank() {
  return State().MaxRank;
}

int UserHeroManager::MaxQuality() {
  return State().MaxQuality;
}

int UserHeroManager::GetMaxLevLimit() {
  const int maxLev = MaxLev();
  const auto& general = CUserGeneralManage::UserGeneral();
  if (!general) return maxLev;
  const auto lord = TableTool<LordData>::GetTableDataRow(TableType::LordData, general->level());
  return lord ? std::min(maxLev, lord->max_hero_lv) : maxLev;
}

std::optional<std::size_t> UserHeroManager::GetCurLevelNode(int curLev) {
  const auto& rows = Rows();
  // Writing the bound as i + 1 avoids an unsigned underflow on an empty table, and it guarantees
  // callers that index node + 1 exists.
  for (std::size_t i = 0; i + 1 < rows.size(); ++i)
    if (rows[i]->level == curLev) return i;
  return std::nullopt;
}

int64_t UserHeroManager::GetUpLevNeedExp(int curlev) {
  const auto node = GetCurLevelNode(curlev);
  return node ? static_cast<int64_t>(Rows()[*node + 1]->xp) : std::numeric_limits<int64_t>::max();
}

// Pays for one level at a time. With xp 0, 100, 250 for levels 1 to 3, a hero at level 1 holding
// 30 who gains 100 spends 70 to reach level 2 and holds 30 there.
int UserHeroManager::GetTargetLev(int lev, int64_t& curExp, int64_t upExp) {
  const int cap = GetMaxLevLimit();
  if (lev == cap) return cap;
  auto node = GetCurLevelNode(lev);
  // A level without a next row stays as it is, with its experience.
  if (upExp <= 0 || !node) return lev;
  const auto& rows = Rows();
  for (std::size_t i = *node;; ++i) {
    // Reached after at least one level was paid for, so curExp is already 0; the experience left
    // over is dropped.
    if (i + 1 >= rows.size()) return MaxLev();
    const int64_t need = static_cast<int64_t>(rows[i + 1]->xp) - curExp;
    if (upExp < need) {
      curExp += upExp;
      return rows[i]->level;
    }
    curExp = 0;
    if (upExp == need) return rows[i + 1]->level;
    upExp -= need;
  }
}

int UserHeroManager::GetMaxExpNeed(int lev, int leaderLev) {
  const auto node = GetCurLevelNode(lev);
  if (!node) return 0;  // nothing more to take
  const auto& rows = Rows();
  int64_t sum = 0;
  // With xp 0, 100, 250, 400 for levels 1 to 4, lev 1 and leaderLev 2, the sum is 100 + 250 = 350
  // and the result 349. Saturating before the float step keeps the cast back to int in range.
  for (std::size_t i = *node + 1; i < rows.size(); ++i) {
    if (rows[i]->level > leaderLev + 1)
      return static_cast<int>(std::floor(static_cast<float>(Saturated(sum)) * 0.99999f));
    sum += rows[i]->xp;
  }
  return Saturated(sum + 1);
}

int UserHeroManager::GetMaxExpCanEat(int lev, int leaderLev, int64_t& curExp) {
  const auto node = GetCurLevelNode(lev);
  if (!node) return 0;
  const auto& rows = Rows();
  int64_t sum = 0;
  for (std::size_t i = *node + 1; i < rows.size(); ++i) {
    if (rows[i]->level > leaderLev + 1) {
      // Row i - 1 is the step out of leaderLev, so one less than its xp is the most that level can
      // hold. If the table ends first, curExp is left untouched.
      curExp = static_cast<int64_t>(rows[i - 1]->xp) - 1;
      break;
    }
    sum += rows[i]->xp;
  }
  return Saturated(sum - 1);
}

int UserHeroManager::GetCanUpMaxLev(int lev, int leaderLev, int64_t& curExp, int64_t addExp) {
  const auto node = GetCurLevelNode(lev);
  if (!node) return lev;  // a level without a next row keeps the hero as it is
  // Counted from the start of lev, as GetMaxExpCanEat counts its bound, so the two can be
  // compared.
  int64_t total = curExp + addExp;
  int64_t rest = 0;
  const int bound = GetMaxExpCanEat(lev, leaderLev, rest);
  if (total >= bound) {
    curExp = rest;
    return leaderLev;
  }
  const auto& rows = Rows();
  for (std::size_t i = *node;; ++i) {
    if (i + 1 >= rows.size()) return rows[i]->level;
    // With the same four levels, lev 1, leaderLev 2 and a total of 150, 100 is spent and the hero
    // stands at level 2 holding 50; a total of 349 or more is capped above with 249.
    if (total < rows[i + 1]->xp) {
      curExp = total;
      return rows[i]->level;
    }
    total -= rows[i + 1]->xp;
  }
}
