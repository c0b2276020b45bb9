// The medal views: the medal bag (the hero window's second page: heroes not recruitable yet with
// their medal counts), its cells and the medal count widget; the medal part of the detail
// window's trophy and medal page with the quality upgrade and its running queue's bar; the medal
// path window with its medal tip; and the new-hero window shown after a recruitment.
#pragma once

#include <string>
#include <vector>

#include "hero/PageBaseRpgHero.h"
#include "hero/ViewHeroDetail.h"
#include "platform/engine/Task.h"
#include "ui/PopupPanel.h"

class ItemClientData;
class LegionSkillClientData;
class QualityData;
class ViewGetPathInLevel;
class ViewProgressUpTrainSolider;
class ViewRpgItemDetailTip;
namespace widgets {
class SpinWithMouse;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
}  // namespace widgets

// Owned of needed medals ("Lab_Num") with the quality badge ("Spr_PinZhi").
class ViewHeroMetalNumItem : public engine::Behaviour {
 public:
  ViewHeroMetalNumItem() = default;
  ViewHeroMetalNumItem(const ViewHeroMetalNumItem& other) : engine::Behaviour(other) {}

  // A need of -1 reads the text of "极限".
  void Init(int owncout, int needCount, int quality);

  engine::Ref<widgets::UISprite> _sprPinzhi;
  engine::Ref<widgets::UILabel> _labNum;

 protected:
  void Awake() override;
};

// A locked hero: "Lab_Name", "Spr_Head", "Spr_Type", the count widget and the button on its root.
class ViewHeroFragBagItem : public engine::Behaviour {
 public:
  ViewHeroFragBagItem() = default;
  ViewHeroFragBagItem(const ViewHeroFragBagItem& other) : engine::Behaviour(other) {}

  void Init(const UserMedalHero& data);
  bool IsEnoughToUnlock() const { return OwnNum >= NeedNum; }
  int Rank() const { return _rank; }
  int Lev() const { return _lev; }
  int Id() const { return _id; }
  // Also sets the head sprite to "Hero_" + the id in three digits.
  void SetId(int id);

  engine::Ref<widgets::UILabel> _labName;
  engine::Ref<widgets::UISprite> _sprHead, _sprType;
  engine::Ref<widgets::UIButton> _btnSelect;
  engine::Ref<ViewHeroMetalNumItem> _viewMedalNum;
  std::function<void(const engine::Ref<ViewHeroFragBagItem>&)> onSelectHero;
  UserMedalHero UserHeroData;
  int OwnNum = 0;
  int NeedNum = 0;

 protected:
  void Awake() override;
  void Start() override;

 private:
  int _rank = 0, _lev = 0, _id = 0;
};

// The medal bag page.
class ViewHeroFragBag : public PageBaseRpgHero {
 public:
  ViewHeroFragBag() = default;
  ViewHeroFragBag(const ViewHeroFragBag& other) : PageBaseRpgHero(other) {}

  void InitHeroBag(std::vector<UserMedalHero> heros);
  void LoadHeroByIndex(int start, int end);
  void ShowHeroDetail(const engine::Ref<ViewHeroFragBagItem>& item);
  // The locked heroes with their medals: more owned first, then the smaller hero id.
  static std::vector<UserMedalHero> LockedHeroes();

  engine::Ref<ViewHeroFragBagItem> _itemHeroData;
  engine::Ref<widgets::UIGrid> _grid;
  std::vector<UserMedalHero> _lstHeros;
  int _loadIndex = 0;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Task LoadHero(UserMedalHero data, float delay);
  bool m_filled = false;
};

enum class EmMetalState { NotEnough = 0, Enough = 1, Max = 2 };

// The medal part of the trophy and medal page: the medals of the next quality, the path to get
// them, the quality upgrade and the running upgrade's bar at "Pos_Process".
class ViewHeroDetailEquipMetalInfo : public engine::Behaviour {
 public:
  ViewHeroDetailEquipMetalInfo() = default;
  ViewHeroDetailEquipMetalInfo(const ViewHeroDetailEquipMetalInfo& other) : engine::Behaviour(other) {}

  void Init(HeroPtr heroData, ViewHeroDetail::HeroNotice update);
  void Refresh();
  void UpdateQualityState();
  bool UpdateUpQualityQue();
  // The notices of the hero shown (those of other heroes are left alone).
  void UpdateHero(EmHeroOption option, const HeroPtr& hero);
  void OnClickUpQuality();

  static engine::Ref<engine::Transform>& _posProcessTrain();

  HeroPtr UserHeroData;
  engine::Ref<ViewHeroMetalNumItem> _viewMedalNum;
  engine::Ref<widgets::UIButton> _btnGetPath, _btnUpQuality;
  ViewHeroDetail::HeroNotice OnUpdateHero;
  std::shared_ptr<QualityData> qualityData;
  EmMetalState UpState = EmMetalState::NotEnough;
  bool IsUpRanking = false;
  engine::Ref<ViewProgressUpTrainSolider> _barTrainSolider;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnQueueEnded();
  bool m_listening = false;
};

// The medal tip inside the path window: the item tip of the medal with the hero's legion skills,
// and a preview of the hero at its maximum.
class ViewRpgItemDetailTipMedal : public engine::Behaviour {
 public:
  ViewRpgItemDetailTipMedal() = default;
  ViewRpgItemDetailTipMedal(const ViewRpgItemDetailTipMedal& other) : engine::Behaviour(other) {}

  void Init(const HeroPtr& hero);
  static std::string GetSkillDesc(common::ClientUserHero& UserHeroData);
  // The line of one legion skill for a hero of that quality; a quality below 1 reads the first
  // value of the list.
  static std::string GetSkillValue(int rank, int unlockRank, const LegionSkillClientData& skillData);

  engine::Ref<ViewRpgItemDetailTip> _viewDetailTip;  // "ViewRpgItemDetailTip"
  engine::Ref<widgets::UIButton> _btnPreviewTop, _btnClose;
  HeroPtr userHero;

 protected:
  void Awake() override;
};

// The medal path window (window 103): the medal, owned of needed, and the stages that drop it.
class ViewGetPathInLevelMedal : public PopupPanel {
 public:
  ViewGetPathInLevelMedal() = default;
  ViewGetPathInLevelMedal(const ViewGetPathInLevelMedal& other) : PopupPanel(other) {}

  static engine::Ref<ViewGetPathInLevelMedal> ShowMedalPath(const HeroPtr& heroData, int ownNum, int needNum);
  // Hides window 103 with remove time 5.
  static void CloseGetPath();
  void Init(const HeroPtr& heroData, int ownNum, int needNum);
  void Refresh();

  engine::Ref<ViewGetPathInLevel> _viewGetPath;
  engine::Ref<ViewRpgItemDetailTipMedal> _viewMedalDetailTips;
  engine::Ref<widgets::UILabel> _labEquipName, _labOwnState;
  engine::Ref<widgets::UIButton> _btnInfo, _btnShowTips;
  engine::Ref<widgets::UISprite> _imgHead, _imgHeadBg;
  std::shared_ptr<ItemClientData> ClientData;
  HeroPtr HeroData;
  int OwnNum = 0;
  int NeedNum = 0;

 protected:
  void Awake() override;
  void Start() override;  // replaces the popup base's first-show step
};

// The new-hero window (window 106): the hero's model in the centre with its name and title.
class ViewGotNewHero : public PopupPanel {
 public:
  ViewGotNewHero() = default;
  ViewGotNewHero(const ViewGotNewHero& other) : PopupPanel(other) {}

  static engine::Ref<ViewGotNewHero> ShowNewHero(int heroId);
  void Init(int heroId);

  engine::Ref<widgets::UILabel> _labName, _labNickName;
  engine::Ref<ViewShowHeroModel> _viewModel;
  std::shared_ptr<RpgHeroClientData> HeroClientData;
  engine::Ref<widgets::SpinWithMouse> _dragHero;

 protected:
  void Awake() override;
  void Start() override;
};
