// The fake game server's answers to the research request (181): a research at once comes back
// finished, a queued one comes back running with its research queue pushed beside it.
#pragma once

#include "tests/support/FakeGameServer.h"

namespace support {

// Row ids are group id + level, with groups in hundreds (the sample research tables).
constexpr int kFakeResearchSeconds = 600;  // length of a queued research

void AddResearchAnswers(FakeGameServer& server);

}  // namespace support
