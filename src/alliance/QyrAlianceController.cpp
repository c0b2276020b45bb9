#include "alliance/QyrAlianceController.h"

#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "player/RoleInfo.h"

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
