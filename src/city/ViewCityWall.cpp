/*
 * Opens the wall's window, either for a given object or for the building kept from before, and
 * hands that building's id to the defence statistics. The rest is overrides that find the extra
 * button, show the window again after the building information and close it.
 */
#include "city/ViewCityWall.h"

#include "city/BuildTempData.h"
#include "city/CBuilding.h"
#include "city/CSLGObject.h"
#include "city/ShowBuildWindow.h"
#include "city/ViewCityDefenceStatistics.h"
#include "platform/widgets/UIButton.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {
constexpr float kKeep = 5.0f;
}  // namespace

void ViewCityWall::ShowViewCityWall(CSLGObject* object) {
  ShowBuildWindow<ViewCityWall>(object, UIMANAGE_MUTEX::UIMANAGE_ViewCityWall);
}

void ViewCityWall::ShowViewCityWall() {
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  registry->ShowUINodes<ViewCityWall>(UIMANAGE_MUTEX::UIMANAGE_ViewCityWall,
                                      ui ? ui->CenterAnchor() : nullptr, kKeep);
}

void ViewCityWall::CloseCityWall() {
  HideBuildWindow(UIMANAGE_MUTEX::UIMANAGE_ViewCityWall);
}

void ViewCityWall::OnEnable() {
  ViewBuildBase::OnEnable();
  RefreshUI();
}

void ViewCityWall::GetUI() {
  ViewBuildBase::GetUI();
  // The base's GetUI comes first, as this search starts from tr, a member it shares with the base.
  m_statisBtn = TsTools::FindChildCom<widgets::UIButton>(tr.Get(), "Info/StatisBtn");
  if (m_statisBtn) m_statisBtn->onClick.Add(this, &ViewCityWall::StatisOnClick);
}

void ViewCityWall::StatisOnClick() {
  BuildTempData data;
  // Without a building the id keeps its default, and the statistics are still asked for.
  if (m_selfCBuilding) data.m_buildID = m_selfCBuilding->m_buildID;
  ViewCityDefenceStatistics::ShowCityWallStatistics(data);
}

void ViewCityWall::BuildInfoCloseCallBack() {
  ShowViewCityWall(SelfObject());
}

void ViewCityWall::CloseView() {
  CloseCityWall();
}
