/*
 * Opens and hides the building windows by their mutex ids and fills the list of the row-based
 * ones. BuildInfoCloseCallBack of each window shows it again for its SelfObject. For the rows,
 * InitData splits des_data and calls RequestRow once per entry; the derived window loads a row and
 * passes it to AddRow, which matches rows to entries by arrival, not by request.
 */
#include "city/BuildingWindows.h"

#include "city/BuildInfoRows.h"
#include "city/CBuilding.h"
#include "city/CSLGObject.h"
#include "city/ShowBuildWindow.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "ui/TsTools.h"

namespace {
using M = UIMANAGE_MUTEX;
}  // namespace

void ViewBuildInfo::ShowViewBuildInfo(CSLGObject* object) {
  ShowBuildWindow<ViewBuildInfo>(object, M::UIMANAGE_BuildingInfoView);
}
void ViewBuildInfo::BuildInfoCloseCallBack() {
  ShowViewBuildInfo(SelfObject());
}
void ViewBuildInfo::CloseView() {
  HideBuildWindow(M::UIMANAGE_BuildingInfoView);
}

void ViewPrison::ShowViewPrison(CSLGObject* object) {
  ShowBuildWindow<ViewPrison>(object, M::UIMANAGE_ViewPrison);
}
void ViewPrison::BuildInfoCloseCallBack() {
  ShowViewPrison(SelfObject());
}
void ViewPrison::CloseView() {
  HideBuildWindow(M::UIMANAGE_ViewPrison);
}

void ViewBuildRowsBase::GetUI() {
  ViewBuildBase::GetUI();
  baseInfoParent = tr->Find("ResInfo/Tab_BaseInfo");
  if (baseInfoParent) m_baseInfoGrid = baseInfoParent->gameObject().GetComponent<widgets::UIGrid>();
  m_buildDescriptLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Info/ResDesc/Lab_ResDesc");
}

void ViewBuildRowsBase::InitData() {
  ViewBuildBase::InitData();
  m_entries.clear();
  m_arrived = 0;
  if (!m_selfCBuilding || !m_buildDesData || m_buildDesData->des_data.empty()) return;
  for (auto entry : SplitListText(m_buildDesData->des_data, ',')) m_entries.emplace_back(entry);
  // The list is complete before the first request, so a row that arrives at once already finds its
  // entry.
  for (size_t i = 0; i < m_entries.size(); ++i) RequestRow();
}

template <class Row>
void ViewBuildRowsBase::AddRow(const engine::Ref<Row>& row) {
  // A missing row takes no number: if the first of two fails, the second gets k = 0 and shows
  // entry 0.
  if (!row) return;
  GlobalData::AddChild(baseInfoParent.Get(), &row->transform(), false, -1);
  const int k = m_arrived++;
  std::string icon, desId;
  if (static_cast<size_t>(k) < m_entries.size()) {
    const auto parts = SplitListText(m_entries[static_cast<size_t>(k)], '|');
    icon = std::string(parts[0]);
    // An entry without "|" gives an icon and an empty text key.
    if (parts.size() > 1) desId = std::string(parts[1]);
  }
  row->Init(icon, desId, m_buildData, k);
  row->RefreshUI();
  baseInfoTrList.emplace_back(&row->transform());
  if (m_baseInfoGrid) m_baseInfoGrid->Reposition();
}

void ViewBuildRowsBase::RefreshUI() {
  ViewBuildBase::RefreshUI();
  if (m_buildDescriptLabel && m_buildDesData)
    m_buildDescriptLabel->SetText(LanguageString::GetLang(m_buildDesData->des_fuction));
}

void ViewBuildRowsBase::OnDisable() {
  ViewBuildBase::OnDisable();
  GlobalData::DestroyItemList(baseInfoTrList);
}

void ViewCellarBuild::ShowViewCellarBuild(CSLGObject* object) {
  ShowBuildWindow<ViewCellarBuild>(object, M::UIMANAGE_MUTEX_BuildingCellarView);
}
void ViewCellarBuild::BuildInfoCloseCallBack() {
  ShowViewCellarBuild(SelfObject());
}
void ViewCellarBuild::CloseView() {
  HideBuildWindow(M::UIMANAGE_MUTEX_BuildingCellarView);
}
void ViewCellarBuild::Awake() {
  // Set before GetUI, which searches for the window's parts below tr.
  tr = engine::Ref<engine::Transform>(&transform());
  GetUI();
}
// AddRow's body is in this source file, so the version for BuildInfoResItem is instantiated here
// for callers in others.
template void ViewBuildRowsBase::AddRow(const engine::Ref<BuildInfoResItem>& row);

void ViewCellarBuild::RequestRow() {
  GlobalData::NEWUI<BuildInfoCellarItem>(
      [self = engine::Ref<ViewCellarBuild>(this)](const engine::Ref<BuildInfoCellarItem>& row) {
        // The row loads in the background and may arrive after the window is gone.
        if (self) self->AddRow(row);
      },
      true);
}
