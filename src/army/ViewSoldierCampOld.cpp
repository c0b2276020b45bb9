/*
 * Fills one grid with cloned level headers and soldier cells on enable and destroys the clones on
 * disable. The map from soldier id to cell lets a later army change rewrite one count without a
 * rebuild, while the free total is kept as a running sum. Army changes are heard only between
 * enable and disable, and the list is built before the handler is added, so a change finds the
 * cells and the total in place. The training bar is updated apart from this, in QueueChange.
 */
#include "army/ViewSoldierCampOld.h"

#include <string>

#include "army/ArmyViewHelpers.h"
#include "army/TrainType.h"
#include "army/ViewMilitaryStatistics.h"
#include "army/ViewTrainSoldierOld.h"
#include "city/CSLGObject.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "platform/widgets/UIGrid.h"
#include "player/QueueListManage.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {
constexpr int kArmyTypes = 4;
constexpr int kLevels = 4;
}  // namespace

void ViewSoldierCampOld::PopSoliderCamp(CSLGObject* cSLGOjbect) {
  // A null object leaves the current building as it was; BuildInfoCloseCallBack relies on this to
  // reopen the window for the same building.
  if (cSLGOjbect) m_cBuilding() = cSLGOjbect->Building();
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  registry->ShowUINodes<ViewSoldierCampOld>(UIMANAGE_MUTEX::SoliderCamp, ui ? ui->CenterAnchor() : nullptr,
                                            5.0f);
}

void ViewSoldierCampOld::BuildInfoCloseCallBack() {
  PopSoliderCamp(nullptr);
}

void ViewSoldierCampOld::Awake() {
  ViewBuildBase::Awake();
  m_grid = transform().Find("ScrollView/Grid");
  // Both templates are children of the grid that receives their clones. Each clone is activated
  // explicitly, so the templates themselves can stay inactive.
  m_tierTemplate = transform().Find("ScrollView/Grid/SoliderTierDesc");
  m_itemTemplate = transform().Find("ScrollView/Grid/ViewTrainSoldierItem");
  m_freeLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_FreeCount");
  m_statisticsBtn = TsTools::FindChildCom<widgets::UIButton>(&transform(), "StatisticsBtn");
  m_progress = TsTools::FindChildCom<ViewProgressUpTrainSolider>(&transform(), "ViewProgressUpTrainSolider");
  if (m_statisticsBtn) m_statisticsBtn->onClick.Add(this, &ViewSoldierCampOld::StatisticsOnClick);
}

void ViewSoldierCampOld::OnEnable() {
  ViewBuildBase::OnEnable();
  InitSoliderList();
  GlobalData::onChangeArmy().Add(this, &ViewSoldierCampOld::ArmyChange);
}

void ViewSoldierCampOld::OnDisable() {
  ViewBuildBase::OnDisable();
  // The handler goes before the clones are destroyed, and the map is cleared along with them, so
  // no army change can look up a cell that is gone.
  GlobalData::onChangeArmy().Remove(this, &ViewSoldierCampOld::ArmyChange);
  GlobalData::DestroyItemList(itemTrList);
  m_soliderItems.clear();
}

void ViewSoldierCampOld::InitSoliderList() {
  GlobalData::DestroyItemList(itemTrList);
  m_soliderItems.clear();
  if (!m_grid) return;
  for (int level = 1; level <= kLevels; ++level) {
    if (m_tierTemplate) {
      if (auto header = GlobalData::CloneItem(m_grid.Get(), m_tierTemplate.Get())) {
        itemTrList.push_back(header);
        // The text keys run two ahead of the level: level 1 reads JZsoldier100400_3 and level 4
        // reads JZsoldier100400_6.
        if (auto label = header->gameObject().GetComponent<widgets::UILabel>())
          label->SetText(LanguageString::GetLang("JZsoldier100400_" + std::to_string(level + 2)));
        header->gameObject().SetActive(true);
      }
    }
    for (int type = 1; type <= kArmyTypes && m_itemTemplate; ++type) {
      // The id holds the type in the tens and the level in the units: type 3 at level 2 is 32. An
      // id without a table row gets no cell.
      const int id = type * 10 + level;
      const auto row = TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, id);
      if (!row) continue;
      auto copy = GlobalData::CloneItem(m_grid.Get(), m_itemTemplate.Get());
      if (!copy) continue;
      // Recorded before the component is checked, so a copy that lacks a ViewTrainSoldierItem is
      // still destroyed with the rest.
      itemTrList.push_back(copy);
      copy->gameObject().SetActive(true);
      auto item = copy->gameObject().GetComponent<ViewTrainSoldierItem>();
      if (!item) continue;
      item->Init(row, level <= GlobalData::GetMaxUnLockArmyLevel(type));
      // The click handler captures the shared row and not this view, so it needs nothing that
      // OnDisable clears.
      if (auto button = copy->gameObject().GetComponent<widgets::UIButton>())
        button->onClick.Add([row] { ViewTrainSoldierOld::ShowViewTrainSoldier(row, TrainType::Camp, {}); })
            .Release();
      m_soliderItems[id] = item;
    }
  }
  // The total is summed afresh over the whole army list, so a stack whose id has no cell here
  // still counts.
  m_freeTotal = 0;
  for (const auto& stack : GlobalData::LstArmy()) {
    m_freeTotal += stack.freecount();
    if (const auto found = m_soliderItems.find(stack.armyid());
        found != m_soliderItems.end() && found->second)
      found->second->InitNum(stack.freecount());
  }
  army::SetText(m_freeLabel, std::to_string(m_freeTotal));
  if (auto grid = m_grid->gameObject().GetComponent<widgets::UIGrid>()) grid->Reposition();
}

void ViewSoldierCampOld::QueueChange() {
  ViewBuildBase::QueueChange();
  if (!m_progress) return;
  const auto queues = QueueListManage::GetQueueList(PROCESS_TYPE::PROCESS_TYPE_Army_Training);
  if (queues.empty()) {
    army::ShowObject(engine::Ref<engine::GameObject>(&m_progress->gameObject()), false);
    return;
  }
  m_progress->SetProcessQueueItem(queues.front());
}

// The cell takes the stack's new absolute count, while the total moves only by the difference: 500
// with a delta of -30 becomes 470. The total is therefore right only if every change since
// InitSoliderList has come through here; the next enable sums it anew.
void ViewSoldierCampOld::ArmyChange(const response::UserArmy& stack, int64_t deltaCount) {
  if (const auto found = m_soliderItems.find(stack.armyid()); found != m_soliderItems.end() && found->second)
    found->second->InitNum(stack.freecount());
  m_freeTotal += deltaCount;
  army::SetText(m_freeLabel, std::to_string(m_freeTotal));
}

void ViewSoldierCampOld::StatisticsOnClick() {
  ViewMilitaryStatistics::ShowMilitaryStatistics();
}
