// The fake game server's answers to the city-area commands: the area battle's information (103)
// and the attack on a locked area (104), answered with the replay of a battle of the chosen
// outcome.
#pragma once

#include "net/proto/fight.pb.h"
#include "tests/support/FakeGameServer.h"

namespace support {

// 103: the battle information of the requested campaign (its id, a defending army and might).
// 104: a replay of the requested battle whose result is `outcome`.
void AddCityAreaAnswers(FakeGameServer& server, fight::FightResult outcome = fight::VICTORY);

}  // namespace support
