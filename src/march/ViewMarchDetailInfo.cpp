/*
 * Fills a popup with rows cloned from templates: a soldier title and one row per army entry, then
 * a hero title and a grid of heads. Both parts add their rows to the same scroll grid, and the
 * hero grid's parent is moved into it under the hero title. Awake has to find the templates and
 * grids before Init runs.
 */
#include "march/ViewMarchDetailInfo.h"

#include <algorithm>
#include <string>

#include "core/GlobalData.h"
#include "data/CharacterTables.h"
#include "data/LanguageString.h"
#include "data/SoldierTables.h"
#include "data/TableTool.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIGrid.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

// Returns an empty reference when the window registry is missing; without a UIManager the window
// is still requested, with no parent.
engine::Ref<ViewMarchDetailInfo> ViewMarchDetailInfo::ShowMarchDetailInfo(const world::UserMarchInfo& march) {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  auto window = registry->ShowUINodes<ViewMarchDetailInfo>(UIMANAGE_MUTEX::ShowMarchDetailInfo,
                                                           ui ? ui->CenterAnchor() : nullptr, 0.0f);
  if (window) window->Init(march);
  return window;
}

void ViewMarchDetailInfo::Awake() {
  const engine::Transform* root = &transform();
  _gridTittle = TsTools::FindChildCom<StatisticsGridContent>(root, "StatisticsGridTittle");
  _gridContent = TsTools::FindChildCom<StatisticsGridContent>(root, "StatisticsGridContent");
  _heroContent = TsTools::FindChildCom<StatisticsHeroContent>(root, "StatisticsHeroContent");
  _grid = transform().Find("ScrollView/Grid");
  _heroGrid = transform().Find("StatisticsHeroLst/Grid");
  _labTittle = transform().Find("Lab_Tittle");
}

// Rows are added and never cleared here, so a second call on the same window would append to the
// first.
void ViewMarchDetailInfo::Init(const world::UserMarchInfo& march) {
  InitArmy(march.army());
  InitHero(march.hero());
}

void ViewMarchDetailInfo::InitArmy(const google::protobuf::RepeatedPtrField<common::ArmyInfo>& armies) {
  if (armies.empty()) return;
  AddRow(_gridTittle, "XJGL_ui_009");
  for (const common::ArmyInfo& army : armies) {
    const auto kind = TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, army.armyid());
    // A soldier kind without a table row still gets its line, with an empty name, so its count is
    // not lost.
    if (auto row = AddRow(_gridContent, kind ? kind->name : std::string()))
      row->SetValue(std::to_string(army.armynum()));
  }
  Reposition(_grid);
}

void ViewMarchDetailInfo::InitHero(const google::protobuf::RepeatedField<int32_t>& heros) {
  // Ids of 0 or below are empty places. {0, 0} adds not even a title, while {0, 12} adds the title
  // and one head.
  if (std::none_of(heros.begin(), heros.end(), [](int32_t id) { return id > 0; })) return;
  auto title = AddRow(_gridTittle, "LWTxx_048");
  for (int32_t id : heros) {
    if (id <= 0 || !_heroContent || !_heroGrid) continue;
    auto copy = GlobalData::CloneItem(_heroGrid.Get(), &_heroContent->transform());
    if (!copy) continue;
    copy->gameObject().SetActive(true);
    if (auto cell = copy->gameObject().GetComponent<StatisticsHeroContent>())
      cell->Init(TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, id));
  }
  Reposition(_heroGrid);
  // The heads sit in a grid of their own, so its whole parent is moved into the scroll grid. With
  // the title at sibling index 4 the group goes to 5, right below it; without a title it keeps the
  // index it got.
  if (engine::Transform* group = _heroGrid ? _heroGrid->parent() : nullptr; group && _grid) {
    group->SetParent(_grid.Get(), false);
    group->SetSiblingIndex(title ? title->transform().GetSiblingIndex() + 1 : group->GetSiblingIndex());
    group->gameObject().SetActive(true);
  }
  // Laid out again because the title and the moved group joined after the soldier rows were
  // placed.
  Reposition(_grid);
}

engine::Ref<StatisticsGridContent> ViewMarchDetailInfo::AddRow(
    const engine::Ref<StatisticsGridContent>& templateRow, const std::string& key) {
  return StatisticsGridContent::AddRow(_grid.Get(), templateRow, key);
}

void ViewMarchDetailInfo::Reposition(const engine::Ref<engine::Transform>& grid) {
  if (!grid) return;
  if (auto layout = grid->gameObject().GetComponent<widgets::UIGrid>()) layout->Reposition();
}
