// The fake game server's answer to the activity list (901): activities in each phase relative to
// its clock at the time of the request, with score stages and rank ranges.
#pragma once

#include <cstdint>

#include "net/proto/activity.pb.h"
#include "net/proto/response.pb.h"
#include "tests/support/FakeGameServer.h"

namespace support {

// The activity ids of the list, one per phase: before its notice, in its notice, opening, in
// its result, over.
enum SampleActivity : int {
  kActivityBeforeNotice = 9001,
  kActivityNotice = 9002,
  kActivityOpening = 9003,
  kActivityResult = 9004,
  kActivityOver = 9005,
};

// The sample list at `now` (seconds since 1970). The opening one has stages 100, 300 and 600
// with score 350, quest types 1, 2 (one category) and 3, and rank ranges 1, 2~5 and 6~20.
activity::ActivityListInfo SampleActivities(int64_t now);
// 901: the sample list at the server's now: the wall clock moved by the seed login reply's
// serverTime offset when it has one.
void AddActivityAnswers(FakeGameServer& server, const response::LoginResponse& seed = {});

}  // namespace support
