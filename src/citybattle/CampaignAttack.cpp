/*
 * Switches the city's own display off and on around the attack windows and turns a chosen line-up
 * into an attack request. Sending also records the area as the current one; the battle scene later
 * reads that record to pick its opening dialogue, and the replay code reads it to hold the attack
 * back until then.
 */
#include "citybattle/CampaignAttack.h"

#include "army/UserArmyManager.h"
#include "city/CBaseBuildingManager.h"
#include "city/CityAreaItem.h"
#include "city/CityAreaManager.h"
#include "city/ViewUnlockCityArea.h"
#include "core/SceneServices.h"
#include "data/CampaignTables.h"
#include "hero/UserHeroManager.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "player/CUserGeneralManage.h"
#include "ui/UIManager.h"

namespace CampaignAttack {

void ShowCity(bool show, bool navigation) {
  SceneServices::Run(show ? SceneService::ShowResourceBar : SceneService::HideResourceBar);
  if (auto buildings = CBaseBuildingManager::Instance()) buildings->gameObject().SetActive(show);
  if (auto areas = CBaseCityAreaManager::Instance()) areas->gameObject().SetActive(show);
  SceneServices::Run(show ? SceneService::ShowMissionTips : SceneService::HideMissionTips);
  SceneServices::Run(show ? SceneService::CloseUpgradeProcess : SceneService::OpenUpgradeProcess);
  if (navigation)
    if (auto ui = UIManager::Instance()) ui->MapNavigation(show);
}

float Threshold(const std::optional<response::CityAreaBattleResp>& info,
                const std::shared_ptr<CityAreaData>& area) {
  const auto battle = area ? area->BattleData() : nullptr;
  // A missing battle row gives 0 too, not just a missing answer.
  if (!info || !battle) return 0.0f;
  // power_limit is a percentage: a power of 5000 with a limit of 80 gives 5000 * 0.8 = 4000.
  return static_cast<float>(info->power()) * (static_cast<float>(battle->power_limit) * 0.01f);
}

float OwnMight(const std::vector<common::ArmyInfo>& armys, const std::vector<int>& heros) {
  return static_cast<float>(UserHeroManager::HerosPower(heros) + UserArmyManager::ArmiesPower(armys));
}

void Send(const std::shared_ptr<CityAreaData>& area, const std::vector<common::ArmyInfo>& armys,
          const std::vector<int>& heros) {
  // Assigned before the null test, so a null area clears the record and no request goes out.
  ViewUnlockCityArea::CurUnlockData() = area;
  if (!area) return;
  request::AttackAreaBattleReq req;
  req.set_areaid(area->id);
  for (const auto& army : armys) *req.add_army() = army;
  // Without a battle row the request falls back to the area's own campaign_id.
  req.set_battleid(area->BattleData() ? area->BattleData()->id : area->campaign_id);
  if (const auto& general = CUserGeneralManage::UserGeneral()) req.set_generalid(general->heroid());
  for (const int hero : heros) req.add_hero(hero);
  CityAreaManager::SendBattle(req, [] {});
}

}  // namespace CampaignAttack
