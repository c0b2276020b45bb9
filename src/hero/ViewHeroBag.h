// The hero bag, the first page of the hero window: a cell per hero that the bag's medals can
// recruit (first) and per owned hero. An owned cell opens the hero detail window; a recruit cell
// asks to confirm and recruits the hero (command 224), after which the new-hero window opens and
// an owned cell takes the recruit cell's place. Cells follow the hero notices.
#pragma once

#include <list>
#include <vector>

#include "hero/PageBaseRpgHero.h"
#include "platform/engine/Task.h"

class ViewHeroEquips;
namespace widgets {
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
}  // namespace widgets

// A cell's base: "Spr_Head", "Lab_Name", "Img_Bg" (the quality frame) and the button on its root.
class ViewHeroBagItemBase : public engine::Behaviour {
 public:
  using OnSelectHeroBagItem = std::function<void(const engine::Ref<ViewHeroBagItemBase>&, const HeroPtr&)>;

  ViewHeroBagItemBase() = default;
  ViewHeroBagItemBase(const ViewHeroBagItemBase& other) : engine::Behaviour(other) {}
  ~ViewHeroBagItemBase() override;

  void Init(HeroPtr data, int index);
  virtual void RefreshUI();
  virtual void OnSelectItem();
  // The handler of the hero notices; empty in the base.
  virtual void UpdateHero(EmHeroOption option, const HeroPtr& heroData);

  int Rank() const { return _rank; }
  int Lev() const { return _lev; }
  int Id() const { return _id; }
  // Also sets the head sprite to "Hero_" + the id in three digits.
  void SetId(int id);

  int Index = 0;  // the cell's place in the page's list
  engine::Ref<widgets::UILabel> _labName;
  engine::Ref<widgets::UISprite> _sprHead, _sprQuality;
  engine::Ref<widgets::UIButton> _btnSelect;
  HeroPtr UserHeroData;
  OnSelectHeroBagItem onSelectHero;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  int _rank = 0;
  int _lev = 0;
  int _id = 0;

 private:
  // The notice entry point: rejects an option outside the six.
  void OnNotice(EmHeroOption option, const HeroPtr& heroData);
  bool m_listening = false;
};

// An owned hero: level "Lab_Lev", rank "Spr_Rank_Star", type "Spr_Type" and its trophy strip.
class ViewHeroBagItem : public ViewHeroBagItemBase {
 public:
  ViewHeroBagItem() = default;
  ViewHeroBagItem(const ViewHeroBagItem& other) : ViewHeroBagItemBase(other) {}

  void RefreshUI() override;
  void UpdateHero(EmHeroOption option, const HeroPtr& heroData) override;

  engine::Ref<widgets::UILabel> _labLev;
  engine::Ref<widgets::UISprite> _sprRankStar, _sprType;
  engine::Ref<ViewHeroEquips> _ViewHeroEquips;

 protected:
  void Awake() override;
};

// A recruitable hero: the frame "hero_1" and its trophy strip.
class ViewNewHeroBagItem : public ViewHeroBagItemBase {
 public:
  ViewNewHeroBagItem() = default;
  ViewNewHeroBagItem(const ViewNewHeroBagItem& other) : ViewHeroBagItemBase(other) {}

  void RefreshUI() override;
  void UpdateHero(EmHeroOption option, const HeroPtr& heroData) override;

  engine::Ref<ViewHeroEquips> _ViewHeroEquips;

 protected:
  void Awake() override;
};

class ViewHeroBag : public PageBaseRpgHero {
 public:
  ViewHeroBag() = default;
  ViewHeroBag(const ViewHeroBag& other) : PageBaseRpgHero(other) {}  // finds its own

  void InitHeroBag(UserHeroList heros);
  void LoadHeroByIndex(int start, int end);
  void ShowHeroDetail(const engine::Ref<ViewHeroBagItemBase>& item, const HeroPtr& hero);
  int TotalCount() const { return static_cast<int>(_lstHeros.size()); }

  engine::Ref<ViewHeroBagItem> _itemHeroData;        // "ViewHeroBagItem", hidden
  engine::Ref<ViewNewHeroBagItem> _itemNewHeroData;  // "ViewNewHeroBagItem", hidden
  engine::Ref<widgets::UIGrid> _grid;                // "Panel/Grid"
  engine::Ref<widgets::UIButton> _btnAddExp;         // "BtnExpPanel/Btn_Exp"
  UserHeroList _lstHeros;
  int _loadIndex = 0;
  std::list<engine::Ref<ViewHeroBagItemBase>> AllItems;  // the owned cells in display order
  engine::Ref<ViewHeroBagItemBase> _curItemBase;

 protected:
  void Awake() override;
  // The shown hook: fills the page at its first show; later shows finish cells not made yet.
  void OnEnable() override;

 private:
  engine::Task LoadHero(HeroPtr data, int index);
  void OnUnlocked(const engine::Ref<ViewHeroBagItemBase>& recruitCell, const HeroPtr& newHero);
  // A shown copy of the template cell in the grid for the hero at that place, selecting through
  // ShowHeroDetail.
  engine::Ref<ViewHeroBagItemBase> MakeCell(engine::Transform& model, const HeroPtr& hero, int index);
  void Fill();
  std::vector<bool> m_made;  // by index: a cell made once however often its loader starts
  bool m_filled = false;
};
