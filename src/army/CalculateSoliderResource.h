// The costs of training and healing soldiers (repairing traps): how many of a kind the player's
// resources pay and what is left, the resources and the time of a choice of counts by kind, and
// the diamond price of the resources the player lacks. All amounts are 64-bit.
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

  // The number to train: desiredCount when it lies strictly between 0 and the most the
  // resources pay (at most 2147483647), else that most. left is a copy of resources less that
  // number times the row's training costs; without a soldier row, 0 and an unchanged copy.
  static int64_t SoliderTrainCount(int soliderID, int64_t desiredCount, const common::UserResource& resources,
                                   common::UserResource& left);
  // The smaller of desiredCount and the most the resources pay at the row's heal costs, with
  // left as above; without a soldier row, 0 and an unchanged copy.
  static int64_t SoliderHealCount(int soliderID, int64_t desiredCount, const common::UserResource& resources,
                                  common::UserResource& left);
  // The five resources of the record, diamonds 0.
  static common::UserResource CopyResource(const common::UserResource& resource);

  // The diamonds of each resource whose need exceeds what the player owns, priced by its kind
  // (silver as silver), summed; 0 when nothing is short.
  static int64_t SoliderGold(int64_t silver, int64_t food, int64_t wood, int64_t stone, int64_t ore);
  // For each id in list order, the one-kind heal count on the resources the ids before it left;
  // a repeated id keeps its last count, though each occurrence used up resources.
  static std::map<int, int64_t> SoliderHealCount(const Counts& damaged,
                                                 const common::UserResource& resources);
  // Per id with a soldier row: count times the row's heal costs, summed.
  static common::UserResource SoliderHealResource(const Counts& counts);
  // The sum of count times the row's heal time, in seconds.
  static int64_t SoliderHealTime(const Counts& counts);
};
