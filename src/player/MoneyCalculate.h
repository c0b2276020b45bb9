// The diamond price of a shortfall (seconds of waiting or units of a missing resource): a power
// curve per kind, taken up to the next whole diamond, in single precision.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

enum class ItemSpeedType : int { Time = 0, Wood = 1, Stone = 2, Iron = 3, Food = 4, Silver = 5, Gold = 6 };

class MoneyCalculate {
 public:
  // The one instance, made on first use.
  static MoneyCalculate& Instance();

  // ceil(coefficient x amount ^ exponent) of the kind; 0 for an amount of 0 or less, for a
  // kind without an entry (Gold) and, with a log line, for an amount that is not a finite number.
  int64_t Calculate(ItemSpeedType type, float amount) const;
  // The price of a queue's remaining seconds: a queue type whose "queue" row has if_free 1 first
  // loses the constant "queue_free_speedup" seconds (not below 0).
  int64_t Calculate(ItemSpeedType type, float amount, int queueType) const;

  // (coefficient, exponent) by kind.
  std::map<ItemSpeedType, std::pair<float, float>> GoldCalculateDic;

  MoneyCalculate();
};
