// Registers the city battles: the fight replay reply, the reset of the corps battle as a scene
// service, and the end of a city battle reaching the result.
#include "battle/BattleTargets.h"
#include "citybattle/CBaseAiCorpsManage.h"
#include "citybattle/ViewCityBattleResult.h"
#include "core/SceneServices.h"
#include "core/Subsystems.h"
#include "net/MessageHandlers.h"
#include "net/PlayerNetwork.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/fight.pb.h"

void RegisterCityBattleSubsystem() {
  Network::MessageHandlers::Push(Network::ToInt(Network::TCPGameServerCmds::CMD_GET_FIGHT_REPLAY),
                                 "OnReceiveReplayCmd", &Network::PlayerNetwork::OnReceiveReplayCmd);
  SceneServices::Current().services[SceneService::CityBattleInitStart] = &CBaseAiCorpsManage::initStart;
  BattleTargets::Current().PopCityBattleResult = [](CORP_ATTACETYPE, const std::array<int, 2>&) {
    ViewCityBattleResult::PopCityBattleResult();
  };
}
