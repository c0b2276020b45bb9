// The hero window (window 15): a row of tabs and one page per tab: the hero bag, the medal bag
// and the hero item page. The window holds no hero data; each page loads its own content.
#pragma once

#include "hero/PageBaseRpgHero.h"
#include "ui/PopupPanel.h"

class ViewRpgHero : public PopupPanel {
 public:
  ViewRpgHero() = default;
  ViewRpgHero(const ViewRpgHero& other) : PopupPanel(other) {}  // finds its own

  // Opens window 15 under the centre anchor (remove time 0).
  static engine::Ref<ViewRpgHero> ShowRpgHeroBag();
  // Hides window 15 with remove time 5: the next open shows the pages as they were.
  static void CloseRpgHeroBag();
  // Shows or hides the page of that tab; nothing for a tab without a page.
  void ChangePanel(EmTabType tabType, bool isShow);

  HeroPages _dicPanels;
  engine::Ref<engine::Transform> _tsPanelsRoot;  // "Pages"
  engine::Ref<engine::Transform> _tsTabRoot;     // "Tabs"

 protected:
  void Awake() override;
};
