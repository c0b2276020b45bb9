// The costs of healing soldiers and repairing traps: the resources and the time of a choice of
// counts by kind, the diamond price of the resources the player lacks, and the most of each
// damaged kind that the player's resources pay. All amounts are 64-bit.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "net/proto/common.pb.h"

class CalculateSoliderResource {
 public:
  CalculateSoliderResource() = delete;

  using Counts = std::vector<std::pair<int, int64_t>>;  // (soldier or trap id, count), in order

  // The diamonds of each resource whose need exceeds what the player owns, priced by its kind
  // (silver as silver), summed; 0 when nothing is short.
  static int64_t SoliderGold(int64_t silver, int64_t food, int64_t wood, int64_t stone, int64_t ore);
  // For each id in list order, the largest count up to its damaged count that the resources left
  // by the ids before it pay; that cost is then taken from them. An id without a soldier row
  // gets 0.
  static std::map<int, int64_t> SoliderHealCount(const Counts& damaged,
                                                 const common::UserResource& resources);
  // Per id with a soldier row: count times the row's heal costs, summed.
  static common::UserResource SoliderHealResource(const Counts& counts);
  // The sum of count times the row's heal time, in seconds.
  static int64_t SoliderHealTime(const Counts& counts);
};
