/*
 * Lets the player pick a building kind for one city position. The position node lives in the
 * client state rather than in the window, so it outlasts hiding: ShowUpgradeView stores it,
 * OnEnable builds the rows from it, and OpenBuildingWindow reads it again once a kind is chosen.
 * When the building window closes, CloseUpgradeCallBack feeds the same node back into
 * ShowUpgradeView.
 */
#include "city/CreateBuildingView.h"

#include "city/CBuilding.h"
#include "city/CBuildingManage.h"
#include "city/CObjectType.h"
#include "city/CSLGObject.h"
#include "city/CityAreaManager.h"
#include "city/UpdateBuilding.h"
#include "city/UpgradeBuildingItem.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "data/TableTool.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

struct CreateBuildingState {
  engine::Ref<CSLGObject> node;  // absent once the node is destroyed
};

constexpr UIMANAGE_MUTEX kWindow = UIMANAGE_MUTEX::UIMANAGE_MUTEX_BuildingUpgradeView;

// Null stands for a missing node, a node without a building or an unknown position; callers treat
// these alike and do nothing.
std::shared_ptr<CityDefaultData> PositionRow(const CSLGObject* node) {
  if (!node || !node->Building()) return nullptr;
  return TableTool<CityDefaultData>::GetTableDataRow(TableType::CityDefault, node->Building()->m_positionID);
}

}  // namespace

engine::Ref<CSLGObject>& CreateBuildingView::m_cSLGObject() {
  return ClientState<CreateBuildingState>().node;
}

void CreateBuildingView::ShowUpgradeView(CSLGObject* cSLGObject) {
  // Stored before the checks, because OnEnable takes the node from here. A refused call therefore
  // still replaces the remembered position.
  m_cSLGObject() = engine::Ref<CSLGObject>(cSLGObject);
  const auto row = PositionRow(cSLGObject);
  if (!row) return;
  auto ui = UIManager::Instance();
  if (CityAreaManager::GetCityAreaState(row->belong_area) == EmCityAreaState::Lock) {
    if (ui) ui->AddHudText("[ff0000]需要解锁战役才能建造[-]");
    return;
  }
  if (auto registry = UINodeManager::Instance())
    registry->ShowUINodes<CreateBuildingView>(kWindow, ui ? ui->CenterAnchor() : nullptr, 0.5f);
}

void CreateBuildingView::CloseUpgradeView() {
  if (auto registry = UINodeManager::Instance()) registry->HideUINode(kWindow, 5.0f);
}

bool CreateBuildingView::OpenBuildingWindow(int p_buildId) {
  CSLGObject* node = m_cSLGObject().Get();
  if (!node || !node->Building()) {
    engine::Debug::LogError("CreateBuildingView: no position to build on");
    return false;
  }
  BuildTempData data;
  // Position and kind travel together in the record; the type is derived from the building id, so
  // the caller passes nothing else.
  data.m_posID = node->Building()->m_positionID;
  data.m_buildID = p_buildId;
  data.m_cObjectType = static_cast<CObjectType>(BuildingId::TypeOf(p_buildId));
  data.isEmptyBuild = true;
  UpdateBuilding::ShowUpdateBuilding(data, nullptr, &CreateBuildingView::CloseUpgradeCallBack, true);
  return true;
}

void CreateBuildingView::CreateBuilding(int p_buildId) {
  CloseUpgradeView();
  OpenBuildingWindow(p_buildId);
}

void CreateBuildingView::OpenUpgradeBuilding(int p_buildId) {
  OpenBuildingWindow(p_buildId);
  CloseUpgradeView();
}

void CreateBuildingView::CloseUpgradeCallBack() {
  // If the node has been destroyed meanwhile, Get yields null, no position row is found and the
  // list stays closed.
  ShowUpgradeView(m_cSLGObject().Get());
}

void CreateBuildingView::Awake() {
  m_titleLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "TitleBG/Label");
  m_uiGridList = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "MailScroll/Grid");
  m_uiScrollBar = TsTools::FindChildCom<widgets::UIProgressBar>(&transform(), "ScrollBar");
}

// Rows are made anew at each show, so the list reflects the building counts of that moment. An
// early return leaves it without rows.
void CreateBuildingView::OnEnable() {
  CSLGObject* node = m_cSLGObject().Get();
  if (!node || !node->Building()) return;
  m_cityDefaultData = PositionRow(node);
  if (!m_cityDefaultData) return;
  if (m_titleLabel) m_titleLabel->SetText(LanguageString::GetLang(m_cityDefaultData->name));
  // An empty list turns into the single id -1, which yields a row only if the table holds one
  // under that id.
  const std::string list = m_cityDefaultData->building_list.empty() ? "-1" : m_cityDefaultData->building_list;
  for (auto piece : SplitListText(list, '|')) {
    const int id = ListPieceInt(piece, "building_list");
    const auto row = TableTool<BuildingData>::GetTableDataRow(TableType::BuildingData, id);
    if (!row) continue;
    // A kind at its limit is left out: with num 1 and one already built, 1 >= 1 skips it.
    if (CBuildingManage::GetBuildCountByType(static_cast<CObjectType>(BuildingId::TypeOf(id))) >= row->num)
      continue;
    auto item = GlobalData::NEWUI<UpgradeBuildingItem>(m_uiGridList ? &m_uiGridList->transform() : nullptr);
    if (!item) continue;
    // The item gets its parent and its data before RefreshUI draws it.
    item->m_parentView = engine::Ref<CreateBuildingView>(this);
    item->SetName(std::to_string(id));
    item->Init(id, node->Building()->m_userBuilding);
    item->RefreshUI();
    // Remembered so that OnDisable can destroy exactly the rows made here.
    upgradeBuildingList.emplace_back(&item->transform());
  }
  // Laid out once, after the last row has been added.
  if (m_uiGridList) m_uiGridList->Reposition();
}

void CreateBuildingView::OnDisable() {
  // Without this, the next OnEnable would add its rows beside the old ones.
  GlobalData::DestroyItemList(upgradeBuildingList);
}
