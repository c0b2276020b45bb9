#include "alliance/QyrAlianceController.h"

#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "player/RoleInfo.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {
struct AllianceViewState {
  engine::Delegate<void()> refreshMainView;
  engine::Delegate<void()> refreshApplyView;
  bool loadingFinish = false;
};
}  // namespace

engine::Delegate<void()>& QyrAlianceController::OnRefreshMainViewCallBack() {
  return ClientState<AllianceViewState>().refreshMainView;
}

engine::Delegate<void()>& QyrAlianceController::OnRefreshApplyViewCallBack() {
  return ClientState<AllianceViewState>().refreshApplyView;
}

bool& QyrAlianceController::IsLoadingFinish() {
  return ClientState<AllianceViewState>().loadingFinish;
}

QyrAlianceController& QyrAlianceController::Player() {
  return GlobalData::RoleData()->QyrAlianceControler;
}

void QyrAlianceController::UpdataHelpDictionary(const alliance::AllianceHelp* request) {
  if (request == nullptr) return;
  const int64_t key = request->uid() * 100 + request->helptype();
  if (request->helpmax() == request->helpcount() && request->helpmax() == 0) {
    m_Help_data.erase(key);
  } else {
    m_Help_data[key] = *request;
  }
  OnHelpHappendCallBack.Invoke();
}

const std::array<UIMANAGE_MUTEX, 14> QyrAlianceController::AlianceView = {
    UIMANAGE_MUTEX::UIMANAGE_DAIHAO_NAME,
    UIMANAGE_MUTEX::UIMANAGE_QyrAlianceIconMgr,
    UIMANAGE_MUTEX::UIMANAGE_QyrAlianceLangueMgr,
    UIMANAGE_MUTEX::UIMANAGE_QyrAllianceMemberControl,
    UIMANAGE_MUTEX::UIMANAGE_QyrAlianceMember,
    UIMANAGE_MUTEX::UIMANAGE_QyrAlianceApply,
    UIMANAGE_MUTEX::UIMANAGE_QyrAlianceFunction,
    UIMANAGE_MUTEX::UIMANAGE_AlianceJoiinCreatView,
    UIMANAGE_MUTEX::UIMANAGE_QyrGift,
    UIMANAGE_MUTEX::UIMANAGE_Welcome_AliancejoinView,
    UIMANAGE_MUTEX::UIMANAGE_QyrAliancePublic,
    UIMANAGE_MUTEX::UIMANAGE_QyrHelp,
    UIMANAGE_MUTEX::UIMANAGE_ViewQyrRankLeve,
    UIMANAGE_MUTEX::UIMANAGE_ViewLeague,
};

void QyrAlianceController::GoOutAlianceView() {
  const auto& windows = UINodeManager::Instance();
  if (!windows) return;
  for (UIMANAGE_MUTEX id : AlianceView) windows->HideUINode(id, 5);
}

namespace {
bool IsWindowActive(UIMANAGE_MUTEX id) {
  const auto& windows = UINodeManager::Instance();
  if (!windows) return false;
  const auto window = windows->GetUINode<PopupPanel>(id);
  return window && window->gameObject().activeInHierarchy();
}
}  // namespace

void QyrAlianceController::OnRecvApplyApproved() {
  OnRefreshMainViewCallBack().Invoke();
  if (!IsLoadingFinish()) return;
  if (IsWindowActive(UIMANAGE_MUTEX::UIMANAGE_Welcome_AliancejoinView) ||
      IsWindowActive(UIMANAGE_MUTEX::UIMANAGE_AlianceJoiinCreatView)) {
    // The windows for players without an alliance no longer apply.
    GoOutAlianceView();
    return;
  }
  if (const auto& ui = UIManager::Instance()) ui->AddHudText(LanguageString::GetLang("mail_subtitle_4002"));
}
