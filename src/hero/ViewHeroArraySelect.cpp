#include "hero/ViewHeroArraySelect.h"

#include <algorithm>

#include "core/ClientContext.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {
struct SelectHeroState {
  SelectHeroType type = SelectHeroType::CityWallDefend;
};
}  // namespace

SelectHeroType& SelectHeroClass::selectHeroType() {
  return ClientState<SelectHeroState>().type;
}

engine::Ref<ViewHeroArraySelect> ViewHeroArraySelect::ShowViewHeroArraySelect(
    const HeroList& selected, int maxCount, std::function<void()> closeCallBack,
    SelectCallBack selectCallBack) {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  auto window = registry->ShowUINodes<ViewHeroArraySelect>(UIMANAGE_MUTEX::UIMANAGE_ViewHeroArraySelect,
                                                           ui ? ui->CenterAnchor() : nullptr, 5.0f);
  if (!window) return window;
  window->m_selected = selected;
  window->m_maxCount = maxCount;
  window->m_closeCallBack = std::move(closeCallBack);
  window->m_selectCallBack = std::move(selectCallBack);
  return window;
}

void ViewHeroArraySelect::SelectOnClick(const HeroList& chosen) {
  HeroList kept(chosen.begin(),
                chosen.begin() + std::min<std::ptrdiff_t>(std::max(m_maxCount, 0),
                                                          static_cast<std::ptrdiff_t>(chosen.size())));
  const SelectCallBack select = m_selectCallBack;
  if (select) select(kept);
  PopupPanel::Close();
}

void ViewHeroArraySelect::Close() {
  PopupPanel::Close();
  const auto close = m_closeCallBack;
  if (close) close();
}
