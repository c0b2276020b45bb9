/*
 * Shows the wall's condition in a popup and redraws it for as long as it is enabled, whenever the
 * wall record or the queue list reports a change. Opening stores the close callback first and then
 * asks the node registry for the window; closing runs that callback after the popup's own close.
 * The redraw asks both stores afresh each time, and a running repair takes precedence over a fire
 * for the text.
 */
#include "city/ViewCityWallRepair.h"

#include "city/CUserWallManage.h"
#include "core/ClientContext.h"
#include "data/LanguageString.h"
#include "player/QueueListManage.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {
struct WallRepairState {
  // Held in the client context and not in the window, so it can be set before the window object
  // exists.
  ViewCityWallRepair::CallBack closeCallBack;
};
}  // namespace

ViewCityWallRepair::CallBack& ViewCityWallRepair::CloseCallBack() {
  return ClientState<WallRepairState>().closeCallBack;
}

void ViewCityWallRepair::ShowViewCityWallRepair(CallBack callBack) {
  CloseCallBack() = std::move(callBack);
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  registry->ShowUINodes<ViewCityWallRepair>(UIMANAGE_MUTEX::UIMANAGE_ViewCityWallRepair,
                                            ui ? ui->CenterAnchor() : nullptr, 5.0f);
}

void ViewCityWallRepair::CloseView() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewCityWallRepair, 5.0f);
}

void ViewCityWallRepair::Close() {
  PopupPanel::Close();
  // Copied before the call, so a callback that opens the window again can replace the stored one
  // while this one is still running.
  const CallBack callBack = CloseCallBack();
  if (callBack) callBack();
}

void ViewCityWallRepair::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_desLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Middle/Lab_Des");
  m_progressCityWallBurn =
      TsTools::FindChildCom<ProgressCityWallBurn>(&transform(), "Middle/ProgressCityWallBurn");
  m_progressCityWallRepair =
      TsTools::FindChildCom<ProgressBase>(&transform(), "Middle/ProgressCityWallRepair");
}

void ViewCityWallRepair::OnEnable() {
  // Drawn once directly, because changes made while the window was disabled did not reach it.
  RefreshUI();
  CUserWallManage::UserWallCallBack().Add(this, &ViewCityWallRepair::RefreshUI);
  QueueListManage::QueueChangeCallBack().Add(this, &ViewCityWallRepair::RefreshUI);
}

void ViewCityWallRepair::OnDisable() {
  CUserWallManage::UserWallCallBack().Remove(this, &ViewCityWallRepair::RefreshUI);
  QueueListManage::QueueChangeCallBack().Remove(this, &ViewCityWallRepair::RefreshUI);
}

void ViewCityWallRepair::RefreshUI() {
  double left = 0.0;
  const bool burning = CUserWallManage::IsFire(left);
  state = burning ? 1 : 0;
  if (m_progressCityWallBurn) m_progressCityWallBurn->gameObject().SetActive(burning);
  const auto repairs = QueueListManage::GetQueueList(PROCESS_TYPE::PROCESS_TYPE_Wall_Repair);
  if (!repairs.empty() && m_progressCityWallRepair) {
    // Overrides state 1: with a fire and a repair together the burning bar stays on, but the text
    // is stateDes[2], "wall_010".
    state = 2;
    m_progressCityWallRepair->SetProcessQueueItem(repairs.front());
    // RefreshUI runs on every change, so the handler is removed before it is added to keep a
    // single registration.
    m_progressCityWallRepair->hideCallBack.Remove(this, &ViewCityWallRepair::HideProgress);
    m_progressCityWallRepair->hideCallBack.Add(this, &ViewCityWallRepair::HideProgress);
  } else {
    // Without the bar widget the text still reports the running repair.
    if (!repairs.empty()) state = 2;
    HideProgress();
  }
  if (m_desLabel) m_desLabel->SetText(LanguageString::GetLang(stateDes[static_cast<std::size_t>(state)]));
}

void ViewCityWallRepair::HideProgress() {
  if (m_progressCityWallRepair && m_progressCityWallRepair->gameObject().activeSelf())
    m_progressCityWallRepair->gameObject().SetActive(false);
}
