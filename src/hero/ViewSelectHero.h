// The hero picker inside a host window: a grid of every owned hero and five slots of the chosen
// ones. It keeps the choice sorted (the lord's hero first), caps its size and announces every
// change to the host, its slots and its grid items.
#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "hero/SelectHeroCallbacks.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class RpgHeroClientData;
namespace engine {
class Transform;
}
namespace widgets {
class UIButton;
class UIGrid;
}  // namespace widgets

enum class SelectHeroType : int { CityWallDefend = 0, March = 1, Campaign = 2 };

class SelectHeroClass {
 public:
  SelectHeroClass() = delete;
  // The kind of picker under way; only CityWallDefend keeps the lord's hero in the choice.
  static SelectHeroType& selectHeroType();
};

class ViewSelectHero : public engine::Behaviour {
 public:
  ViewSelectHero() = default;
  ViewSelectHero(const ViewSelectHero& other) : engine::Behaviour(other) {}

  static engine::Ref<ViewSelectHero>& Instance();
  // Raised after every change of the choice.
  static SelectHeroHandler& SelectHeroCallBack();
  // Raised by Reset after a host replaced the choice wholesale.
  static engine::Delegate<void()>& RefreshHandler();
  static bool& isAdd();        // the last change added a hero
  static int& changeHeroID();  // the hero of the last change; -1 at first

  const std::shared_ptr<UserHeroList>& LstSeletHeros() const { return m_selectHeroList; }
  // The picker edits this very list from now on.
  void SetLstSeletHeros(std::shared_ptr<UserHeroList> heroes);
  std::vector<int> GetSelectHero() const;
  // Adds (a hero already chosen stays once) or removes the hero, then UpdatePosition.
  void SelectHeroChange(bool select, const HeroPtr& hero);
  void UpdatePosition();
  void Reset();
  // The chosen heroes that have a hero row; whether they reach MaxSelect.
  bool IsSelectMaxCount(int& count) const;
  bool IsSelectMaxCount() const;
  bool IsSelectHero(int heroId, int& index) const;
  int GetDefaultID(int index);
  // Orders the choice: the lord's hero first, then by attribute type, attack distance and id;
  // a chosen hero without a hero row drops out. The ordered rows.
  std::vector<std::shared_ptr<RpgHeroClientData>> SortHero();
  static std::vector<std::shared_ptr<RpgHeroClientData>>& SortHero(
      std::vector<std::shared_ptr<RpgHeroClientData>>& rows);
  // Rebuilds the grid from the owned heroes.
  void Refresh();

  engine::Ref<engine::Transform> m_herosGridTr;
  engine::Ref<widgets::UIGrid> m_heroGrid;
  engine::Ref<engine::Transform> m_heroItemClone;
  UserHeroList m_heroDataList;
  std::shared_ptr<UserHeroList> m_selectHeroList = std::make_shared<UserHeroList>();
  std::vector<engine::Ref<engine::Transform>> itemTrList;
  int MaxSelect = 0;

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool m_awake = false;
};

// A slot of the picker: it shows the chosen hero of its child index, standing at that hero's
// place in the choice.
class ViewSelectHeroItemBase : public engine::Behaviour {
 public:
  ViewSelectHeroItemBase() = default;
  ViewSelectHeroItemBase(const ViewSelectHeroItemBase& other) : engine::Behaviour(other) {}

  static bool& isLock();  // an empty slot has taken the hero of the current addition

  void Refresh();
  void ReSet();
  virtual void SetUI() {}
  virtual void ItemOnClick();
  int HeroId() const { return m_heroId; }

  engine::Ref<widgets::UIButton> itemBtn;
  std::shared_ptr<RpgHeroClientData> ClientData;
  std::array<glm::vec3, 5> posVecArr{};

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  int m_heroId = -1;  // below 1: empty

 private:
  void MoveTo(int index, float strength);
};

// A grid item of the picker: one owned hero, marked while chosen; a tap toggles it.
class ViewHeroDataItemBase : public engine::Behaviour {
 public:
  ViewHeroDataItemBase() = default;
  ViewHeroDataItemBase(const ViewHeroDataItemBase& other) : engine::Behaviour(other) {}

  virtual void Init(const HeroPtr& userHero, const OnSelectHero& callback);
  virtual void RefreshUI();
  void ItemOnClick();

  bool _isExped = false;
  engine::Ref<widgets::UIButton> _btnExped;
  OnSelectHero onSelectHero;
  HeroPtr UserHeroData;
  std::shared_ptr<RpgHeroClientData> CharacterData;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
