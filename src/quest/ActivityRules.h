// The rules every activity window shares: the phase of an activity against the server clock,
// the score-stage sliders and the display form of a stage's or a rank range's reward row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "player/AwardClass.h"

namespace activity {
class ActivityInfo;
}

// The phase of an activity.
enum class ActivityEnum : int { None = 0, Notice = 1, Opening = 2, Result = 3 };

// The phase at `now` (seconds since 1970): Notice from startTime - 60 x noticeTime up to
// startTime, Opening up to endTime, Result up to endTime + 60 x resultTime, None outside. Worked
// in 64 bits, so long periods never wrap.
ActivityEnum ActivityPhaseAt(const activity::ActivityInfo& info, int64_t now);
// The end of the result period in 64-bit seconds.
int64_t ActivityResultEnd(const activity::ActivityInfo& info);

class ActivitySlider {
 public:
  ActivitySlider() = delete;

  // The stage scores in list order. value: the score against the highest stage, held to 0..1 (0
  // without stages); nextStageScore: the points still needed for the first stage strictly above
  // the score (0 at or above every stage), held to the 32-bit range.
  static std::vector<int> GetSliderValue(const activity::ActivityInfo& info, float& value,
                                         int& nextStageScore);
  // The stage slider's stepped value: 0, 0.33, 0.66 or 0.99.
  static float StageValue(float value);
};

// The display form of one reward row.
struct ActivityAward {
  int64_t diamond = 0;  // the row's gold
  int totalWorth = 0;   // shop prices of the items that have one
  int noWorth = 0;      // items that cannot be sold
  std::vector<AwardClass> awardClassList;
};

class ActivityAwardAnalysis {
 public:
  ActivityAwardAnalysis() = delete;

  // Wood, stone, iron, food, silver and gold icons.
  static constexpr const char* kResourceIcons[] = {"icon_item_mutou",    "icon_item_shitou",
                                                   "icon_item_tiekuang", "icon_item_liangshi",
                                                   "icon_item_chaopiao", "icon_item_jinbi"};

  // The reward row's gold and items: an item piece that is no whole number, or an item without
  // its client or shop row, is left out; an item not for sale counts in noWorth, one with a shop
  // price adds it to totalWorth. Empty for a missing row.
  static ActivityAward GetAward(int rewardID);
};
