/*
 * Holds a page's hero data and gathers the pages and toggles below a window's root, so that a tab
 * change can show or hide a page by its type.
 */
#include "hero/PageBaseRpgHero.h"

#include <utility>

void PageBaseRpgHero::InitData(std::shared_ptr<RpgHeroClientData> client, HeroPtr hero) {
  ClientHeroData = std::move(client);
  UserHeroData = std::move(hero);
  // Before the first show the data is only stored, and the base OnEnable does not draw it later: a
  // derived page has to see to its first drawing.
  if (isEnabled) Refresh();
}

#include "platform/engine/Debug.h"
#include "platform/widgets/UIToggle.h"

HeroPages CollectHeroPages(engine::Transform* root) {
  HeroPages pages;
  if (!root) return pages;
  for (const auto& page : root->gameObject().GetComponentsInChildren<PageBaseRpgHero>(true)) {
    // emplace keeps the first page of a type, so ShowHeroPage never reaches a second one.
    if (!pages.emplace(page->PageType, page).second)
      engine::Debug::LogError("two hero pages of type " + std::to_string(static_cast<int>(page->PageType)));
  }
  return pages;
}

std::vector<engine::Ref<widgets::UIToggle>> BindTabs(engine::Transform* root,
                                                     const std::function<void(EmTabType, bool)>& onTab) {
  if (!root) return {};
  auto tabs = root->gameObject().GetComponentsInChildren<widgets::UIToggle>(true);
  for (const auto& tab : tabs) {
    engine::Ref<widgets::UIToggle> toggle = tab;
    tab->onChange
        .Add([toggle, onTab] {
          // A toggle switched off reports too, with value false, which lets a handler hide that
          // tab's page.
          if (toggle) onTab(static_cast<EmTabType>(toggle->TabType), toggle->value());
        })
        .Release();
  }
  return tabs;
}

bool ShowHeroPage(const HeroPages& pages, EmTabType tab, bool isShow) {
  const auto found = pages.find(tab);
  if (found == pages.end() || !found->second) return false;
  found->second->gameObject().SetActive(isShow);
  return true;
}
