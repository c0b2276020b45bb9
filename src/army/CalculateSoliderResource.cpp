#include "army/CalculateSoliderResource.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <unordered_map>

#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/Int64Math.h"
#include "data/SoldierTables.h"
#include "data/TableData.h"
#include "data/TableTool.h"
#include "player/MoneyCalculate.h"

namespace {

constexpr int64_t kMostCount = 2147483647;  // the most any count function gives

using Amounts = std::array<int64_t, 5>;  // wood, stone, ore, food, silver

// A soldier row's costs, read out of the row once.
struct KindCosts {
  Amounts train;
  Amounts heal;
  int64_t healSeconds;
};

// The costs of the rows looked up so far, for the soldier table they were read from: when that
// table is replaced or removed, the next look-up starts again. Holding the table keeps its
// address from being reused by a new one. Only rows that exist are kept, so ids from outside
// add nothing.
struct SoldierCostCache {
  std::shared_ptr<const TableData> table;
  std::unordered_map<int, KindCosts> costs;
};

const KindCosts* Costs(int id) {
  SoldierCostCache& cache = ClientState<SoldierCostCache>();
  const TableDataManager& tables = TableDataManager::Instance();
  if (tables.TableOf(TableType::SoldierClient) != cache.table.get()) {
    cache.table = tables.SharedTable(TableType::SoldierClient);
    cache.costs.clear();
  }
  if (const auto kept = cache.costs.find(id); kept != cache.costs.end()) return &kept->second;
  const auto row = TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, id);
  if (!row) return nullptr;
  const KindCosts costs{{row->wood, row->stone, row->iron, row->food, row->silver},
                        {row->heal_wood, row->heal_stone, row->heal_iron, row->heal_food, row->heal_silver},
                        row->time_heal};
  return &cache.costs.emplace(id, costs).first->second;
}

Amounts AmountsOf(const common::UserResource& resource) {
  return {resource.wood(), resource.stone(), resource.ore(), resource.food(), resource.silver()};
}

// The most the stocks pay at the unit costs: a cost of 0 or less does not limit, and a stock
// below 0 pays for nothing.
int64_t Affordable(const Amounts& stocks, const Amounts& unit) {
  int64_t most = kMostCount;
  for (std::size_t i = 0; i < unit.size(); ++i)
    if (unit[i] > 0) most = std::min(most, std::max<int64_t>(stocks[i], 0) / unit[i]);
  return most;
}

// The count both count functions give: left is set to a copy of resources less the count times
// the row's unit costs; without a row the count is 0 and left the plain copy.
template <class Choose>
int64_t CountAndSpend(int soliderID, const common::UserResource& resources, common::UserResource& left,
                      Amounts KindCosts::*costs, Choose choose) {
  const Amounts stocks = AmountsOf(resources);  // read first: left may be resources itself
  static constexpr Amounts kFree{};
  const KindCosts* kind = Costs(soliderID);
  const Amounts& unit = kind ? kind->*costs : kFree;
  const int64_t count = kind ? choose(Affordable(stocks, unit)) : 0;
  auto after = [&](std::size_t i) { return WrappingSub(stocks[i], WrappingMul(count, unit[i])); };
  left.Clear();
  left.set_wood(after(0));
  left.set_stone(after(1));
  left.set_ore(after(2));
  left.set_food(after(3));
  left.set_silver(after(4));
  return count;
}

}  // namespace

int64_t CalculateSoliderResource::SoliderTrainCount(int soliderID, int64_t desiredCount,
                                                    const common::UserResource& resources,
                                                    common::UserResource& left) {
  return CountAndSpend(soliderID, resources, left, &KindCosts::train, [desiredCount](int64_t most) {
    return desiredCount > 0 && desiredCount < most ? desiredCount : most;
  });
}

int64_t CalculateSoliderResource::SoliderHealCount(int soliderID, int64_t desiredCount,
                                                   const common::UserResource& resources,
                                                   common::UserResource& left) {
  // A count below 0 would give resources back: it heals none.
  return CountAndSpend(soliderID, resources, left, &KindCosts::heal, [desiredCount](int64_t most) {
    return std::max<int64_t>(std::min(desiredCount, most), 0);
  });
}

common::UserResource CalculateSoliderResource::CopyResource(const common::UserResource& resource) {
  common::UserResource copy;
  copy.set_food(resource.food());
  copy.set_stone(resource.stone());
  copy.set_ore(resource.ore());
  copy.set_wood(resource.wood());
  copy.set_silver(resource.silver());
  return copy;
}

int64_t CalculateSoliderResource::SoliderGold(int64_t silver, int64_t food, int64_t wood, int64_t stone,
                                              int64_t ore) {
  const auto& own = GlobalData::Resource();
  const common::UserResource none;
  const common::UserResource& have = own ? *own : none;
  const MoneyCalculate& money = MoneyCalculate::Instance();
  int64_t gold = 0;
  auto price = [&](ItemSpeedType type, int64_t need, int64_t owned) {
    if (need > owned)
      gold = WrappingAdd(gold, money.Calculate(type, static_cast<float>(WrappingSub(need, owned))));
  };
  price(ItemSpeedType::Silver, silver, have.silver());
  price(ItemSpeedType::Food, food, have.food());
  price(ItemSpeedType::Wood, wood, have.wood());
  price(ItemSpeedType::Stone, stone, have.stone());
  price(ItemSpeedType::Iron, ore, have.ore());
  return gold;
}

std::map<int, int64_t> CalculateSoliderResource::SoliderHealCount(const Counts& damaged,
                                                                  const common::UserResource& resources) {
  common::UserResource left = CopyResource(resources);
  std::map<int, int64_t> counts;
  for (const auto& [id, wounded] : damaged) {
    common::UserResource after;
    counts[id] = SoliderHealCount(id, wounded, left, after);
    left = after;
  }
  return counts;
}

common::UserResource CalculateSoliderResource::SoliderHealResource(const Counts& counts) {
  Amounts sum{};
  for (const auto& [id, count] : counts) {
    const KindCosts* kind = Costs(id);
    if (!kind) continue;
    const Amounts& unit = kind->heal;
    for (std::size_t i = 0; i < unit.size(); ++i) sum[i] = WrappingAdd(sum[i], WrappingMul(count, unit[i]));
  }
  common::UserResource resource;
  resource.set_wood(sum[0]);
  resource.set_stone(sum[1]);
  resource.set_ore(sum[2]);
  resource.set_food(sum[3]);
  resource.set_silver(sum[4]);
  return resource;
}

int64_t CalculateSoliderResource::SoliderHealTime(const Counts& counts) {
  int64_t seconds = 0;
  for (const auto& [id, count] : counts)
    if (const KindCosts* kind = Costs(id))
      seconds = WrappingAdd(seconds, WrappingMul(count, kind->healSeconds));
  return seconds;
}
