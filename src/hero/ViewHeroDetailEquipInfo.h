// The trophy and medal page of the hero detail window: the rank panel (current and next rank,
// the trophy strip, the rank-up and the running rank-up's bar) and the medal part.
#pragma once

#include "hero/PageBaseRpgHero.h"
#include "hero/ViewHeroDetail.h"

class ViewHeroDetailEquipMetalInfo;
class ViewHeroEquips;
class ViewProgressUpTrainSolider;
namespace widgets {
class UIButton;
}

// "Spr_Rank_Cur" (a tap asks for the rank-up), "Spr_Rank_Next" (a tap previews the next rank),
// "ViewHeroEquips" and "Pos_Process".
class ViewHeroDetailEquipBaseInfo : public engine::Behaviour {
 public:
  ViewHeroDetailEquipBaseInfo() = default;
  ViewHeroDetailEquipBaseInfo(const ViewHeroDetailEquipBaseInfo& other) : engine::Behaviour(other) {}

  // Stores both, draws the hero's trophies (HeroDetail) and redraws.
  void Init(HeroPtr heroData, ViewHeroDetail::HeroNotice update);
  void Refresh();
  // The rank pulse: while every trophy is worn the current rank's icon pulses.
  void RefreshPulse();
  // Whether a rank-up queue runs; attaches the bar when it is this hero's.
  bool UpdateUpRankQue();
  // The notices of the hero shown (those of other heroes are left alone).
  void UpdateHero(EmHeroOption option, const HeroPtr& hero);
  void OnClickRankCur();
  void OnClickRankNext();

  static engine::Ref<engine::Transform>& _posProcessTrain();

  HeroPtr UserHeroData;
  engine::Ref<widgets::UIButton> _btnRankCur, _sprRankNext;
  engine::Ref<ViewHeroEquips> _viewHeroEquip;
  ViewHeroDetail::HeroNotice OnUpdateHero;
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
  void Listen(bool on);
  bool m_listening = false;
};

class ViewHeroDetailEquipInfo : public PageBaseRpgHero {
 public:
  ViewHeroDetailEquipInfo() = default;
  ViewHeroDetailEquipInfo(const ViewHeroDetailEquipInfo& other) : PageBaseRpgHero(other) {}

  // The page that exists now (the trophy tips redraw it after a compose).
  static engine::Ref<ViewHeroDetailEquipInfo>& Instance();

  void InitData(std::shared_ptr<RpgHeroClientData> client, HeroPtr hero) override;
  void Refresh() override;

  engine::Ref<ViewHeroDetailEquipBaseInfo> _viewEquipBase;
  engine::Ref<ViewHeroDetailEquipMetalInfo> _viewMedalInfo;

 protected:
  void Awake() override;
  void OnDestroy() override;
};
