/*
 * Runs the college window: one tile per research category, cloned from a template in the grid, and
 * a progress bar for the queue items of running research. The tiles last as long as the window
 * object, while the bars are destroyed on disable or as soon as one of them reports that it has
 * hidden. Opening from a city object stores its building before the window is shown.
 */
#include "city/ViewCollege.h"

#include <algorithm>

#include "city/CSLGObject.h"
#include "city/ViewScienceItem.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "data/ResearchTables.h"
#include "data/TableTool.h"
#include "platform/widgets/UIGrid.h"
#include "player/QueueItem.h"
#include "player/QueueListManage.h"
#include "ui/ProgressBase.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {
struct CollegeState {
  engine::Ref<ViewCollege> instance;
};
constexpr float kRemoveTime = 5.0f;
}  // namespace

engine::Ref<ViewCollege>& ViewCollege::Instance() {
  return ClientState<CollegeState>().instance;
}

void ViewCollege::ShowViewCollege(CSLGObject* p_cSLGOjbect) {
  if (!p_cSLGOjbect) return;
  // Stored before the show, because the overload without a parameter keeps whatever building is
  // current.
  m_cBuilding() = p_cSLGOjbect->Building();
  ShowViewCollege();
}

void ViewCollege::ShowViewCollege() {
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  registry->ShowUINodes<ViewCollege>(UIMANAGE_MUTEX::UIMANAGE_ViewCollege, ui ? ui->CenterAnchor() : nullptr,
                                     kRemoveTime);
}

void ViewCollege::CloseCollege() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewCollege, kRemoveTime);
}

void ViewCollege::BuildInfoCloseCallBack() {
  // A null object ends at the null check of ShowViewCollege, and nothing opens.
  ShowViewCollege(SelfObject());
}

void ViewCollege::Awake() {
  Instance() = engine::Ref<ViewCollege>(this);
  ViewBuildBase::Awake();
  m_progressParent = tr->Find("Top/ProgressParent");
}

void ViewCollege::GetUI() {
  ViewBuildBase::GetUI();
  m_gridTr = tr->Find("Middle/ScrollView/Grid");
  m_grid = TsTools::FindChildCom<widgets::UIGrid>(tr, "Middle/ScrollView/Grid");
  if (!m_gridTr || m_gridTr->childCount() == 0) return;
  const auto tileTemplate = m_gridTr->GetChild(0);
  auto categories = TableTool<ScienceTypeClientData>::GetTableData(TableType::ScienceTypeClient);
  // Stable, so categories with the same order value keep their table order.
  std::stable_sort(categories.begin(), categories.end(),
                   [](const auto& a, const auto& b) { return a->order < b->order; });
  for (const auto& category : categories) {
    auto copy = GlobalData::CloneItem(m_gridTr.Get(), tileTemplate.Get());
    if (!copy) continue;
    // Recorded before the component check, so OnDestroy also destroys a clone that has no
    // ViewScienceItem.
    itemList.push_back(copy);
    if (auto tile = copy->gameObject().GetComponent<ViewScienceItem>()) {
      // Filled before activation, so that what the tile does on enabling finds its category.
      tile->Init(category);
      copy->gameObject().SetActive(true);
    }
  }
  if (m_grid) m_grid->Reposition();
}

void ViewCollege::RefreshUI() {
  ViewBuildBase::RefreshUI();
  for (const auto& item : QueueListManage::GetQueueList(PROCESS_TYPE::PROCESS_TYPE_Science)) {
    if (!item) continue;
    item->CreateProcess(PROCESS_TYPE_UI::PROCESS_Type_Common, [this](const engine::Ref<ProgressBase>& bar) {
      if (!bar) return;
      GlobalData::AddChild(m_progressParent.Get(), &bar->transform(), true);
      progressTrList.push_back(engine::Ref<engine::Transform>(&bar->transform()));
      bar->hideCallBack.Add(this, &ViewCollege::HideProgress);
    });
  }
}

void ViewCollege::HideProgress() {
  // One bar hiding clears all the research bars, not just its own.
  GlobalData::DestroyItemList(progressTrList);
}

void ViewCollege::OnDisable() {
  ViewBuildBase::OnDisable();
  GlobalData::DestroyItemList(progressTrList);
}

void ViewCollege::OnDestroy() {
  GlobalData::DestroyItemList(itemList);
  // Reset only while it still points here, so a newer window that has already registered itself is
  // kept.
  if (Instance().Get() == this) Instance() = {};
}
