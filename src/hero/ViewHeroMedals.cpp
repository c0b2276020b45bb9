/*
 * Shows which medals a hero still needs, both for heroes not yet recruited and for the hero open
 * in the detail window. The bag takes the locked heroes from UserHeroManager, clones one cell per
 * hero through coroutines, and a click on a cell opens the medal path window. The detail part
 * compares the owned medals with the next quality row, keeps the outcome in UpState for the
 * upgrade button and tracks a running upgrade in IsUpRanking. It follows UserHeroManager's
 * OnUpdateHero only while enabled.
 */
#include "hero/ViewHeroMedals.h"

#include <algorithm>

#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/CharacterTables.h"
#include "data/HeroTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "hero/HeroRiseParts.h"
#include "hero/UserHeroExt.h"
#include "hero/ViewSelectDiamonOrFree.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/CItemManage.h"
#include "ui/ProgressBars.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"

namespace {

void HudText(const std::string& text) {
  if (auto ui = UIManager::Instance()) ui->AddHudText(text);
}

// The medals a locked hero needs to be recruited: its base quality row's medal_num.
int NeedToRecruit(common::ClientUserHero& hero) {
  // A hero without a base quality row needs 0 medals, which IsEnoughToUnlock then counts as met.
  const auto& base = hero.HeroOriQuality();
  return base ? base->medal_num : 0;
}

}  // namespace

// ---- [SECTION] The count widget and the medal cell --------------------------------------------

void ViewHeroMetalNumItem::Awake() {
  _sprPinzhi = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_PinZhi");
  _labNum = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Num");
}

void ViewHeroMetalNumItem::Init(int owncout, int needCount, int quality) {
  // Owning 12 with a need of 30 reads "12/30"; UpdateQualityState passes -1 at the last quality,
  // where there is no next count to reach.
  if (_labNum)
    _labNum->SetText(needCount == -1 ? LanguageString::GetLang("极限")
                                     : std::to_string(owncout) + "/" + std::to_string(needCount));
  if (_sprPinzhi) _sprPinzhi->SetSpriteName(std::to_string(quality));
}

void ViewHeroFragBagItem::Awake() {
  _labName = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Name");
  _sprHead = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Head");
  _sprType = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Type");
  _viewMedalNum = TsTools::FindChildCom<ViewHeroMetalNumItem>(&transform(), "ViewHeroMetalNumItem");
  _btnSelect = gameObject().GetComponent<widgets::UIButton>();
  if (_btnSelect)
    _btnSelect->onClick
        .Add([this] {
          if (onSelectHero) onSelectHero(engine::Ref<ViewHeroFragBagItem>(this));
        })
        .Release();
}

void ViewHeroFragBagItem::SetId(int id) {
  _id = id;
  if (_sprHead) _sprHead->SetSpriteName("Hero_" + StringUtils::Format("{0:000}", id));
}

// Sets only the type sprite, which Awake must have found by then; the head, name and count wait
// for Start, which reads the fields stored here.
void ViewHeroFragBagItem::Init(const UserMedalHero& data) {
  UserHeroData = data;
  OwnNum = data.OwnNum;
  NeedNum = data.Hero ? NeedToRecruit(*data.Hero) : 0;
  const auto& row = data.Hero ? data.Hero->ClientData() : nullptr;
  if (row && _sprType) _sprType->SetSpriteName("Attrib_" + std::to_string(row->attributeType));
}

void ViewHeroFragBagItem::Start() {
  const auto& row = UserHeroData.Hero ? UserHeroData.Hero->ClientData() : nullptr;
  if (row) {
    if (_sprHead) _sprHead->SetSpriteName(row->icon);
    if (_labName) _labName->SetText(LanguageString::GetLang(row->name));
  }
  if (_viewMedalNum) _viewMedalNum->Init(OwnNum, NeedNum, 1);
}

// ---- [SECTION] The medal bag ------------------------------------------------------------------

void ViewHeroFragBag::Awake() {
  _itemHeroData = TsTools::FindChildCom<ViewHeroFragBagItem>(&transform(), "ViewHeroFragBagItem");
  _grid = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "Panel/Grid");
  if (_itemHeroData) _itemHeroData->gameObject().SetActive(false);
}

std::vector<UserMedalHero> ViewHeroFragBag::LockedHeroes() {
  std::vector<UserMedalHero> heroes;
  for (const auto& [medalId, hero] : UserHeroManager::GetLockHeros())
    if (hero) heroes.push_back(UserMedalHero{hero, CItemManage::GetItemCount(medalId), NeedToRecruit(*hero)});
  // Owning 20 for hero 7, 20 for hero 3 and 5 for hero 1 gives the order 3, 7, 1. Null heroes were
  // dropped above, so the comparison may dereference Hero.
  std::stable_sort(heroes.begin(), heroes.end(), [](const UserMedalHero& a, const UserMedalHero& b) {
    if (a.OwnNum != b.OwnNum) return a.OwnNum > b.OwnNum;
    return a.Hero->record.heroid() < b.Hero->record.heroid();
  });
  return heroes;
}

// The list is built on the first enable only. Later enables go on from _loadIndex, which counts
// the loaders that have run, so a hero that had its turn gets no second cell.
void ViewHeroFragBag::OnEnable() {
  if (!m_filled) {
    m_filled = true;
    InitHeroBag(LockedHeroes());
    return;
  }
  if (_loadIndex < static_cast<int>(_lstHeros.size()))
    LoadHeroByIndex(_loadIndex, static_cast<int>(_lstHeros.size()));
}

void ViewHeroFragBag::InitHeroBag(std::vector<UserMedalHero> heros) {
  _lstHeros = std::move(heros);
  _loadIndex = 0;
  LoadHeroByIndex(0, static_cast<int>(_lstHeros.size()));
}

// The test against the list size lets a caller pass an end beyond it. The delay grows by a
// millisecond per index, so index 30 waits 0.03 seconds.
void ViewHeroFragBag::LoadHeroByIndex(int start, int end) {
  for (int i = start; i < end && i < static_cast<int>(_lstHeros.size()); ++i)
    StartCoroutine(LoadHero(_lstHeros[static_cast<std::size_t>(i)], static_cast<float>(i) * 0.001f));
}

engine::Task ViewHeroFragBag::LoadHero(UserMedalHero data, float delay) {
  // The cell is made as the loader starts; the wait only spaces the loaders.
  if (_itemHeroData && _grid) {
    auto copy = GlobalData::CloneItem(&_grid->transform(), &_itemHeroData->transform());
    if (copy) {
      copy->gameObject().SetActive(true);
      if (auto cell = copy->gameObject().GetComponent<ViewHeroFragBagItem>()) {
        cell->Init(data);
        cell->onSelectHero = [this](const engine::Ref<ViewHeroFragBagItem>& item) { ShowHeroDetail(item); };
      }
      _grid->AddChild(*copy);
    }
  }
  // Counted even when no cell could be made, so OnEnable does not try that hero again.
  ++_loadIndex;
  co_await engine::WaitForSeconds{delay};
}

void ViewHeroFragBag::ShowHeroDetail(const engine::Ref<ViewHeroFragBagItem>& item) {
  if (!item || !item->UserHeroData.Hero) return;
  ViewGetPathInLevelMedal::ShowMedalPath(item->UserHeroData.Hero, item->OwnNum,
                                         NeedToRecruit(*item->UserHeroData.Hero));
}

// ---- [SECTION] The medal part of the detail window --------------------------------------------

engine::Ref<engine::Transform>& ViewHeroDetailEquipMetalInfo::_posProcessTrain() {
  // The slot lives in ClientState and not in the component, so panels of this type share it: the
  // latest Awake sets it and an OnDestroy empties it.
  struct State {
    engine::Ref<engine::Transform> pos;
  };
  return ClientState<State>().pos;
}

void ViewHeroDetailEquipMetalInfo::Awake() {
  _viewMedalNum = TsTools::FindChildCom<ViewHeroMetalNumItem>(&transform(), "ViewHeroMetalNumItem");
  _btnGetPath = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Btn_GetPath");
  _btnUpQuality = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Btn_UpQuality");
  _posProcessTrain() = transform().Find("Pos_Process");
}

void ViewHeroDetailEquipMetalInfo::OnDestroy() {
  _posProcessTrain() = {};
  if (m_listening) UserHeroManager::OnUpdateHero().Remove(this, &ViewHeroDetailEquipMetalInfo::UpdateHero);
  m_listening = false;
}

void ViewHeroDetailEquipMetalInfo::Start() {
  if (_btnGetPath)
    _btnGetPath->onClick
        .Add([this] {
          if (!UserHeroData || !qualityData) return;
          // The medal id comes from the current quality row but the needed count from the next
          // one; without a next row the need is 0.
          const auto& next = UserHeroData->HeroNextQualityData();
          ViewGetPathInLevelMedal::ShowMedalPath(
              UserHeroData, CItemManage::GetItemCount(qualityData->medal_id), next ? next->medal_num : 0);
        })
        .Release();
  if (_btnUpQuality) _btnUpQuality->onClick.Add(this, &ViewHeroDetailEquipMetalInfo::OnClickUpQuality);
}

// m_listening keeps the handler from being added twice. The state is worked out again because the
// medal counts may have changed while the panel was disabled.
void ViewHeroDetailEquipMetalInfo::OnEnable() {
  if (!m_listening) UserHeroManager::OnUpdateHero().Add(this, &ViewHeroDetailEquipMetalInfo::UpdateHero);
  m_listening = true;
  UpdateQualityState();
}

void ViewHeroDetailEquipMetalInfo::OnDisable() {
  if (m_listening) UserHeroManager::OnUpdateHero().Remove(this, &ViewHeroDetailEquipMetalInfo::UpdateHero);
  m_listening = false;
}

void ViewHeroDetailEquipMetalInfo::Init(HeroPtr heroData, ViewHeroDetail::HeroNotice update) {
  UserHeroData = std::move(heroData);
  OnUpdateHero = std::move(update);
  Refresh();
}

// qualityData must be set first, since UpdateQualityState reads it. The queue is looked up only
// while IsUpRanking is false, so repeated refreshes do not watch the same upgrade twice.
void ViewHeroDetailEquipMetalInfo::Refresh() {
  qualityData = UserHeroData ? UserHeroData->HeroQualityData() : nullptr;
  UpdateQualityState();
  if (!IsUpRanking) IsUpRanking = UpdateUpQualityQue();
}

// With a next row needing 30, owning 29 gives NotEnough and stops the pulse, while 30 gives Enough
// and starts it. Without a next row the state is Max, which pulses too and hides the path button.
// With no hero or quality data, UpState keeps its former value.
void ViewHeroDetailEquipMetalInfo::UpdateQualityState() {
  if (!qualityData || !UserHeroData) return;
  const int own = CItemManage::GetItemCount(qualityData->medal_id);
  const int quality = UserHeroData->record.quality();
  if (const auto& next = UserHeroData->HeroNextQualityData()) {
    if (_btnGetPath) _btnGetPath->gameObject().SetActive(true);
    if (_viewMedalNum) _viewMedalNum->Init(own, next->medal_num, quality);
    if (own < next->medal_num) {
      UpState = EmMetalState::NotEnough;
      if (_viewMedalNum) StopPulse(_viewMedalNum->gameObject());
      return;
    }
    UpState = EmMetalState::Enough;
  } else {
    UpState = EmMetalState::Max;
    if (_viewMedalNum) _viewMedalNum->Init(own, -1, quality);
    if (_btnGetPath) _btnGetPath->gameObject().SetActive(false);
  }
  if (_viewMedalNum) StartPulse(_viewMedalNum->gameObject(), 1.05f);
}

// The callers keep the result in IsUpRanking. Both callbacks hold a Ref and test it, because they
// can run after this panel is gone.
bool ViewHeroDetailEquipMetalInfo::UpdateUpQualityQue() {
  if (!UserHeroData) return false;
  engine::Ref<ViewHeroDetailEquipMetalInfo> self(this);
  return WatchRiseQueue(
      PROCESS_TYPE::PROCESS_TYPE_Hero_Quality, PROCESS_TYPE_UI::PROCESS_Type_UpHeroQuality,
      UserHeroData->record.heroid(), _posProcessTrain().Get(),
      [self](const engine::Ref<ViewProgressUpTrainSolider>& bar) {
        if (self) self->_barTrainSolider = bar;
      },
      [self] {
        if (self) self->OnQueueEnded();
      });
}

// The flag is cleared before Refresh, which would otherwise skip looking for a following queue.
// The hero is fetched again by id so that the panel shows its current record.
void ViewHeroDetailEquipMetalInfo::OnQueueEnded() {
  IsUpRanking = false;
  if (UserHeroData) UserHeroData = GlobalData::GetUserHeroByID(UserHeroData->record.heroid());
  Refresh();
}

// A running upgrade is tested first, since UpState can read Enough meanwhile. The choice window
// gets empty callbacks: the panel learns of the change through UpdateHero.
void ViewHeroDetailEquipMetalInfo::OnClickUpQuality() {
  if (IsUpRanking) {
    HudText("已有英雄在升品中！");
  } else if (UpState == EmMetalState::Enough) {
    ViewSelectDiamonOrFreeUpQuality::ShowUpQuality(
        UserHeroData, [] {}, [] {});
  } else {
    HudText(UpState == EmMetalState::Max ? "已达极限！" : "勋章不足！");
  }
}

void ViewHeroDetailEquipMetalInfo::UpdateHero(EmHeroOption option, const HeroPtr& hero) {
  // Only the hero shown: a notice of another hero would put that hero into this panel.
  if (!hero || !UserHeroData || hero->record.heroid() != UserHeroData->record.heroid()) return;
  switch (option) {
    case EmHeroOption::UpQuality:
      if (!IsUpRanking) IsUpRanking = UpdateUpQualityQue();
      UserHeroData = hero;
      // The panel is refreshed before the opener is told, so the opener finds it on the new data;
      // the state is worked out once more after the opener's handler has run.
      Refresh();
      if (OnUpdateHero) OnUpdateHero(EmHeroOption::UpQuality, hero);
      UpdateQualityState();
      break;
    case EmHeroOption::EquipItem:
      UserHeroData = hero;
      Refresh();
      if (OnUpdateHero) OnUpdateHero(EmHeroOption::EquipItem, hero);
      break;
    default: break;
  }
}
