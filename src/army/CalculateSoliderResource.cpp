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

std::shared_ptr<SoldierClientData> Row(int id) {
  return TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, id);
}

// The heal costs of a row in the order of Amounts below: wood, stone, iron, food, silver.
std::array<int64_t, 5> UnitCosts(const SoldierClientData& row) {
  return {row.heal_wood, row.heal_stone, row.heal_iron, row.heal_food, row.heal_silver};
}
std::array<int64_t, 5> Amounts(const common::UserResource& resource) {
  return {resource.wood(), resource.stone(), resource.ore(), resource.food(), resource.silver()};
}

}  // namespace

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
  std::array<int64_t, 5> left = Amounts(resources);
  std::map<int, int64_t> counts;
  for (const auto& [id, wounded] : damaged) {
    const auto row = Row(id);
    if (!row) {
      counts[id] = 0;
      continue;
    }
    const auto unit = UnitCosts(*row);
    int64_t count = std::max<int64_t>(wounded, 0);
    for (std::size_t i = 0; i < unit.size(); ++i)
      if (unit[i] > 0) count = std::min(count, std::max<int64_t>(left[i], 0) / unit[i]);
    for (std::size_t i = 0; i < unit.size(); ++i) left[i] -= count * unit[i];  // count * unit <= left
    counts[id] = count;
  }
  return counts;
}

common::UserResource CalculateSoliderResource::SoliderHealResource(const Counts& counts) {
  std::array<int64_t, 5> sum{};
  for (const auto& [id, count] : counts) {
    const auto row = Row(id);
    if (!row) continue;
    const auto unit = UnitCosts(*row);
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
