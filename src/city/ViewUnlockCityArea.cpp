/*
 * Fills a popup with one row for each distinct building kind listed at the default positions of
 * one area, and shows the experience reward when it closes. Two areas are involved: the rows come
 * from the one given to Init, the reward from the shared CurUnlockData, which closing clears. Init
 * must come before Start, because Start matches no position without an area.
 */
#include "city/ViewUnlockCityArea.h"

#include <algorithm>
#include <string>
#include <vector>

#include "city/UnlockBuildItem.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/CampaignTables.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewMessagePanel.h"

namespace {
struct UnlockCityAreaState {
  std::shared_ptr<CityAreaData> current;
};
}  // namespace

std::shared_ptr<CityAreaData>& ViewUnlockCityArea::CurUnlockData() {
  return ClientState<UnlockCityAreaState>().current;
}

engine::Ref<ViewUnlockCityArea> ViewUnlockCityArea::ShowView(
    const std::shared_ptr<CityAreaData>& cityAreaData) {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  auto window = registry->ShowUINodes<ViewUnlockCityArea>(UIMANAGE_MUTEX::UIMANAGE_ViewUnlockCityArea,
                                                          ui ? ui->CenterAnchor() : nullptr, 0.0f);
  if (window) window->Init(cityAreaData);
  return window;
}

void ViewUnlockCityArea::Awake() {
  _grid = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "ScrollView/Grid");
  _labTips2 = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Tips2");
  _objBuildItem = transform().Find("UnlockBuildItem");
  // The template stays hidden; only its copies are switched on in Start.
  if (_objBuildItem) _objBuildItem->gameObject().SetActive(false);
}

void ViewUnlockCityArea::Start() {
  PopupPanel::Start();
  std::string tipsKey;
  std::vector<int> kinds;  // in order of first appearance
  for (const auto& position : TableTool<CityDefaultData>::GetTableData(TableType::CityDefault)) {
    if (!position || !_cityAreaData || position->belong_area != _cityAreaData->id) continue;
    // When several positions of the area have names, the last one in table order gives the tips
    // text.
    if (!position->name.empty()) tipsKey = position->name;
    for (const auto& piece : SplitListText(position->building_list, '|')) {
      if (piece.empty()) continue;
      const int kind = ListPieceInt(piece, "building_list");
      // Positions may repeat a kind: lists "3|5" and "5|7" give the rows 3, 5, 7.
      if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    }
  }
  engine::Transform* grid = _grid ? &_grid->transform() : nullptr;
  for (const int kind : kinds) {
    auto copy = GlobalData::CloneItem(grid, _objBuildItem.Get());
    if (!copy) continue;
    copy->gameObject().SetActive(true);
    if (auto row = copy->gameObject().GetComponent<UnlockBuildItem>()) row->Init(kind);
    if (_grid) _grid->AddChild(*copy);
  }
  // The layout runs once, after the last row is in.
  if (_grid) _grid->Reposition();
  onClose.Add(&ViewUnlockCityArea::OnClosed);
  if (_labTips2) _labTips2->SetText(LanguageString::GetLang(tipsKey));
}

void ViewUnlockCityArea::OnClosed() {
  auto& current = CurUnlockData();
  if (!current) return;
  // Without campaign data there is no toast, but the area is still forgotten below, so a second
  // close shows nothing.
  if (const auto campaign = current->BattleData())
    if (auto panel = ViewMessagePanel::Show())
      panel->ShowMessage(StringUtils::Format(LanguageString::GetLang("battle_reward"), campaign->lord_exp,
                                             campaign->hero_exp));
  current.reset();
}
