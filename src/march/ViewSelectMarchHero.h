// The hero panel of the send-march window: the heroes chosen for the march (at most the hero-slot
// maximum and five), in display order, their lead sum (the hero part of the march maximum) and
// the text of their march skill effects; the bag of every hero to choose from, the five slots of
// the choice and the tips of one hero; quick select, clearing and one hero added or removed.
// The skill effect text also serves the wall's hero lineup.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "hero/SelectHeroCallbacks.h"
#include "hero/UserHeroManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class LegionSkillClientData;
class ViewHeroMarchSelectItem;
class ViewMarchHeroItem;
class ViewShowHeroMarch;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UIButton;
class UIGrid;
class UILabel;
}  // namespace widgets

class ViewSelectMarchHero : public engine::Behaviour {
 public:
  static constexpr int kSlots = 5;  // the choice never holds more heroes than the panel's slots

  // The choice: hero id and record, in display order.
  using Choice = std::vector<std::pair<int, HeroPtr>>;
  using OnHeroLstChange = std::function<void(const Choice&)>;
  using OnChoice = std::function<void(const Choice&, int64_t leadSum)>;

  ViewSelectMarchHero() = default;
  ViewSelectMarchHero(const ViewSelectMarchHero& other)
      : engine::Behaviour(other), StateAddPaths(other.StateAddPaths) {}

  static engine::Ref<ViewSelectMarchHero>& Instance();
  // The redraw that every enabled hero cell and slot listens to, raised after each change.
  static SelectHeroHandler& SelectHeroCallBack();
  static bool& isAdd();        // the last change added a hero (false: removed one)
  static int& changeHeroID();  // the hero of the last change; -1 at first

  // The effect lines of the hero's legion skills 2 to 4 that its rank unlocks and that act on
  // the march (skill type 2), each followed by a line break; empty without any.
  static std::string GetSkillDesc(const HeroPtr& hero);
  // The skill's description, a tab, "+" and its effect value for the quality (the unlock rank
  // does not enter the text).
  static std::string GetSkillValue(int quality, int unlockRank, const LegionSkillClientData& skillData);

  std::vector<int> LstHeroSelect() const;
  // The first _maxMarchHero heroes of the player's list, the busy ones among them skipped (not
  // replaced by later ones); then the choice is shown and onSure raised.
  void QuickSelect();
  void ClearAll();
  void ShowBag();
  void HideBag();
  // Effects, lead sum and display order; the sure button; onHeroLstChange.
  void UpdateSelect();
  void SelectHeroChange(bool select, const HeroPtr& hero);
  bool IsSelectHero(int heroId, int& index) const;
  bool IsSelectMaxCount() const;
  // Shows the tips of the hero's legion skills.
  void ShowHeroDetailMarchSkill(const HeroPtr& hero);
  void SureOnClick();
  void ReturnOnClick();

  // The five "add" placeholders (object paths below the panel, set in the template).
  std::vector<std::string> StateAddPaths;
  std::vector<engine::Ref<engine::GameObject>> StateAdd;

  Choice m_selectHeroList;
  Choice m_cacheHeroList;
  UserHeroList m_heroDataList;
  int64_t _maxMarchHero = 0;
  int64_t leadAddSum = 0;
  OnHeroLstChange onHeroLstChange;
  OnChoice onSure, onReturn;
  engine::Ref<engine::Transform> _tsView, _tsSelect, _sprLord;
  engine::Ref<widgets::UILabel> _labLeadEffect, _labLeadSum;
  engine::Ref<widgets::UIButton> _btnSure, _btnReturn, _btnSClear, _btnSAll;
  engine::Ref<ViewMarchHeroItem> _objMarchHeroItem;  // the bag cell template, kept hidden
  engine::Ref<widgets::UIGrid> _tabGrid;
  engine::Ref<ViewShowHeroMarch> _tsShowHeroMarchTips;
  std::array<engine::Ref<ViewHeroMarchSelectItem>, kSlots> _arrHeroItem;
  std::vector<engine::Ref<engine::Transform>> itemTrList;
  std::map<int, engine::Ref<ViewMarchHeroItem>> _dicHeroBag;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void UpdateEffect();
  void SortHero();
  void SetSelectList();
  void BuildBag();
  void ShowStateAdd();
};
