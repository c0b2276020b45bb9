/*
 * Covers an amount greedily, subtracting the strongest fitting item until the weakest one can
 * finish the rest. Indices may repeat, and owned counts are not consulted.
 */
#include "player/CalculateSum.h"

#include "core/ClientContext.h"
#include "data/ItemTables.h"
#include "platform/engine/Debug.h"

CalculateSum& CalculateSum::Instance() {
  return ClientState<CalculateSum>();
}

std::vector<int> CalculateSum::ResultList(float amount,
                                          const std::vector<std::shared_ptr<ItemData>>& items) const {
  std::vector<int> result;
  if (items.empty()) return result;
  float left = amount;
  while (left > 0.0f) {
    // The last item may overshoot: 3 left with a weakest strength of 5 still takes it. With
    // strengths 5, 10 and 60, an amount of 75 leaves 15, then 5, and gives 2, 1, 0.
    if (left <= items.front()->para2) {
      result.push_back(0);
      break;
    }
    int chosen = static_cast<int>(items.size()) - 1;
    while (chosen > 0 && items[static_cast<std::size_t>(chosen)]->para2 > left) --chosen;
    const float strength = items[static_cast<std::size_t>(chosen)]->para2;
    // The negated comparison also catches NaN. Indices chosen before a stop are still returned, so
    // the result may cover only part of the amount.
    if (!(strength > 0.0f)) {
      engine::Debug::LogWarning("speed-up item " +
                                std::to_string(items[static_cast<std::size_t>(chosen)]->id) +
                                " has no strength: the cover stops");
      break;
    }
    const float next = left - strength;
    if (!(next < left)) {
      // Beyond 2^24 x its strength a single-precision amount no longer shrinks by it: the cover
      // would grow for ever.
      engine::Debug::LogWarning("speed-up cover of " + std::to_string(left) + " by item " +
                                std::to_string(items[static_cast<std::size_t>(chosen)]->id) +
                                " does not shrink in single precision: the cover stops");
      break;
    }
    result.push_back(chosen);
    left = next;
  }
  return result;
}
