/*
 * Opens and hides the hero window and wires its tabs to its pages: a tab change goes through
 * ChangePanel to the page map, which is collected before the tabs are bound.
 */
#include "hero/ViewRpgHero.h"

#include "hero/HeroWindowOpen.h"

engine::Ref<ViewRpgHero> ViewRpgHero::ShowRpgHeroBag() {
  return OpenCentred<ViewRpgHero>(UIMANAGE_MUTEX::RpgHeroBag);
}

void ViewRpgHero::CloseRpgHeroBag() {
  if (auto registry = UINodeManager::Instance()) registry->HideUINode(UIMANAGE_MUTEX::RpgHeroBag, 5.0f);
}

void ViewRpgHero::Awake() {
  _tsPanelsRoot = transform().Find("Pages");
  _tsTabRoot = transform().Find("Tabs");
  _dicPanels = CollectHeroPages(_tsPanelsRoot.Get());
  BindTabs(_tsTabRoot.Get(), [this](EmTabType tab, bool isShow) { ChangePanel(tab, isShow); });
}

void ViewRpgHero::ChangePanel(EmTabType tabType, bool isShow) {
  ShowHeroPage(_dicPanels, tabType, isShow);
}
