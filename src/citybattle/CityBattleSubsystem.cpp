// Registers the city battles: the fight replay reply.
#include "core/Subsystems.h"
#include "net/MessageHandlers.h"
#include "net/PlayerNetwork.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/fight.pb.h"

void RegisterCityBattleSubsystem() {
  Network::MessageHandlers::Push(Network::ToInt(Network::TCPGameServerCmds::CMD_GET_FIGHT_REPLAY),
                                 "OnReceiveReplayCmd", &Network::PlayerNetwork::OnReceiveReplayCmd);
}
