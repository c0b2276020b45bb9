/*
 * Starts a battle directly by setting the stage, changing to the battle scene and filling the
 * shared team data with uniform heroes.
 */
#include "battle/TestBattle.h"

#include "battle/CAIFcatoryManage.h"
#include "battle/CopyData.h"
#include "core/Global.h"
#include "data/CampaignTables.h"
#include "net/proto/common.pb.h"
#include "ui/UIManager.h"

namespace testbattle {

void Enter(const PveLevelClientData* stage, const std::vector<int>& heroIds, int heroExp) {
  if (stage) Global::InitCopyMap(*stage);
  Global::UpdateMapData();
  if (auto ui = UIManager::Instance()) ui->ChangeToMap("Battle", EmSceneState::Battle, true);
  CopyTeamData& team = Global::TeamCopyData();
  // The ids and the hero records are parallel lists in the same order, so both are replaced
  // together and nothing of an earlier team remains.
  team.LstHeroId = heroIds;
  team.LstUserHero.clear();
  for (int heroId : heroIds) {
    common::UserHero hero;
    hero.set_heroid(heroId);
    hero.set_heroexp(heroExp);
    hero.set_level(1);
    hero.set_rank(1);
    hero.set_quality(1);
    team.LstUserHero.push_back(std::move(hero));
  }
  CAIFcatoryManage::SetAutoSkill(true);
}

}  // namespace testbattle
