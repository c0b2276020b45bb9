/*
 * Builds the hero page cell by cell and keeps it in step with the hero store. Fill merges owned
 * heroes with those the medals can recruit, sorts them and starts one short-delayed coroutine per
 * hero, which clones a hidden template through MakeCell. Hero notices reach a cell through
 * OnNotice, which checks the option and passes it to the virtual UpdateHero. A tap travels through
 * onSelectHero to ShowHeroDetail, which opens the detail window or asks to recruit. After a
 * recruitment OnUnlocked must update the store before it looks up the new hero's place and swaps
 * the cells.
 */
#include "hero/ViewHeroBag.h"

#include <algorithm>

#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/CharacterTables.h"
#include "data/LanguageString.h"
#include "hero/UserHeroExt.h"
#include "hero/ViewHeroDetail.h"
#include "hero/ViewHeroEquips.h"
#include "hero/ViewHeroMedals.h"
#include "net/proto/request.pb.h"
#include "platform/engine/EngineException.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/CItemCell.h"
#include "player/CItemManage.h"
#include "player/EmBagItemType.h"
#include "player/RoleInfo.h"
#include "player/ViewBuyItem.h"
#include "ui/TsTools.h"
#include "ui/ViewSureOption.h"

// ---- [SECTION] The cell base ------------------------------------------------------------------

ViewHeroBagItemBase::~ViewHeroBagItemBase() = default;

void ViewHeroBagItemBase::Awake() {
  _sprHead = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Head");
  _labName = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Name");
  _sprQuality = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Img_Bg");
  _btnSelect = gameObject().GetComponent<widgets::UIButton>();
  if (_btnSelect) _btnSelect->onClick.Add(this, &ViewHeroBagItemBase::OnSelectItem);
}

// The first drawing happens here: MakeCell stores the hero before it activates the copy, so
// RefreshUI finds its data.
void ViewHeroBagItemBase::Start() {
  // One subscription per cell, kept while the cell lives (also while hidden).
  if (!m_listening) {
    UserHeroManager::OnUpdateHero().Add(this, &ViewHeroBagItemBase::OnNotice);
    m_listening = true;
  }
  RefreshUI();
}

// The delegate holds a handler bound to this object, so it must be removed before the cell goes
// away; the flag skips cells that never subscribed.
void ViewHeroBagItemBase::OnDestroy() {
  if (m_listening) UserHeroManager::OnUpdateHero().Remove(this, &ViewHeroBagItemBase::OnNotice);
  m_listening = false;
}

// Stores only; a cell already on screen needs RefreshUI afterwards.
void ViewHeroBagItemBase::Init(HeroPtr data, int index) {
  UserHeroData = std::move(data);
  Index = index;
}

void ViewHeroBagItemBase::SetId(int id) {
  _id = id;
  // The id is padded to three digits: 7 gives "Hero_007".
  if (_sprHead) _sprHead->SetSpriteName("Hero_" + StringUtils::Format("{0:000}", id));
}

void ViewHeroBagItemBase::RefreshUI() {
  if (!UserHeroData) return;
  _rank = UserHeroData->record.rank();
  _lev = UserHeroData->record.level();
  // Without a table row the head and name stay as they were, while the quality frame is still
  // drawn.
  if (const auto& row = UserHeroData->ClientData()) {
    if (auto* head = _sprHead.Get()) head->SetSpriteName(row->icon);
    if (auto* name = _labName.Get()) name->SetText(LanguageString::GetLang(row->name));
  }
  if (auto* quality = _sprQuality.Get()) quality->SetSpriteName(UserHeroData->StrQuality());
}

void ViewHeroBagItemBase::OnSelectItem() {
  if (onSelectHero) onSelectHero(engine::Ref<ViewHeroBagItemBase>(this), UserHeroData);
}

void ViewHeroBagItemBase::UpdateHero(EmHeroOption, const HeroPtr&) {}

// UnLockHero is the highest option accepted; a value outside the range throws before the cell's
// data is touched.
void ViewHeroBagItemBase::OnNotice(EmHeroOption option, const HeroPtr& heroData) {
  if (static_cast<int>(option) < 0 || static_cast<int>(option) > static_cast<int>(EmHeroOption::UnLockHero))
    throw engine::EngineException(
        "Specified argument was out of the range of valid values. Parameter name: option");
  UpdateHero(option, heroData);
}

// ---- [SECTION] The owned and recruit cells ----------------------------------------------------

namespace {

// Compares ids, not pointers, because a notice may bring another object for the same hero. A null
// on either side never matches.
bool SameHero(const HeroPtr& a, const HeroPtr& b) {
  return a && b && a->record.heroid() == b->record.heroid();
}

void InitStrip(const engine::Ref<ViewHeroEquips>& strip, const HeroPtr& hero) {
  if (auto* equips = strip.Get()) equips->Init(hero, EmEquipStyle::HeroBag);
}

// A cell's answer to a notice: a worn trophy redraws its strip, a level, rank or quality the cell.
void Follow(ViewHeroBagItemBase& cell, EmHeroOption option, const engine::Ref<ViewHeroEquips>& strip) {
  // RefreshUI is virtual, so the derived cell redraws in full, strip included. EquipItem takes the
  // shorter way and redraws the strip alone; other options change nothing.
  switch (option) {
    case EmHeroOption::EquipItem: InitStrip(strip, cell.UserHeroData); break;
    case EmHeroOption::UpExp:
    case EmHeroOption::UpRank:
    case EmHeroOption::UpQuality: cell.RefreshUI(); break;
    default: break;
  }
}

}  // namespace

void ViewHeroBagItem::Awake() {
  ViewHeroBagItemBase::Awake();
  _labLev = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Lev");
  _sprRankStar = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Rank_Star");
  _ViewHeroEquips = TsTools::FindChildCom<ViewHeroEquips>(&transform(), "ViewHeroEquips");
  _sprType = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Type");
}

void ViewHeroBagItem::RefreshUI() {
  ViewHeroBagItemBase::RefreshUI();
  if (!UserHeroData) return;
  // The star sprite is named by the bare rank, so rank 3 uses the sprite "3".
  if (auto* rank = _sprRankStar.Get()) rank->SetSpriteName(std::to_string(UserHeroData->record.rank()));
  if (auto* level = _labLev.Get()) level->SetText(std::to_string(UserHeroData->record.level()));
  if (auto* type = _sprType.Get(); type && UserHeroData->ClientData())
    type->SetSpriteName("Attrib_" + std::to_string(UserHeroData->ClientData()->attributeType));
  InitStrip(_ViewHeroEquips, UserHeroData);
}

void ViewHeroBagItem::UpdateHero(EmHeroOption option, const HeroPtr& heroData) {
  // The record is replaced only when the notice is about this hero. Follow runs either way and
  // draws from the record held here, so another hero's data never gets into the cell.
  if (SameHero(heroData, UserHeroData)) UserHeroData = heroData;
  Follow(*this, option, _ViewHeroEquips);
}

void ViewNewHeroBagItem::Awake() {
  ViewHeroBagItemBase::Awake();
  _ViewHeroEquips = TsTools::FindChildCom<ViewHeroEquips>(&transform(), "ViewHeroEquips");
}

void ViewNewHeroBagItem::RefreshUI() {
  ViewHeroBagItemBase::RefreshUI();
  // Must follow the base call, which sets the frame from the hero's own quality; here the fixed
  // recruit frame replaces it.
  if (_sprQuality) _sprQuality->SetSpriteName("hero_1");
  InitStrip(_ViewHeroEquips, UserHeroData);
}

void ViewNewHeroBagItem::UpdateHero(EmHeroOption option, const HeroPtr& heroData) {
  // A recruit cell leaves at once on a notice about another hero.
  if (!SameHero(heroData, UserHeroData)) return;
  UserHeroData = heroData;
  Follow(*this, option, _ViewHeroEquips);
}

// ---- [SECTION] The page -----------------------------------------------------------------------

void ViewHeroBag::Awake() {
  _itemHeroData = TsTools::FindChildCom<ViewHeroBagItem>(&transform(), "ViewHeroBagItem");
  _itemNewHeroData = TsTools::FindChildCom<ViewNewHeroBagItem>(&transform(), "ViewNewHeroBagItem");
  _grid = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "Panel/Grid");
  _btnAddExp = TsTools::FindChildCom<widgets::UIButton>(&transform(), "BtnExpPanel/Btn_Exp");
  // The two templates stay hidden and serve only as models; MakeCell activates each copy.
  if (_itemHeroData) _itemHeroData->gameObject().SetActive(false);
  if (_itemNewHeroData) _itemNewHeroData->gameObject().SetActive(false);
}

void ViewHeroBag::OnEnable() {
  // The flag lets Fill run once, which also keeps the click handler it adds to the exp button from
  // being added twice.
  if (!m_filled) {
    m_filled = true;
    Fill();
    return;
  }
  // _loadIndex counts the cells made, so a value below the total means some loaders did not
  // finish.
  if (_loadIndex < TotalCount()) LoadHeroByIndex(_loadIndex, TotalCount());
}

void ViewHeroBag::Fill() {
  AllItems.clear();
  // This is the page's own copy of the list, so the recruit candidates added below do not enter
  // the store.
  _lstHeros = GlobalData::GetAllUserHero();
  // GetHeroState fills the candidate; a medal counts only if its hero can be unlocked now and a
  // candidate came back.
  for (CItemCell* medal : CItemManage::GetTypeItemData(4, static_cast<int>(EmBagItemType::Rpg_Metal))) {
    HeroPtr candidate;
    if (medal && UserHeroManager::GetHeroState(*medal, candidate) == EmHeroOwnState::CanUnlock && candidate)
      _lstHeros.push_back(candidate);
  }
  // SortHero compares three ways, and a negative result puts x first. Being stable, the sort
  // leaves equal heroes in gathering order, owned ones before candidates.
  std::stable_sort(_lstHeros.begin(), _lstHeros.end(), [](const HeroPtr& x, const HeroPtr& y) {
    return UserHeroManager::SortHero(x->record, y->record) < 0;
  });
  InitHeroBag(_lstHeros);
  if (_btnAddExp) {
    _btnAddExp->onClick.Add([] { ViewUseSpecialItem::ShowUseSpecialItem(EmBagItemType::Rpg_Consume); })
        .Release();
    // Decided once, while filling: the button shows only if the bag then holds at least one such
    // item.
    _btnAddExp->gameObject().SetActive(
        !CItemManage::GetTypeItemData(4, static_cast<int>(EmBagItemType::Rpg_Consume)).empty());
  }
}

void ViewHeroBag::InitHeroBag(UserHeroList heros) {
  _lstHeros = std::move(heros);
  _loadIndex = 0;
  // The flags must match the new list before loading starts, since the loaders index them by hero
  // place.
  m_made.assign(_lstHeros.size(), false);
  LoadHeroByIndex(0, TotalCount());
}

void ViewHeroBag::LoadHeroByIndex(int start, int end) {
  // The end is clipped to the list, and places whose cell exists are skipped, so overlapping
  // ranges do no harm.
  for (int i = start; i < end && i < TotalCount(); ++i)
    if (!m_made[static_cast<std::size_t>(i)])
      StartCoroutine(LoadHero(_lstHeros[static_cast<std::size_t>(i)], i));
}

engine::Task ViewHeroBag::LoadHero(HeroPtr data, int index) {
  // Each place waits its index in milliseconds, so index 40 waits 0.04 s. This spreads the cloning
  // out and keeps the cells coming in list order.
  co_await engine::WaitForSeconds{static_cast<float>(index) * 0.001f};
  // Checked after the wait because things may have changed meanwhile: the list may be shorter, or
  // a second loader for the same place may have made the cell.
  if (!data || !_grid || index >= static_cast<int>(m_made.size()) || m_made[static_cast<std::size_t>(index)])
    co_return;
  const bool recruit = UserHeroManager::IsCanUnlockHero(data->record.heroid());
  engine::Transform* model = recruit ? (_itemNewHeroData ? &_itemNewHeroData->transform() : nullptr)
                                     : (_itemHeroData ? &_itemHeroData->transform() : nullptr);
  if (!model) co_return;
  // Marked before the cloning, so a failed copy is not tried again.
  m_made[static_cast<std::size_t>(index)] = true;
  // Recruit cells stay out of AllItems, because OnUnlocked uses positions in it as places among
  // owned heroes.
  if (auto cell = MakeCell(*model, data, index); cell && !recruit) AllItems.push_back(cell);
  ++_loadIndex;
}

engine::Ref<ViewHeroBagItemBase> ViewHeroBag::MakeCell(engine::Transform& model, const HeroPtr& hero,
                                                       int index) {
  auto copy = GlobalData::CloneItem(&_grid->transform(), &model);
  // Asking for the base type finds either kind of cell, so one function serves both templates.
  auto cell =
      copy ? copy->gameObject().GetComponent<ViewHeroBagItemBase>() : engine::Ref<ViewHeroBagItemBase>();
  if (!cell) return cell;
  // Hero and index go in before activation, which leads to Start and its first RefreshUI.
  cell->UserHeroData = hero;
  cell->Index = index;
  copy->gameObject().SetActive(true);
  cell->onSelectHero = [this](const engine::Ref<ViewHeroBagItemBase>& item, const HeroPtr& selected) {
    ShowHeroDetail(item, selected);
  };
  _grid->AddChild(*copy);
  return cell;
}

void ViewHeroBag::ShowHeroDetail(const engine::Ref<ViewHeroBagItemBase>& item, const HeroPtr& hero) {
  if (!hero) return;
  if (!UserHeroManager::IsCanUnlockHero(hero->record.heroid())) {
    _curItemBase = item;
    ViewHeroDetail::ShowHeroDetailInfo(item, false);
    return;
  }
  request::HeroReq req;
  req.set_heroid(hero->record.heroid());
  // The answer may come after the page is gone; the reference is tested then, and a late answer is
  // dropped.
  engine::Ref<ViewHeroBag> self(this);
  ViewSureOption::ShowSureOption(
      [self, req, item] {
        UserHeroManager::SendUnlockHero(req, [self, item](const HeroPtr& newHero) {
          if (self) self->OnUnlocked(item, newHero);
        });
      },
      {}, "确定要招募该英雄吗？", "提示", "招募", "取消");
}

void ViewHeroBag::OnUnlocked(const engine::Ref<ViewHeroBagItemBase>& recruitCell, const HeroPtr& newHero) {
  // A refused recruitment carries no hero: nothing changes, neither the store nor the page.
  if (!newHero) return;
  ViewGotNewHero::ShowNewHero(newHero->record.heroid());
  // Must come before the list is read below, or the new hero would not be found in it.
  GlobalData::RoleData()->HeroManager.UpdateUserHero(newHero->record);
  const UserHeroList& owned = GlobalData::GetAllUserHero();
  const auto at =
      std::find_if(owned.begin(), owned.end(), [&](const HeroPtr& hero) { return SameHero(hero, newHero); });
  const int index = static_cast<int>(at - owned.begin());
  if (recruitCell && _grid) {
    _grid->RemoveChild(recruitCell->transform());
    recruitCell->transform().SetParent(nullptr);  // out of the layout before its deferred removal
    engine::Object::Destroy(&recruitCell->gameObject());
  }
  if (!_grid || !_itemHeroData) return;
  // Loaders may still be pending, so fewer cells than owned heroes can exist: index 7 with 5 cells
  // becomes 5, the end. A hero missing from the list gets the list's size as index and is clamped
  // the same way.
  const int position = std::clamp(index, 0, static_cast<int>(AllItems.size()));
  auto cell = MakeCell(_itemHeroData->transform(), at == owned.end() ? newHero : *at, position);
  if (!cell) return;
  // The owned cells stay in store order, each numbered by its place in the owned list (the page's
  // list from now on).
  const auto placed = AllItems.insert(std::next(AllItems.begin(), position), cell);
  _lstHeros = owned;
  int number = 0;
  for (const auto& item : AllItems)
    if (item) item->Index = number++;
  // Before the owned cell that follows it (recruit cells still waiting stay in front).
  const auto next = std::next(placed);
  if (next != AllItems.end() && *next)
    cell->transform().SetSiblingIndex((*next)->transform().GetSiblingIndex());
  else
    cell->transform().SetAsLastSibling();
  // Last, so that one layout pass covers both the removed recruit cell and the moved new one.
  _grid->Reposition();
}
