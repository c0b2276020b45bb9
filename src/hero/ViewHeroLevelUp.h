// The level-up window (window 184): one row per hero whose level the server changed, with its
// head, quality frame and new level. Opened by the hero level-up push.
#pragma once

#include <vector>

#include "hero/UserHeroManager.h"
#include "platform/engine/GameObject.h"
#include "ui/PopupPanel.h"

namespace widgets {
class UIGrid;
class UILabel;
class UISprite;
}  // namespace widgets

// One hero's row: "Icon", "Quality", "Label".
class HeroLevelUpItem : public engine::Behaviour {
 public:
  HeroLevelUpItem() = default;
  HeroLevelUpItem(const HeroLevelUpItem& other) : engine::Behaviour(other) {}

  void Init(HeroPtr heroData) { _heroData = std::move(heroData); }

  engine::Ref<widgets::UISprite> _icon;
  engine::Ref<widgets::UISprite> _quality;
  engine::Ref<widgets::UILabel> _labLev;
  HeroPtr _heroData;

 protected:
  void Awake() override;
  void Start() override;
};

class ViewHeroLevelUp : public PopupPanel {
 public:
  ViewHeroLevelUp() = default;
  ViewHeroLevelUp(const ViewHeroLevelUp& other) : PopupPanel(other) {}

  // Opens window 184 under the centre anchor (remove time 5) listing these heroes; a window
  // kept from an earlier push lists only these.
  static engine::Ref<ViewHeroLevelUp> ShowView(const UserHeroList& info);
  void Init(const UserHeroList& info);
  // Hides the window with remove time 5.
  void CloseView();

  engine::Ref<engine::Transform> _objLevelUpItem;  // the hidden row "HeroLevelUpItem"
  engine::Ref<widgets::UIGrid> _grid;              // "Grid"
  UserHeroList _lstHeroes;
  std::vector<engine::Ref<engine::Transform>> m_rows;

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  void BuildRows();

  bool m_started = false;
};
