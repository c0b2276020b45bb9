// Registers the city battles: the fight replay reply, the reset and the clearing of the corps
// battle as scene services, the end of a city battle reaching the result, and the components of
// the city battle scene and the windows of an area attack and its result.
#include "battle/BattleTargets.h"
#include "citybattle/CBaseAiCorpsManage.h"
#include "citybattle/CityBattleCamera.h"
#include "citybattle/CityBattleView.h"
#include "citybattle/ViewCampaign.h"
#include "citybattle/ViewCampaignBattle.h"
#include "citybattle/ViewCampaignBattleDetail.h"
#include "citybattle/ViewCityBattleResult.h"
#include "core/SceneServices.h"
#include "core/Subsystems.h"
#include "net/MessageHandlers.h"
#include "net/PlayerNetwork.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/fight.pb.h"
#include "platform/engine/ComponentRegistry.h"
#include "ui/UIComponentTypes.h"

void RegisterCityBattleSubsystem() {
  Network::MessageHandlers::Push(Network::ToInt(Network::TCPGameServerCmds::CMD_GET_FIGHT_REPLAY),
                                 "OnReceiveReplayCmd", &Network::PlayerNetwork::OnReceiveReplayCmd);
  SceneServices::Current().services[SceneService::CityBattleInitStart] = &CBaseAiCorpsManage::initStart;
  BattleTargets::Current().PopCityBattleResult = [](CORP_ATTACETYPE camp, const std::array<int, 2>& lost) {
    ViewCityBattleResult::PopCityBattleResult(camp, lost);
  };
  SceneServices::Current().services[SceneService::ClearCityBattle] = &CityBattleCamera::ClearCityBattle;
  using engine::ComponentRegistry;
  ComponentRegistry::Register<CityBattleCamera>("CityBattleCamera")
      .Field("m_zhenxing1", &CityBattleCamera::zhenxing1Path)
      .Field("m_zhenxing2", &CityBattleCamera::zhenxing2Path)
      .Field("m_idleHeroTran1", &CityBattleCamera::idleHero1Path)
      .Field("m_idleHeroTran2", &CityBattleCamera::idleHero2Path)
      .Field("m_chengqiangTran", &CityBattleCamera::chengqiangPath);
  RegisterWindowType<CityBattleView>("CityBattleView");
  RegisterWindowType<ViewCityBattleResult>("ViewCityBattleResult");
  RegisterWindowType<ViewCampaign>("ViewCampaign");
  RegisterWindowType<ViewCampaignBattle>("ViewCampaignBattle");
  RegisterWindowType<ViewCampaignBattleDetail>("ViewCampaignBattleDetail");
  ComponentRegistry::Register<CampaignHeroArmyContent>("CampaignHeroArmyContent");
}
