#include "army/ViewCityWallTrapFactory.h"

#include "core/ClientContext.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {
struct TrapFactoryState {
  ViewCityWallTrapFactory::CallBack closeCallBack;
};
}  // namespace

ViewCityWallTrapFactory::CallBack& ViewCityWallTrapFactory::CloseCallBack() {
  return ClientState<TrapFactoryState>().closeCallBack;
}

void ViewCityWallTrapFactory::ShowViewCityWallTrapFactory(CallBack callBack) {
  CloseCallBack() = std::move(callBack);
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  registry->ShowUINodes<ViewCityWallTrapFactory>(UIMANAGE_MUTEX::UIMANAGE_ViewCityWallTrapFactory,
                                                 ui ? ui->CenterAnchor() : nullptr, 5.0f);
}

void ViewCityWallTrapFactory::CloseViewCityWallTrapFactory() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewCityWallTrapFactory, 5.0f);
}

void ViewCityWallTrapFactory::Close() {
  PopupPanel::Close();
  const CallBack callBack = CloseCallBack();
  if (callBack) callBack();
}
