#include "citybattle/ViewCityBattleResult.h"

#include "city/CBaseBuildingManager.h"
#include "city/CityAreaItem.h"
#include "city/CityAreaManager.h"
#include "city/ViewUnlockCityArea.h"
#include "core/ClientContext.h"
#include "ui/UIManager.h"

namespace {
struct ResultState {
  std::optional<fight::FightReplayLog> lastBattle;
};
}  // namespace

std::optional<fight::FightReplayLog>& ViewCityBattleResult::LastBattle() {
  return ClientState<ResultState>().lastBattle;
}

bool ViewCityBattleResult::IsSuccess() {
  const auto& report = LastBattle();
  return report && (report->result() == fight::VICTORY || report->result() == fight::GLORIOUS_VICTORY);
}

void ViewCityBattleResult::PopCityBattleResult() {
  const auto area = ViewUnlockCityArea::CurUnlockData();
  if (!area) return;
  const bool success = IsSuccess();
  if (success) CityAreaManager::UpdateLst(area->campaign_id);
  const auto& items = CityAreaItem::DicCityAreaItem();
  if (const auto found = items.find(area->id); found != items.end() && found->second)
    found->second->ChangeEffect(success ? 0 : 1);
  // The result closes.
  if (auto ui = UIManager::Instance()) ui->HideBlankBackground();
  if (auto areas = CBaseCityAreaManager::Instance()) areas->Rebuild();
  if (auto buildings = CBaseBuildingManager::Instance()) buildings->Init();
  CityAreaManager::UpdateBuildingState(success);
}
