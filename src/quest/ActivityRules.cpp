/*
 * Turns an activity's server record into what the windows display: its phase at a given time, its
 * score progress and its rewards. The phase test takes its last boundary from ActivityResultEnd,
 * so both agree on when an activity is over. Nothing here keeps state between calls; rewards are
 * read from the client tables each time.
 */
#include "quest/ActivityRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "data/ItemTables.h"
#include "data/ListText.h"
#include "data/TableTool.h"
#include "net/proto/activity.pb.h"

namespace {

constexpr int64_t kSecondsPerMinute = 60;
constexpr float kStageStep = 0.33333f;
constexpr float kStageSlider = 0.33f;

// from_chars stops at the first character that does not fit, so the test against the end refuses
// "12a"; a leading space or plus sign and a number too large for int fail as well.
bool WholeNumber(std::string_view text, int& value) {
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && last == end && !text.empty();
}

}  // namespace

int64_t ActivityResultEnd(const activity::ActivityInfo& info) {
  return int64_t{info.endtime()} + kSecondsPerMinute * int64_t{info.resulttime()};
}

// The periods are half-open and never overlap. With start 1000, end 2000, 5 notice minutes and 10
// result minutes, Notice covers 700 to 999, Opening 1000 to 1999, Result 2000 to 2599, and 2600 is
// None.
ActivityEnum ActivityPhaseAt(const activity::ActivityInfo& info, int64_t now) {
  const int64_t start = info.starttime();
  const int64_t end = info.endtime();
  if (start - kSecondsPerMinute * int64_t{info.noticetime()} <= now && now < start)
    return ActivityEnum::Notice;
  if (start <= now && now < end) return ActivityEnum::Opening;
  if (end <= now && now < ActivityResultEnd(info)) return ActivityEnum::Result;
  return ActivityEnum::None;
}

std::vector<int> ActivitySlider::GetSliderValue(const activity::ActivityInfo& info, float& value,
                                                int& nextStageScore) {
  std::vector<int> scores;
  int64_t max = 0;
  for (const auto& part : info.activityscorerewardpart()) {
    scores.push_back(part.score());
    max = std::max<int64_t>(max, part.score());
  }
  const int64_t score = info.currentscore();
  // Starting from the highest stage leaves needed at 0 or less when no stage lies above the score.
  // The scan takes the first larger stage in list order. Stages 100, 300, 600 with score 150 give
  // value 0.25 and 150 points to go.
  int64_t next = max;
  for (const int stage : scores) {
    if (stage > score) {
      next = stage;
      break;
    }
  }
  value = max == 0 ? 0.0f
                   : std::clamp(static_cast<float>(static_cast<double>(score) / static_cast<double>(max)),
                                0.0f, 1.0f);
  const int64_t needed = next - score;
  nextStageScore =
      needed < 1 ? 0 : static_cast<int>(std::min<int64_t>(needed, std::numeric_limits<int>::max()));
  return scores;
}

float ActivitySlider::StageValue(float value) {
  // The divisor is slightly below a third, so exact thirds do not fall one step short: 1.0 gives
  // 3.00003, cut to 3, hence 0.99, while 0.5 gives 1.5, cut to 1, hence 0.33.
  return std::trunc(value / kStageStep) * kStageSlider;
}

ActivityAward ActivityAwardAnalysis::GetAward(int rewardID) {
  ActivityAward award;
  const auto row = TableTool<RewardClientData>::GetTableDataRow(TableType::RewardClientData, rewardID);
  if (!row) return award;
  award.diamond = row->gold;
  for (const auto piece : SplitListText(row->item, '|')) {
    int itemId = 0;
    if (!WholeNumber(piece, itemId)) continue;
    const auto client = TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, itemId);
    const auto shop = TableTool<ItemData>::GetTableDataRow(TableType::ItemServerData, itemId);
    if (!client || !shop) continue;
    award.awardClassList.push_back({itemId, client->icon, client->quality, 1, client->icon_num});
    // An item that cannot be sold adds nothing to totalWorth even if it has a shop price; one that
    // can be sold but has a price below 1 changes neither sum.
    if (client->lv_sale < 1) {
      ++award.noWorth;
    } else if (shop->price_shop >= 1) {
      award.totalWorth += shop->price_shop;
    }
  }
  return award;
}
