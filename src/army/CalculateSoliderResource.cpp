#include "army/CalculateSoliderResource.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

#include "core/GlobalData.h"
#include "core/Int64Math.h"
#include "data/SoldierTables.h"
#include "data/TableTool.h"
#include "player/MoneyCalculate.h"

namespace {

constexpr int64_t kMostCount = 2147483647;  // the most any count function gives

using Amounts = std::array<int64_t, 5>;  // wood, stone, ore, food, silver

std::shared_ptr<SoldierClientData> Row(int id) {
  return TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, id);
}

Amounts TrainCosts(const SoldierClientData& row) {
  return {row.wood, row.stone, row.iron, row.food, row.silver};
}
Amounts HealCosts(const SoldierClientData& row) {
  return {row.heal_wood, row.heal_stone, row.heal_iron, row.heal_food, row.heal_silver};
}
Amounts AmountsOf(const common::UserResource& resource) {
  return {resource.wood(), resource.stone(), resource.ore(), resource.food(), resource.silver()};
}

void SetAmounts(common::UserResource& resource, const Amounts& amounts) {
  resource.set_wood(amounts[0]);
  resource.set_stone(amounts[1]);
  resource.set_ore(amounts[2]);
  resource.set_food(amounts[3]);
  resource.set_silver(amounts[4]);
}

// The most the stocks pay at the unit costs: a cost of 0 or less does not limit, and a stock
// below 0 pays for nothing.
int64_t Affordable(const Amounts& stocks, const Amounts& unit) {
  int64_t most = kMostCount;
  for (std::size_t i = 0; i < unit.size(); ++i)
    if (unit[i] > 0) most = std::min(most, std::max<int64_t>(stocks[i], 0) / unit[i]);
  return most;
}

// left less count times the unit costs.
void Spend(common::UserResource& left, int64_t count, const Amounts& unit) {
  left.set_wood(WrappingSub(left.wood(), WrappingMul(count, unit[0])));
  left.set_stone(WrappingSub(left.stone(), WrappingMul(count, unit[1])));
  left.set_ore(WrappingSub(left.ore(), WrappingMul(count, unit[2])));
  left.set_food(WrappingSub(left.food(), WrappingMul(count, unit[3])));
  left.set_silver(WrappingSub(left.silver(), WrappingMul(count, unit[4])));
}

// The count both count functions give: left is set to a copy of resources; without a row the
// count is 0, else choose(the most affordable at the row's costs), which is then spent from left.
template <class Choose>
int64_t CountAndSpend(int soliderID, const common::UserResource& resources, common::UserResource& left,
                      Amounts (*costs)(const SoldierClientData&), Choose choose) {
  // The copy is written into left in place (read first: left may be resources itself).
  const Amounts stocks = AmountsOf(resources);
  left.Clear();
  SetAmounts(left, stocks);
  const auto row = Row(soliderID);
  if (!row) return 0;
  const Amounts unit = costs(*row);
  const int64_t count = choose(Affordable(stocks, unit));
  Spend(left, count, unit);
  return count;
}

}  // namespace

int64_t CalculateSoliderResource::SoliderTrainCount(int soliderID, int64_t desiredCount,
                                                    const common::UserResource& resources,
                                                    common::UserResource& left) {
  return CountAndSpend(soliderID, resources, left, &TrainCosts, [desiredCount](int64_t most) {
    return desiredCount > 0 && desiredCount < most ? desiredCount : most;
  });
}

int64_t CalculateSoliderResource::SoliderHealCount(int soliderID, int64_t desiredCount,
                                                   const common::UserResource& resources,
                                                   common::UserResource& left) {
  // A count below 0 would give resources back: it heals none.
  return CountAndSpend(soliderID, resources, left, &HealCosts, [desiredCount](int64_t most) {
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
    const auto row = Row(id);
    if (!row) continue;
    const Amounts unit = HealCosts(*row);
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
    if (const auto row = Row(id)) seconds = WrappingAdd(seconds, WrappingMul(count, row->time_heal));
  return seconds;
}
