// The fake game server's answers to the city-area commands: the area battle's information (103),
// the attack on a locked area (104), answered with the replay of a battle of the chosen outcome,
// and the request of the last replay (201).
#pragma once

#include <cstdint>

#include "net/proto/fight.pb.h"
#include "tests/support/FakeGameServer.h"

namespace support {

// The defenders the answers name: soldier row 1001 (200 of them) and traps of row 5001 (30 and
// 20), a wall at 1500 and a might of 3000.
constexpr int kDefenderArmy = 1001;
constexpr int kDefenders = 200;
constexpr int kDefenderTrap = 5001;
// The army a replay asked for before any attack sends against the defenders: 100 of row 11.
constexpr int kStandInArmy = 11;
constexpr int kStandInSoldiers = 100;

// 103: the battle information of the requested campaign: its id, the defenders, traps, wall and
// might.
// 104: a replay of the requested battle whose result is `outcome`: the chosen armies and heroes
// of the player `attackerUid` against the defenders, in steps whose kills are what the replay
// reports (half the defenders and a tenth of each attacking army).
// 201: the replay of the last attack answered, or before any attack the same battle of the
// stand-in army against the defenders (report id 900000).
void AddCityAreaAnswers(FakeGameServer& server, fight::FightResult outcome = fight::VICTORY,
                        int64_t attackerUid = 0);

}  // namespace support
