// The hero experience bag (window 36): every hero of the player as a cell with head, name, level
// and experience bar; touching a hero asks how many of the bag's experience item to use (at most
// what keeps it under the level cap), sends command 225 and on its reply animates the cell's bar
// and advances the hero record.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hero/CalculateExp.h"
#include "hero/UserHeroManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Task.h"
#include "ui/PopupPanel.h"

namespace widgets {
class UIButton;
class UIGrid;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace widgets

// One hero of the bag.
class ViewHeroExpBagItem : public engine::Behaviour {
 public:
  ViewHeroExpBagItem() = default;
  ViewHeroExpBagItem(const ViewHeroExpBagItem& other) : engine::Behaviour(other) {}  // finds its own
  ~ViewHeroExpBagItem() override;

  void Init(HeroPtr data, int itemId);
  // Keeps the start and the addition and animates the bar from them.
  void SetExp(int lev, int64_t curExp, int64_t addExp);
  void Stop();
  // The bar (hidden at MaxLev) and the level label.
  void UpdateUI(int level, float fill);
  // The touch: the count picker, then command 225.
  void OnClickSelect();

  int Lev() const { return _lev; }
  int Id() const { return _id; }
  // Also sets the head sprite to "Hero_" + the id in three digits.
  void SetId(int id);

  engine::Ref<widgets::UIButton> _btnSelect;
  engine::Ref<widgets::UISprite> _sprHead;      // "Spr_Head"
  engine::Ref<widgets::UILabel> _labLev;        // "Lab_Lev"
  engine::Ref<widgets::UILabel> _labName;       // "Lab_Name"
  engine::Ref<widgets::UIProgressBar> _barExp;  // "ExpSlider"
  HeroPtr UserHeroData;
  int ItemId = 0;
  int64_t m_currentExp = 0;
  int64_t m_addExp = 0;
  std::unique_ptr<CalculateExp> calculateExp;            // the latest animation
  std::vector<std::unique_ptr<CalculateExp>> m_earlier;  // earlier ones of quick uses, still stepping

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void UseItems(int64_t num, int64_t maxNeed);
  void OnUseReply(int64_t num, int64_t maxNeed);

  int _lev = 0;
  int _id = 0;
};

class ViewHeroExpBag : public PopupPanel {
 public:
  ViewHeroExpBag() = default;
  ViewHeroExpBag(const ViewHeroExpBag& other) : PopupPanel(other) {}  // finds its own

  // Opens window 36 under the centre anchor (remove time 0) for the item.
  static engine::Ref<ViewHeroExpBag> ShowHeroExpBag(int itemId);

  engine::Ref<ViewHeroExpBagItem> _itemHeroData;  // the hidden cell "ViewHeroExpBagItem"
  engine::Ref<widgets::UIGrid> _grid;             // "Panel/Grid"
  UserHeroList _lstHeros;
  int _loadIndex = 0;  // cells made so far
  int ItemId = 0;
  std::vector<engine::Ref<engine::Transform>> m_cells;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  void LoadFrom(int first);
  engine::Task LoadCell(int index);

  bool m_started = false;
};
