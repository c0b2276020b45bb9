/*
 * Turns the shared current building into a window's own state and keeps its buttons and queue bar
 * up to date while it is visible. Awake finds the widgets once; each show then copies the building
 * pointer, loads its table rows, draws the header and lets QueueChange decide on the buttons and
 * the bar. The queue and building callbacks are subscribed on show and removed on hide, so a
 * hidden window does not react to them. Taps hand an id and object type to another window,
 * together with callbacks that lead back here through the subclass.
 */
#include "city/ViewBuildBase.h"

#include "city/BuildLevelInfoBase.h"
#include "city/BuildTempData.h"
#include "city/BuildingDataExtend.h"
#include "city/BuildingDismantle.h"
#include "city/CBuilding.h"
#include "city/CBuildingManage.h"
#include "city/CSLGObject.h"
#include "city/UpdateBuilding.h"
#include "core/ClientContext.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "player/QueueListManage.h"
#include "ui/ProgressBars.h"
#include "ui/TsTools.h"
#include "ui/UINodeManager.h"

namespace {
// Holds a plain pointer without owning the building. The accessor below returns it by reference,
// so callers set the current building by assigning to the call's result.
struct CurrentBuilding {
  CBuilding* building = nullptr;
};
}  // namespace

CBuilding*& ViewBuildBase::m_cBuilding() {
  return ClientState<CurrentBuilding>().building;
}

CSLGObject* ViewBuildBase::SelfObject() const {
  return m_selfCBuilding ? m_selfCBuilding->GetCSLGObject() : nullptr;
}

void ViewBuildBase::Awake() {
  // The root must be set before GetUI, which searches below it. GetUI is virtual, so a subclass
  // can look up further widgets in the same step.
  tr = engine::Ref<engine::Transform>(&transform());
  GetUI();
  if (m_progressCommon) m_progressCommon->hideCallBack.Add(this, &ViewBuildBase::QueueHide);
}

void ViewBuildBase::GetUI() {
  m_typeLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Top/Lab_Type");
  m_buildIcon = TsTools::FindChildCom<widgets::UISprite>(tr, "Info/IconBuild");
  m_levelSlider = TsTools::FindChildCom<widgets::UIProgressBar>(tr, "Info/LevelSolider");
  m_levelPercent = TsTools::FindChildCom<widgets::UILabel>(tr, "Info/LevelSolider/Lab_OwnCount");
  m_buildInfoBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "Info/BuildInfoBtn");
  m_upBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "Info/UpBtn");
  m_maxLevelBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "Info/MaxLevelBtn");
  m_removeBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "Info/RemoveBtn");
  m_progressCommon = TsTools::FindChildCom<ProgressCommonItem>(tr, "Info/ProgressCommon");
  // The three handlers are bound together or not at all: if one of these buttons is missing, the
  // other two get no handler either.
  if (m_buildInfoBtn && m_upBtn && m_removeBtn) {
    m_buildInfoBtn->onClick.Add(this, &ViewBuildBase::BuildInfoOnClick);
    m_upBtn->onClick.Add(this, &ViewBuildBase::UpBuildOnClick);
    m_removeBtn->onClick.Add(this, &ViewBuildBase::RemoveOnClick);
  }
}

void ViewBuildBase::OnEnable() {
  InitData();
  RefreshUI();
  // Runs after InitData because it reads the building and its level row. Calling it directly sets
  // the bar and the remove button at once, without waiting for the first queue event.
  QueueChange();
  QueueListManage::QueueChangeCallBack().Add(this, &ViewBuildBase::QueueChange);
  CBuildingManage::BuildChangeCallBack().Add(this, &ViewBuildBase::BuildChange);
}

void ViewBuildBase::OnDisable() {
  QueueListManage::QueueChangeCallBack().Remove(this, &ViewBuildBase::QueueChange);
  CBuildingManage::BuildChangeCallBack().Remove(this, &ViewBuildBase::BuildChange);
}

void ViewBuildBase::InitData() {
  // The pointer is copied so that this window keeps its own building when another window changes
  // the shared one. With no current building, the one from the previous show is kept.
  if (m_cBuilding()) m_selfCBuilding = m_cBuilding();
  if (!m_selfCBuilding) return;
  const int id = m_selfCBuilding->m_buildID;
  m_buildData = TableTool<BuildingData>::GetTableDataRow(TableType::BuildingData, id);
  m_buildDesData =
      TableTool<BuildingDesData>::GetTableDataRow(TableType::BuildingDesData, BuildingId::DesIdOf(id));
}

void ViewBuildBase::RefreshUI() {
  if (!m_buildData || !m_buildDesData) return;
  if (m_typeLabel) m_typeLabel->SetText(LanguageString::GetLang(m_buildDesData->name));
  if (m_buildIcon) m_buildIcon->SetSpriteName(m_buildDesData->icon);
  const int level = BuildingId::LevelOf(m_buildData->id);
  constexpr int top = BuildingDataExtend::MaxLevel;
  // The casts matter: an integer division would give 0 for every level below the top, leaving the
  // bar empty until the last upgrade.
  if (m_levelSlider) m_levelSlider->SetValue(static_cast<float>(level) / static_cast<float>(top));
  if (m_levelPercent) m_levelPercent->SetText(StringUtils::Format("{0}/{1}", level, top));
  // UpBuildOnClick reads this flag later, so it is only as fresh as the last RefreshUI.
  isMaxLevel = level >= top;
  SetShown(m_upBtn, BuildingStateNow() == 0 && !isMaxLevel);
  SetShown(m_maxLevelBtn, isMaxLevel);
}

int ViewBuildBase::BuildingStateNow() const {
  return m_selfCBuilding ? m_selfCBuilding->GetBuildingState() : 0;
}

void ViewBuildBase::SetShown(const engine::Ref<widgets::UIButton>& button, bool value) {
  if (button && button->gameObject().activeSelf() != value) button->gameObject().SetActive(value);
}

void ViewBuildBase::QueueChange() {
  if (!m_selfCBuilding) return;
  const int state = BuildingStateNow();
  // Without a level row the level is taken from the building's own id, so the upgrade button can
  // still be decided; the remove button needs the row's destroy_time and stays hidden.
  const int level =
      m_buildData ? BuildingId::LevelOf(m_buildData->id) : BuildingId::LevelOf(m_selfCBuilding->m_buildID);
  SetShown(m_upBtn, state == 0 && level < BuildingDataExtend::MaxLevel);
  SetShown(m_removeBtn, state == 0 && m_buildData && m_buildData->destroy_time > 0);
  if (!m_progressCommon) return;
  // A state other than 0 shows the bar first; the search below then fills it or hides it again.
  if (m_progressCommon->gameObject().activeSelf() != (state != 0))
    m_progressCommon->gameObject().SetActive(state != 0);
  if (state == 0) return;
  // The first entry that has a queue record settles the result and ends the search. With 12
  // seconds left it is handed to the bar; with 0 left the bar is hidden.
  for (const auto& item : QueueListManage::GetQueueList(PROCESS_TYPE::PROCESS_TYPE_UpgradeBuilding)) {
    if (!item || !item->UserQueue()) continue;
    if (item->m_leftTime() > 0.0f)
      m_progressCommon->SetProcessQueueItem(item);
    else
      QueueHide();
    return;
  }
  // Reached when the state is not 0 but no entry has a queue record, so the bar switched on above
  // would have nothing to show.
  QueueHide();
}

void ViewBuildBase::HideBuildWindow(UIMANAGE_MUTEX id) {
  if (auto registry = UINodeManager::Instance()) registry->HideUINode(id, 5.0f);
}

void ViewBuildBase::QueueHide() {
  if (m_progressCommon && m_progressCommon->gameObject().activeSelf())
    m_progressCommon->gameObject().SetActive(false);
}

void ViewBuildBase::BuildChange(int /*position*/) {
  Close();
}

void ViewBuildBase::BuildInfoOnClick() {
  if (!m_selfCBuilding) return;
  BuildTempData data;
  data.m_buildID = m_selfCBuilding->m_buildID;
  if (auto* node = SelfObject()) data.m_cObjectType = node->ObjectType();
  // The callback holds a reference to the window and tests it when run, since the window closes
  // just below and may be gone by the time the information panel closes.
  BuildLevelInfoBase::OpenBuildInfoPanel(data, [self = engine::Ref<ViewBuildBase>(this)] {
    if (self) self->BuildInfoCloseCallBack();
  });
  Close();
}

void ViewBuildBase::UpBuildOnClick() {
  if (isMaxLevel || !m_selfCBuilding) return;
  BuildTempData data;
  data.m_posID = m_selfCBuilding->m_positionID;
  // Ids of successive levels are consecutive, so adding 1 names the level to be built, while
  // BuildInfoOnClick passes the current id.
  data.m_buildID = m_selfCBuilding->m_buildID + 1;
  if (auto* node = SelfObject()) data.m_cObjectType = node->ObjectType();
  if (BuildingId::LevelIndexOf(data.m_buildID) >= BuildingDataExtend::MaxLevel) return;
  const engine::Ref<ViewBuildBase> self(this);
  // This window is not closed here, unlike in the other two handlers. The first callback hides it
  // through CloseView, the second shows it again through BuildInfoCloseCallBack.
  UpdateBuilding::ShowUpdateBuilding(
      data,
      [self] {
        if (self) self->CloseView();
      },
      [self] {
        if (self) self->BuildInfoCloseCallBack();
      },
      false);
}

void ViewBuildBase::RemoveOnClick() {
  if (!m_selfCBuilding) return;
  BuildingDismantle::ShowBuildDismantle(SelfObject());
  Close();
}
