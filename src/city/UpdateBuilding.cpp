#include "city/UpdateBuilding.h"

#include <utility>

#include "core/ClientContext.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {
struct UpdateBuildingState {
  BuildTempData record;
  UpdateBuilding::UpdateCallBack update;
  UpdateBuilding::CloseCallBack close;
};
}  // namespace

BuildTempData& UpdateBuilding::m_buidlTempData() {
  return ClientState<UpdateBuildingState>().record;
}
UpdateBuilding::UpdateCallBack& UpdateBuilding::updateBuildingCallBack() {
  return ClientState<UpdateBuildingState>().update;
}
UpdateBuilding::CloseCallBack& UpdateBuilding::closeCallBack() {
  return ClientState<UpdateBuildingState>().close;
}

void UpdateBuilding::ShowUpdateBuilding(const BuildTempData& p_buildTempData,
                                        UpdateCallBack p_updateBuildingCallBack,
                                        CloseCallBack p_closeCallBack, bool /*isCreate*/) {
  m_buidlTempData() = p_buildTempData;
  if (auto registry = UINodeManager::Instance()) {
    auto ui = UIManager::Instance();
    registry->ShowUINodes<UpdateBuilding>(UIMANAGE_MUTEX::UIMANAGE_MUTEX_UpdateBuilding,
                                          ui ? ui->CenterAnchor() : nullptr, 5.0f);
  }
  updateBuildingCallBack() = std::move(p_updateBuildingCallBack);
  closeCallBack() = std::move(p_closeCallBack);
}

void UpdateBuilding::ClosePanel() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_MUTEX_UpdateBuilding, 5.0f);
  if (auto callBack = std::exchange(updateBuildingCallBack(), nullptr)) callBack();
}

void UpdateBuilding::Close() {
  PopupPanel::Close();
  if (auto callBack = std::exchange(closeCallBack(), nullptr)) callBack();
}
