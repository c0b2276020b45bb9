// One slot of the defending-heroes window: the hero's head and name, an add mark when open and
// empty, a lock when the slot is not open. A tap on an open slot opens the hero picker.
#pragma once

#include <memory>

#include "data/CharacterTables.h"
#include "hero/UserHeroExt.h"
#include "net/proto/common.pb.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

class ViewDefendWallHeroItem : public engine::Behaviour {
 public:
  ViewDefendWallHeroItem() = default;
  ViewDefendWallHeroItem(const ViewDefendWallHeroItem& other) : engine::Behaviour(other) {}  // finds its own

  // Keeps the hero id (0 for none), index and open flag, and looks up the hero's row.
  void Init(const std::shared_ptr<common::ClientUserHero>& hero, int index, bool unlocked);
  void Refresh();
  // Locked: the HUD text "wall_003"; open: the hero picker of the open window.
  void ItemOnClick();

  engine::Ref<engine::Transform> tr;
  engine::Ref<engine::Transform> m_select;    // "Select"
  engine::Ref<widgets::UISprite> m_icon;      // "Select/Spr_Head"
  engine::Ref<widgets::UILabel> m_nameLabel;  // "Select/Lab_Name"
  engine::Ref<engine::Transform> m_add;       // "Add"
  engine::Ref<engine::Transform> m_loak;      // "Lock"
  engine::Ref<widgets::UIButton> m_itemBtn;   // on the slot's own object
  int m_index = -1;
  bool unLock = false;
  std::shared_ptr<RpgHeroClientData> m_characterData;
  int m_heroID = -1;

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }
};
