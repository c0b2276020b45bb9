/*
 * Builds a read-only list of army figures from the global player data. Awake finds the grid and
 * two row templates, one for section titles and one for values; Start then clones them from top to
 * bottom, so the order of the calls is the order on screen. The figures are read once and are not
 * updated while the window is open.
 */
#include "army/ViewMilitaryStatistics.h"

#include <cmath>
#include <string>

#include "core/GlobalData.h"
#include "core/Int64Math.h"
#include "data/LanguageString.h"
#include "data/SoldierTables.h"
#include "data/TableTool.h"
#include "net/proto/response.pb.h"
#include "platform/text/NumberFormat.h"
#include "platform/widgets/UIGrid.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {
const widgets::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

void ViewMilitaryStatistics::ShowMilitaryStatistics() {
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  registry->ShowUINodes<ViewMilitaryStatistics>(UIMANAGE_MUTEX::MilitaryStatistics,
                                                ui ? ui->CenterAnchor() : nullptr, 0.0f);
}

std::string ViewMilitaryStatistics::TrainSpeedText(float bonus) {
  // Only an exact 0 gives the dash; a bonus of 0.25 reads 25.0%.
  return bonus == 0.0f ? "-" : text::ToString(bonus, "00.0%");
}

void ViewMilitaryStatistics::Awake() {
  _grid = transform().Find("ScrollView/Grid");
  _gridSectionTittle = TsTools::FindChildCom<StatisticsGridContent>(&transform(), "StatisticsGridTittle");
  _gridSectionItem = TsTools::FindChildCom<StatisticsGridContent>(&transform(), "StatisticsGridContent");
  _tagLabTittle = transform().Find("Lab_Tittle");
}

// The result may be empty, so callers that set a value test it first.
engine::Ref<StatisticsGridContent> ViewMilitaryStatistics::AddRow(
    const engine::Ref<StatisticsGridContent>& templateRow, const std::string& key) {
  return StatisticsGridContent::AddRow(_grid.Get(), templateRow, key);
}

void ViewMilitaryStatistics::Start() {
  PopupPanel::Start();
  AddRow(_gridSectionTittle, "JZstatistics100400_1");
  if (auto row = AddRow(_gridSectionItem, "JZstatistics100400_2"))
    row->SetValue(std::to_string(GlobalData::GetAllArmyNum()));
  if (auto row = AddRow(_gridSectionItem, "JZstatistics100400_3")) {
    // The upkeep is written as a loss, in red: 1200 becomes "-1200".
    row->SetValue(LanguageString::GetLang("-" + std::to_string(GlobalData::GetArmyConsumeProvisions())));
    row->SetColor(kRed);
  }
  AddRow(_gridSectionTittle, "JZstatistics100400_4");
  if (auto row = AddRow(_gridSectionItem, "JZstatistics100400_6"))
    row->SetValue(TrainSpeedText(GlobalData::GetTrainTimeSpeed()));
  // The capacity is a float and is cut, not rounded: 250.9 shows 250.
  if (auto row = AddRow(_gridSectionItem, "JZstatistics100400_7"))
    row->SetValue(std::to_string(SaturatedInt64(std::trunc(GlobalData::GetArmyTrainCapacity()))));
  AddRow(_gridSectionTittle, "JZstatistics100400_5");
  for (const auto& stack : GlobalData::LstArmy()) {
    // Kinds with no free soldiers get no row.
    if (stack.freecount() <= 0) continue;
    const auto kind = TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, stack.armyid());
    // A kind without a table row still shows its count, under an empty name.
    if (auto row = AddRow(_gridSectionItem, kind ? kind->name : std::string()))
      row->SetValue(std::to_string(stack.freecount()));
  }
  // Runs after the last row is added, so one layout pass places them all.
  if (auto grid =
          _grid ? _grid->gameObject().GetComponent<widgets::UIGrid>() : engine::Ref<widgets::UIGrid>())
    grid->Reposition();
}
