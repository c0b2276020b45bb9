// The trophy strip: the six trophy slots of one hero, each cell drawn by its state (worn, can be
// worn, can be composed, level too low, missing). In a hero bag cell a tap opens the hero detail
// window; in the detail window's rank panel and in the rank-up preview a tap opens the trophy tips.
#pragma once

#include <array>
#include <memory>

#include "hero/EquipManager.h"
#include "hero/UserHeroExt.h"
#include "hero/UserHeroManager.h"
#include "platform/engine/GameObject.h"

class ItemClientData;
class TrophieData;
namespace widgets {
class UIButton;
class UILabel;
class UISprite;
}  // namespace widgets

// One slot cell: "Spr_Item", the button on its root (its normal sprite the quality frame),
// "Spr_QualityBg" (optional), "Spr_Add", "Lab_State" and "Spr_Green".
class ViewRpgEquipItem : public engine::Behaviour {
 public:
  ViewRpgEquipItem() = default;
  ViewRpgEquipItem(const ViewRpgEquipItem& other) : engine::Behaviour(other) {}  // finds its own

  // Stores the six values and redraws.
  void InitData(const HeroPtr& hero, const std::shared_ptr<ItemClientData>& client,
                const std::shared_ptr<TrophieData>& equipData, int pos, EmEquipState state,
                EmEquipStyle style);
  void Refresh();

  engine::Ref<widgets::UISprite> SprItem, SprQualityBg, SprAdd;
  engine::Ref<widgets::UIButton> BtnItem;
  engine::Ref<widgets::UILabel> LabState;
  engine::Ref<engine::GameObject> SprGreen;
  std::shared_ptr<ItemClientData> ClientData;
  std::shared_ptr<TrophieData> EquipData;
  EmEquipState State = EmEquipState::None;
  int _pos = 0;
  HeroPtr _userHeroData;
  EmEquipStyle EquipStyle = EmEquipStyle::HeroBag;

 protected:
  void Awake() override;
  void Start() override { Refresh(); }
};

// The strip: children "0" to "5", each with a "ViewRpgEquipItem" cell below it.
class ViewHeroEquips : public engine::Behaviour {
 public:
  ViewHeroEquips() = default;
  ViewHeroEquips(const ViewHeroEquips& other) : engine::Behaviour(other) {}

  // Stores the hero and the style, takes the hero's trophies for the style, counts from 0 and
  // redraws.
  void Init(const HeroPtr& userHero, EmEquipStyle style);
  // The detail window's notice to a bag cell's strip: a worn trophy redraws it.
  void UpdateHero(EmHeroOption option, const HeroPtr& heroData);
  void Refresh();

  int EquipCount() const { return equipCount; }
  // Every entry worn (entries without a row count too, and are never worn).
  bool IsFull() const;

  std::shared_ptr<const common::HeroTrophies> LstEquips;
  HeroPtr UserHeroData;
  EmEquipStyle EquipStyle = EmEquipStyle::HeroBag;
  int equipCount = 0;

 private:
  void OnClickSlot(const engine::Ref<ViewRpgEquipItem>& cell);
  // The cell of slot pos ("pos/ViewRpgEquipItem"), looked up once.
  ViewRpgEquipItem* Cell(int pos);

  std::array<engine::Ref<ViewRpgEquipItem>, 6> m_cells;
  std::array<bool, 6> m_looked{};     // the slot's cell has been looked up
  std::array<bool, 6> m_clickable{};  // the cell's button has this strip's click handler
};
