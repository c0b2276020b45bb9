#include "player/BackpackerPanel.h"

#include "core/ClientContext.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {
struct BackpackerPanelState {
  int category = 0;
};
}  // namespace

int& BackpackerPanel::category() {
  return ClientState<BackpackerPanelState>().category;
}

engine::Ref<BackpackerPanel> BackpackerPanel::ShowViewBackPack() {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  return registry->ShowUINodes<BackpackerPanel>(UIMANAGE_MUTEX::UIMANAGE_MUTEX_BackPackPanel,
                                                ui ? ui->CenterAnchor() : nullptr, 5.0f);
}
