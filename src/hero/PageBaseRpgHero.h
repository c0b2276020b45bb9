// The page base of the hero window and of the hero detail window: a page belongs to one tab
// (PageType, from its template), holds the hero it shows with its static row, and redraws on
// InitData only once it has been shown.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hero/UserHeroManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "ui/EmTabType.h"

class RpgHeroClientData;
namespace widgets {
class UIToggle;
}

class PageBaseRpgHero : public engine::Behaviour {
 public:
  PageBaseRpgHero() = default;
  PageBaseRpgHero(const PageBaseRpgHero& other) : engine::Behaviour(other), PageType(other.PageType) {}

  // Stores the row and the hero; redraws at once when the page has been shown before.
  virtual void InitData(std::shared_ptr<RpgHeroClientData> client, HeroPtr hero);
  // Redraws from ClientHeroData and UserHeroData; nothing in the base.
  virtual void Refresh() {}

  EmTabType PageType = EmTabType::None;
  std::shared_ptr<RpgHeroClientData> ClientHeroData;
  HeroPtr UserHeroData;
  bool isEnabled = false;  // true from the first show on

 protected:
  // The shown hook: marks the page as shown, nothing more (no redraw).
  void OnEnable() override { isEnabled = true; }
};

using HeroPages = std::map<EmTabType, engine::Ref<PageBaseRpgHero>>;

// Every page below root, shown or hidden, under its PageType; a second page of a type is logged
// and left out.
HeroPages CollectHeroPages(engine::Transform* root);
// Binds every toggle below root, shown or hidden, to onTab(its TabType, its value) at each change;
// the toggles themselves, in hierarchy order.
std::vector<engine::Ref<widgets::UIToggle>> BindTabs(engine::Transform* root,
                                                     const std::function<void(EmTabType, bool)>& onTab);
// Shows or hides the page of that tab when there is one; whether there is.
bool ShowHeroPage(const HeroPages& pages, EmTabType tab, bool isShow);

// Registers a page class with its template field "PageType".
template <class T>
requires std::derived_from<T, PageBaseRpgHero> engine::ComponentRegistry::TypeBuilder<T> RegisterHeroPage(
    const std::string& name) {
  return engine::ComponentRegistry::Register<T>(name).Property(
      "PageType", [](T& page, std::string_view text) { return ParseTabType(text, page.PageType); });
}
