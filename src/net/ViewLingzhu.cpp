#include "net/ViewLingzhu.h"

#include "core/ClientContext.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewMainOptionMenu.h"

namespace {
struct ViewLingzhuState {
  engine::Ref<ViewLingzhu> instance;
};
}  // namespace

engine::Ref<ViewLingzhu>& ViewLingzhu::Instance() {
  return ClientState<ViewLingzhuState>().instance;
}

engine::Ref<ViewLingzhu> ViewLingzhu::ShowView() {
  auto ui = UIManager::Instance();
  auto registry = UINodeManager::Instance();
  if (!ui || !registry) return {};
  ui->ShowOptionMenu(false);
  return registry->ShowUINodes<ViewLingzhu>(UIMANAGE_MUTEX::UIMANAGE_ViewLingzhu, ui->CenterAnchor(), 0.0f);
}

void ViewLingzhu::Close() {
  // The mark goes first: the close raises the pop-up count, and with the mark still set the UI
  // root would open this window again.
  ViewNotifyOptionMenu::IsMenuOpen() = false;
  PopupPanel::Close();
  if (auto ui = UIManager::Instance()) ui->ShowOptionMenu(true);
}
