// The hero item cells: an item icon with its count, and a member per item kind that decides
// what a tap on the cell does (the item tip, or the use-or-sell tip of the hero bag).
#pragma once

#include <functional>
#include <memory>

#include "core/ClientContext.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/CItemCell.h"

enum class EmRpgGood : int { None = 0, Consume = 1, Frag = 2, ComposeBook = 3, Medal = 4, Trophie = 5 };

// What the cells need of the heroes subsystem: its use-or-sell tip. Empty until it registers.
struct HeroItemHooks {
  static HeroItemHooks& Current() { return ClientState<HeroItemHooks>(); }
  std::function<void(const std::shared_ptr<ItemClientData>& item, int ownNum, EmRpgGood kind)>
      ShowUseOrSaleTips;
};

class ViewRpgGood : public engine::Behaviour {
 public:
  ViewRpgGood() = default;
  ViewRpgGood(const ViewRpgGood& other) : engine::Behaviour(other) {}

  virtual void OnClickItem();
  virtual void Init(const std::shared_ptr<ItemClientData>& data);
  virtual void Init(int itemId);
  virtual void Init(CItemCell* itemCell);
  virtual void RefreshUI();
  // The "TipPos" child, where the item tip opens.
  engine::Ref<engine::Transform> TsTipPos();
  // The owned count: the bag entry's, else the bag's count of the item.
  int OwnedCount() const;

  engine::Ref<widgets::UISprite> _sprBg, _sprGood;
  engine::Ref<widgets::UILabel> _labNum;
  engine::Ref<engine::Transform> _tsTipPos;
  engine::Ref<widgets::UIButton> _btn;
  EmRpgGood RPGItemType = EmRpgGood::None;
  std::shared_ptr<ItemClientData> GoodData;
  CItemCell* ItemCell = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  // The background sprite (and the button's normal sprite) by name.
  void SetBackground(const std::string& name);
  void DrawCount();
  bool m_drawOnStart = true;
};

// Consumables, medals and trophies open the use-or-sell tip of the hero bag.
class ViewRpgGoodConsumable : public ViewRpgGood {
 public:
  ViewRpgGoodConsumable() = default;
  ViewRpgGoodConsumable(const ViewRpgGoodConsumable& other) : ViewRpgGood(other) {}
  void OnClickItem() override;

 protected:
  void Awake() override;
};

class ViewRpgGoodMedal : public ViewRpgGoodConsumable {
 public:
  ViewRpgGoodMedal() = default;
  ViewRpgGoodMedal(const ViewRpgGoodMedal& other) : ViewRpgGoodConsumable(other) {}
  // The quality by the medal's rule, the icon of its hero.
  void RefreshUI() override;

 protected:
  void Awake() override;
};

class ViewRpgGoodTrophie : public ViewRpgGoodConsumable {
 public:
  ViewRpgGoodTrophie() = default;
  ViewRpgGoodTrophie(const ViewRpgGoodTrophie& other) : ViewRpgGoodConsumable(other) {}

 protected:
  void Awake() override;
};

// Fragments and compose books: the base cell, drawn only when filled.
class ViewRpgGoodFrag : public ViewRpgGood {
 public:
  ViewRpgGoodFrag() { m_drawOnStart = false; }
  ViewRpgGoodFrag(const ViewRpgGoodFrag& other) : ViewRpgGood(other) { m_drawOnStart = false; }
};

class ViewRpgGoodComposeBook : public ViewRpgGood {
 public:
  ViewRpgGoodComposeBook() { m_drawOnStart = false; }
  ViewRpgGoodComposeBook(const ViewRpgGoodComposeBook& other) : ViewRpgGood(other) { m_drawOnStart = false; }
};

// A cell of the trophy compose tree: its tap runs the tree's action.
class ViewRpgGoodComposeItem : public ViewRpgGood {
 public:
  ViewRpgGoodComposeItem() = default;
  ViewRpgGoodComposeItem(const ViewRpgGoodComposeItem& other) : ViewRpgGood(other) {}

  void OnClickItem() override;
  void Init(int itemId) override;
  using ViewRpgGood::Init;
  // "owned/need", the owned part red when short; true when enough is owned.
  bool UpdateConsume(int id, int need);

  engine::Ref<widgets::UISprite> SprArrow;
  engine::Ref<widgets::UILabel> Lab_Consume;
  std::shared_ptr<::TrophieData> TrophieData;  // the item's "trophie" row
  std::function<void(ViewRpgGoodComposeItem&)> OnClick;

 protected:
  void Awake() override;
};
