/*
 * Draws the trophy and medal page and keeps its rank panel current while a rank-up runs. The
 * page's Refresh pushes the hero and the window's notice into both parts. After that the rank
 * panel renews itself on a manager notice about the shown hero or at the end of the watched queue,
 * both leading back into Init. IsUpRanking, shared by redraw, notice and tap, records that a queue
 * was found. In preview mode the panel neither listens nor answers taps.
 */
#include "hero/ViewHeroDetailEquipInfo.h"

#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "hero/HeroRiseParts.h"
#include "hero/UserHeroExt.h"
#include "hero/ViewHeroEquips.h"
#include "hero/ViewHeroMedals.h"
#include "hero/ViewSelectDiamonOrFree.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "ui/ProgressBars.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"

namespace {

struct RankPageState {
  engine::Ref<engine::Transform> posProcessTrain;
  engine::Ref<ViewHeroDetailEquipInfo> instance;
};

RankPageState& State() {
  return ClientState<RankPageState>();
}

void HudText(const std::string& text) {
  if (auto ui = UIManager::Instance()) ui->AddHudText(text);
}

}  // namespace

// ---- [SECTION] The rank panel -----------------------------------------------------------------

engine::Ref<engine::Transform>& ViewHeroDetailEquipBaseInfo::_posProcessTrain() {
  return State().posProcessTrain;
}

void ViewHeroDetailEquipBaseInfo::Awake() {
  _btnRankCur = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Spr_Rank_Cur");
  _sprRankNext = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Spr_Rank_Next");
  _viewHeroEquip = TsTools::FindChildCom<ViewHeroEquips>(&transform(), "ViewHeroEquips");
  _posProcessTrain() = transform().Find("Pos_Process");
}

void ViewHeroDetailEquipBaseInfo::OnDestroy() {
  _posProcessTrain() = {};
  Listen(false);
}

// Preview is tested after the taps are added: they are taken off again, the next-rank icon is
// hidden and listening stops, so the panel merely displays.
void ViewHeroDetailEquipBaseInfo::Start() {
  if (_btnRankCur) _btnRankCur->onClick.Add(this, &ViewHeroDetailEquipBaseInfo::OnClickRankCur);
  if (_sprRankNext) _sprRankNext->onClick.Add(this, &ViewHeroDetailEquipBaseInfo::OnClickRankNext);
  if (!ViewHeroDetail::Preview()) return;
  if (_btnRankCur) _btnRankCur->onClick.Remove(this, &ViewHeroDetailEquipBaseInfo::OnClickRankCur);
  if (_sprRankNext) {
    _sprRankNext->onClick.Remove(this, &ViewHeroDetailEquipBaseInfo::OnClickRankNext);
    _sprRankNext->gameObject().SetActive(false);
  }
  Listen(false);
}

void ViewHeroDetailEquipBaseInfo::OnEnable() {
  if (!ViewHeroDetail::Preview()) Listen(true);
}

// The notice is dropped along with the listener, so a panel enabled again passes no changes on
// until Init supplies a new one.
void ViewHeroDetailEquipBaseInfo::OnDisable() {
  Listen(false);
  OnUpdateHero = nullptr;
}

// m_listening lets Start, OnDisable and OnDestroy all ask for the same state without a second
// Remove.
void ViewHeroDetailEquipBaseInfo::Listen(bool on) {
  if (on == m_listening) return;
  if (on)
    UserHeroManager::OnUpdateHero().Add(this, &ViewHeroDetailEquipBaseInfo::UpdateHero);
  else
    UserHeroManager::OnUpdateHero().Remove(this, &ViewHeroDetailEquipBaseInfo::UpdateHero);
  m_listening = on;
}

// Both arguments come by value, so a caller can pass the member OnUpdateHero itself: the copy
// exists before the member is overwritten. The trophy strip is filled before Refresh because the
// pulse asks it whether it is full.
void ViewHeroDetailEquipBaseInfo::Init(HeroPtr heroData, ViewHeroDetail::HeroNotice update) {
  UserHeroData = std::move(heroData);
  OnUpdateHero = std::move(update);
  if (_viewHeroEquip) _viewHeroEquip->Init(UserHeroData, EmEquipStyle::HeroDetail);
  Refresh();
}

void ViewHeroDetailEquipBaseInfo::Refresh() {
  RefreshPulse();
  if (UserHeroData) {
    const int rank = UserHeroData->record.rank();
    // The sprite names are the rank numbers themselves: rank 3 shows "3" as current and "4" as
    // next.
    if (_btnRankCur) _btnRankCur->normalSprite = std::to_string(rank);
    if (_sprRankNext) _sprRankNext->normalSprite = std::to_string(rank + 1);
  }
  if (!IsUpRanking) IsUpRanking = UpdateUpRankQue();
}

void ViewHeroDetailEquipBaseInfo::RefreshPulse() {
  if (!_btnRankCur) return;
  if (_viewHeroEquip && _viewHeroEquip->IsFull())
    StartPulse(_btnRankCur->gameObject(), 1.1f);
  else
    StopPulse(_btnRankCur->gameObject());
}

bool ViewHeroDetailEquipBaseInfo::UpdateUpRankQue() {
  if (!UserHeroData) return false;
  // The callbacks hold a Ref and test it, since the queue can outlast the panel.
  engine::Ref<ViewHeroDetailEquipBaseInfo> self(this);
  return WatchRiseQueue(
      PROCESS_TYPE::PROCESS_TYPE_Military_Rank, PROCESS_TYPE_UI::PROCESS_Type_UpHeroRank,
      UserHeroData->record.heroid(), _posProcessTrain().Get(),
      [self](const engine::Ref<ViewProgressUpTrainSolider>& bar) {
        if (self) self->_barTrainSolider = bar;
      },
      [self] {
        if (self) self->OnQueueEnded();
      });
}

// The flag falls before Init, whose Refresh looks for a queue only while it is clear. The hero is
// fetched anew by id, so the panel draws the record GlobalData holds now.
void ViewHeroDetailEquipBaseInfo::OnQueueEnded() {
  IsUpRanking = false;
  if (!UserHeroData) return;
  Init(GlobalData::GetUserHeroByID(UserHeroData->record.heroid()), OnUpdateHero);
}

// Three checks run in order, each ending the tap: trophies missing (a log line, no HUD text), a
// queue already running, no next rank.
void ViewHeroDetailEquipBaseInfo::OnClickRankCur() {
  if (!UserHeroData) return;
  if (!_viewHeroEquip || !_viewHeroEquip->IsFull()) {
    engine::Debug::Log("rank-up: not every trophy is worn");
    return;
  }
  if (IsUpRanking) {
    HudText("已经有升级军阶队列");
    return;
  }
  if (!UserHeroData->NextRankData()) {
    // The last rank: there is no rise to offer.
    HudText("已达极限！");
    return;
  }
  ViewSelectDiamonOrFreeUpRank::ShowUpRank(
      UserHeroData, [] {}, [] {});
}

void ViewHeroDetailEquipBaseInfo::OnClickRankNext() {
  if (UserHeroData) ViewHeroUpRank::ShowHeroUpRank(UserHeroData);
}

void ViewHeroDetailEquipBaseInfo::UpdateHero(EmHeroOption option, const HeroPtr& hero) {
  // Only the hero shown: a notice of another hero would put that hero into this panel.
  if (!hero || !UserHeroData || hero->record.heroid() != UserHeroData->record.heroid()) return;
  if (option != EmHeroOption::UpRank && option != EmHeroOption::EquipItem) return;
  if (option == EmHeroOption::UpRank && !IsUpRanking) IsUpRanking = UpdateUpRankQue();
  Init(hero, OnUpdateHero);
  // Comes after Init, so whoever receives the notice finds this panel already on the new record.
  if (OnUpdateHero) OnUpdateHero(option, hero);
  RefreshPulse();
}

// ---- [SECTION] The page -----------------------------------------------------------------------

engine::Ref<ViewHeroDetailEquipInfo>& ViewHeroDetailEquipInfo::Instance() {
  return State().instance;
}

void ViewHeroDetailEquipInfo::Awake() {
  _viewEquipBase =
      TsTools::FindChildCom<ViewHeroDetailEquipBaseInfo>(&transform(), "ViewHeroDetailEquipBaseInfo");
  _viewMedalInfo =
      TsTools::FindChildCom<ViewHeroDetailEquipMetalInfo>(&transform(), "ViewHeroDetailEquipMetalInfo");
  Instance() = engine::Ref<ViewHeroDetailEquipInfo>(this);
}

// A newer page may have registered itself already; its entry must survive the old page's
// destruction.
void ViewHeroDetailEquipInfo::OnDestroy() {
  if (Instance().Get() == this) Instance() = {};
}

void ViewHeroDetailEquipInfo::InitData(std::shared_ptr<RpgHeroClientData> client, HeroPtr hero) {
  PageBaseRpgHero::InitData(std::move(client), std::move(hero));
}

void ViewHeroDetailEquipInfo::Refresh() {
  if (!UserHeroData) return;
  if (_viewEquipBase) _viewEquipBase->Init(UserHeroData, ViewHeroDetail::OnUpdateHero());
  if (_viewMedalInfo) {
    // Hero and notice are set as plain fields here and must be in place before the medal part
    // redraws.
    _viewMedalInfo->UserHeroData = UserHeroData;
    _viewMedalInfo->OnUpdateHero = ViewHeroDetail::OnUpdateHero();
    _viewMedalInfo->Refresh();
  }
}
