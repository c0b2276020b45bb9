/*
 * Prices a shortfall in whole diamonds from a table of power curves. The plain overload guards the
 * amount, looks up the curve and rounds up, while the queue overload first takes off the free
 * seconds and then hands over to it. The curve table belongs to the shared instance.
 */
#include "player/MoneyCalculate.h"

#include <cmath>
#include <string>

#include "core/ClientContext.h"
#include "core/Global.h"
#include "core/Int64Math.h"
#include "data/BuildingTables.h"
#include "data/TableTool.h"
#include "platform/engine/Debug.h"

MoneyCalculate::MoneyCalculate()
    : GoldCalculateDic{{ItemSpeedType::Time, {0.25f, 0.77f}},   {ItemSpeedType::Wood, {0.01f, 0.897f}},
                       {ItemSpeedType::Stone, {0.01f, 0.897f}}, {ItemSpeedType::Iron, {0.01f, 0.897f}},
                       {ItemSpeedType::Food, {0.006f, 0.855f}}, {ItemSpeedType::Silver, {0.04f, 0.855f}}} {}

MoneyCalculate& MoneyCalculate::Instance() {
  return ClientState<MoneyCalculate>();
}

int64_t MoneyCalculate::Calculate(ItemSpeedType type, float amount) const {
  if (!std::isfinite(amount)) {
    engine::Debug::LogWarning("diamond price of an amount that is no finite number: 0");
    return 0;
  }
  if (amount <= 0.0f) return 0;
  const auto entry = GoldCalculateDic.find(type);
  if (entry == GoldCalculateDic.end()) return 0;
  const auto [coefficient, exponent] = entry->second;
  // 60 seconds of Time: 60 ^ 0.77 is about 23.4, times 0.25 about 5.85, so the price is 6.
  const float power = powf(amount, exponent);
  const float product = coefficient * power;
  // A price beyond the 64-bit range is the largest 64-bit value.
  return SaturatedInt64(std::ceil(product));
}

int64_t MoneyCalculate::Calculate(ItemSpeedType type, float amount, int queueType) const {
  const auto row = TableTool<QueueData>::GetTableDataRow(TableType::QueueData, queueType);
  if (row && row->if_free == 1)
    amount -= static_cast<float>(Global::getIntConstantConfigParam("queue_free_speedup"));
  // A wait shorter than the free seconds ends at 0, which the other overload prices at 0.
  if (amount < 0.0f) amount = 0.0f;
  return Calculate(type, amount);
}
