/*
 * Lists the warnings of the warning HUD in the watchtower's window, one ViewWatchMarchItem per
 * row. The ShowWatchTower functions pick the building, store its record and open the window.
 * OnEnable then copies the HUD's warnings into marchDataList, fills the scroll list and subscribes
 * to changes; OnChangeWaringMarch keeps that copy and the rows in step until OnDisable
 * unsubscribes. Rows find their record by index, so a change to the list has to be followed by a
 * refill.
 */
#include "march/ViewWatchTower.h"

#include <string>

#include "city/BuildTempData.h"
#include "city/CBuilding.h"
#include "city/CBuildingManage.h"
#include "city/CObjectType.h"
#include "city/CSLGObject.h"
#include "city/ViewCityDefenceStatistics.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "march/ViewWaringMarch.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/LoopScrollView.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "player/RoleInfo.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "world/WorldMap.h"

namespace {

constexpr float kCloseKeep = 5.0f;

struct OpenedTower {
  response::UserBuilding building;
};

}  // namespace

// Held in client state and not in the window, so the static functions can set it before a window
// exists.
response::UserBuilding& ViewWatchTower::building() {
  return ClientState<OpenedTower>().building;
}

void ViewWatchTower::ShowWatchTower(CSLGObject* obj) {
  if (!obj) return;
  m_cBuilding() = obj->Building();
  // A tapped object without a building still opens the window, and the stored record stays that of
  // the tower opened before.
  if (m_cBuilding()) building() = m_cBuilding()->m_userBuilding;
  ShowWatchTowerView();
}

void ViewWatchTower::ShowWatchTower() {
  m_cBuilding() = CBuildingManage::GetUserCBuildingByType(CObjectType_ObservationTower);
  if (m_cBuilding()) building() = m_cBuilding()->m_userBuilding;
  ShowWatchTowerView();
}

void ViewWatchTower::ShowWatchTowerView() {
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  // Without a UIManager the window is still requested, with a null anchor.
  registry->ShowUINodes<ViewWatchTower>(UIMANAGE_MUTEX::ViewWatchTower, ui ? ui->CenterAnchor() : nullptr,
                                        0.0f);
}

void ViewWatchTower::CloseViewWatchTower() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::ViewWatchTower, kCloseKeep);
}

void ViewWatchTower::LocateMarch(const world::WatchtowerInfo& march) {
  // With neither a target nor role data, the point stays at (0, 0). Without a world map nothing
  // moves, but the window closes all the same.
  int x = 0;
  int y = 0;
  if (march.has_target()) {
    x = march.target().x();
    y = march.target().y();
  } else if (const auto& role = GlobalData::RoleData()) {
    x = role->X;
    y = role->Y;
  }
  if (auto map = WorldMap::Instance()) map->MoveScreenToPointXY(x, y, false);
  CloseViewWatchTower();
}

int ViewWatchTower::WatchTowerLevel() const {
  // The building object is asked first because the stored record is a copy taken when the tower
  // was opened.
  if (m_selfCBuilding) return m_selfCBuilding->m_userBuilding.level();
  return building().level();
}

int ViewWatchTower::BuildingId() const {
  // An id of 0 counts as unset at both stages, so a building with id 0 and a stored item id of 0
  // end at 100300.
  if (m_selfCBuilding && m_selfCBuilding->m_buildID != 0) return m_selfCBuilding->m_buildID;
  if (building().itemid() != 0) return building().itemid();
  return kDefaultBuildingId;
}

void ViewWatchTower::GetUI() {
  ViewBuildBase::GetUI();
  m_statisBtn = TsTools::FindChildCom<widgets::UIButton>(tr.Get(), "Right/StatisBtn");
  _labFunction = TsTools::FindChildCom<widgets::UILabel>(tr.Get(), "Right/Lab_Function");
  m_grid = TsTools::FindChildCom<widgets::UIGrid>(tr.Get(), "Middle/ScrollView/Grid");
  // The same object carries both the grid and the loop scroll view, hence the repeated path.
  m_loopScrollView = TsTools::FindChildCom<widgets::LoopScrollView>(tr.Get(), "Middle/ScrollView/Grid");
  if (m_statisBtn) m_statisBtn->onClick.Add(this, &ViewWatchTower::StatisOnClick);
}

void ViewWatchTower::RefreshUI() {
  ViewBuildBase::RefreshUI();
  if (m_buildDesData && _labFunction)
    _labFunction->SetText(LanguageString::GetLang(m_buildDesData->des_fuction));
}

void ViewWatchTower::OnEnable() {
  ViewBuildBase::OnEnable();
  // The copy is taken anew at each enable, which picks up what the HUD changed while the window
  // was disabled and unsubscribed.
  GetData();
  FillList();
  ViewWaringMarch::onChangeWaringMarch().Add(this, &ViewWatchTower::OnChangeWaringMarch);
}

void ViewWatchTower::OnDisable() {
  ViewWaringMarch::onChangeWaringMarch().Remove(this, &ViewWatchTower::OnChangeWaringMarch);
  ViewBuildBase::OnDisable();
}

int ViewWatchTower::GetData() {
  // Without a HUD the list isn't cleared, so the records copied earlier remain.
  if (ViewWaringMarch::Instance()) {
    marchDataList.clear();
    for (const auto& [id, info] : ViewWaringMarch::DicWarningMarch()) marchDataList.push_back(info);
  }
  return static_cast<int>(marchDataList.size());
}

void ViewWatchTower::FillList() {
  if (m_loopScrollView) {
    m_loopScrollView->Init(false);  // rows are not tapped; their buttons are
    m_loopScrollView->UpdateListItem(static_cast<int>(marchDataList.size()));
    // The callback holds a bare this, so it must not outlive the window; the scroll view was found
    // under the window's own transform. It is set before Refresh.
    m_loopScrollView->SetDelegate([this](engine::GameObject& row, int index) { OnRefreshItem(row, index); },
                                  nullptr);
    m_loopScrollView->Refresh();
  }
  if (m_grid) {
    m_grid->Reposition();
    m_grid->repositionNow = true;
  }
}

void ViewWatchTower::OnRefreshItem(engine::GameObject& row, int index) {
  // The reference stores the component on the first visit, so a row object that comes back for
  // another index skips the lookup. An index outside the list leaves the row as it is.
  auto& item = ItemBaseDic[row.GetInstanceID()];
  if (!item) item = row.GetComponent<ViewWatchMarchItem>();
  if (item && index >= 0 && index < static_cast<int>(marchDataList.size()))
    item->Init(marchDataList[static_cast<std::size_t>(index)], WatchTowerLevel());
}

void ViewWatchTower::OnChangeWaringMarch(int change, const world::WatchtowerInfo& info) {
  const int64_t id = info.marchid();
  if (change == ViewWaringMarch::kRemoved) {
    for (std::size_t i = 0; i < marchDataList.size(); ++i) {
      if (marchDataList[i].marchid() != id) continue;
      engine::Debug::LogError("找到 要移除的队列" + std::to_string(i));
      marchDataList.erase(marchDataList.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  } else if (change == ViewWaringMarch::kAdded) {
    marchDataList.push_back(info);
  } else if (change == ViewWaringMarch::kReplaced) {
    // A replacement for an id that isn't in the list changes nothing and isn't added.
    for (auto& kept : marchDataList)
      if (kept.marchid() == id) kept = info;
  }
  // Rows are matched by the record they last showed, not by index. A replaced march restarts its
  // row's countdown through Init, and a removed one hides its row; an added one is left to
  // FillList.
  for (auto& [rowId, item] : ItemBaseDic) {
    if (!item || item->marchInfo.marchid() != id) continue;
    if (change == ViewWaringMarch::kReplaced)
      item->Init(info, WatchTowerLevel());
    else if (change == ViewWaringMarch::kRemoved)
      item->gameObject().SetActive(false);
  }
  // A removal shifts the later indices: of records 0, 1 and 2, dropping 1 moves the last from 2 to
  // 1, so the rows have to be bound again.
  FillList();
}

void ViewWatchTower::StatisOnClick() {
  BuildTempData data;
  data.m_buildID = BuildingId();
  ViewCityDefenceStatistics::ShowCityWallStatistics(data);
}
