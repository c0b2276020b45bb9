// Picks, from speed-up items ordered by strength, the items that together cover an amount.
#pragma once

#include <memory>
#include <vector>

class ItemData;

class CalculateSum {
 public:
  static CalculateSum& Instance();

  // Indices into items (ordered by para2, weakest first) of the items to use, one per use: the
  // strongest item not above what is left, again and again, and the weakest once what is left is
  // at most its strength. Stops (logged) when the item it would take has no strength, or is too
  // weak to lessen what is left in single precision, either of which would never cover anything.
  std::vector<int> ResultList(float amount, const std::vector<std::shared_ptr<ItemData>>& items) const;
};
