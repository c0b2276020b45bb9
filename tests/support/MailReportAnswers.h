// The fake game server's answers to the battle report commands: the report of a requested id
// (200) from the reports given, and the replay of a report (201) as the replay given (the tests
// give the shipped city battle replay, "city_battle.bytes") with the requested report id.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "net/proto/fight.pb.h"
#include "tests/support/FakeGameServer.h"

namespace support {

// The error status of a report the server does not keep.
constexpr int kNoSuchReport = 4001;

// 200: the report kept under the requested id, or status kNoSuchReport.
// 201 (when a replay is given): that replay with the requested id as its report id.
void AddMailReportAnswers(FakeGameServer& server, std::map<int64_t, fight::FightReport> reports,
                          std::optional<fight::FightReplayLog> replay = std::nullopt);

// A sample report: `attackerUid` against `defenderUid` with the result, heroes, soldiers of row
// 1001, a wall for the defender and resources won by the attacker.
fight::FightReport SampleFightReport(int64_t reportId, int64_t attackerUid, int64_t defenderUid,
                                     fight::FightResult result);

}  // namespace support
