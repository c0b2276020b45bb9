#include "ui/ViewMainOptionMenu.h"

#include "core/ClientContext.h"

namespace {

struct ViewNotifyOptionMenuState {
  bool isMenuOpen = false;
};

}  // namespace

void ViewMainOptionMenu::ShowBackGround(bool show) {
  m_backGroundShown = show;
  if (auto background = transform().Find("BackGround")) background->gameObject().SetActive(show);
}

bool& ViewNotifyOptionMenu::IsMenuOpen() {
  return ClientState<ViewNotifyOptionMenuState>().isMenuOpen;
}
