/*
 * Keeps the picker's choice of heroes in step with what its slots and grid items show. An accepted
 * tap on a slot or grid item ends in SelectHeroChange, which edits the shared list, sorts it and
 * raises SelectHeroCallBack; the slots then move, fill or empty themselves and the grid items
 * recompute their mark. isAdd and changeHeroID tell the slots what the last change was, so they
 * are written before the callback is raised. RefreshHandler makes both read the whole choice
 * afresh instead.
 */
#include "hero/ViewSelectHero.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "data/CharacterTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "hero/UserHeroExt.h"
#include "net/proto/response.pb.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/SpringPosition.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "player/CUserGeneralManage.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"

namespace {
struct SelectHeroState {
  SelectHeroType type = SelectHeroType::March;
  engine::Ref<ViewSelectHero> instance;
  SelectHeroHandler selectHeroCallBack;
  engine::Delegate<void()> refreshHandler;
  bool isAdd = false;
  int changeHeroID = -1;
  bool isLock = false;
};
SelectHeroState& State() {
  return ClientState<SelectHeroState>();
}
constexpr float kSpringAfterAdd = 8.0f;
constexpr float kSpringAfterRemove = 10.0f;

std::shared_ptr<RpgHeroClientData> HeroRow(int heroId) {
  return TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, heroId);
}
// The lord's hero id; 0 without a lord record.
int LordHeroId() {
  const auto& general = CUserGeneralManage::UserGeneral();
  return general ? general->heroid() : 0;
}
void Hud(const std::string& text) {
  if (auto ui = UIManager::Instance()) ui->AddHudText(text);
}
void HudFull() {
  Hud("[ff0000]" + LanguageString::GetLang("PVEui_012") + "[-]");
}
// In CityWallDefend mode the lord's hero stays in the choice: true (and the notice) for it.
bool KeepsLordHero(int heroId) {
  if (SelectHeroClass::selectHeroType() != SelectHeroType::CityWallDefend) return false;
  const int lord = LordHeroId();
  // The record is checked as well because LordHeroId gives 0 without one, and an empty slot can
  // hold hero id 0, which would then pass for the lord's hero.
  if (!CUserGeneralManage::UserGeneral() || heroId != lord) return false;
  Hud(LanguageString::GetLang("wall_006"));
  return true;
}
float AttackDistance(RpgHeroClientData& row) {
  const auto model = row.DtModel();
  return model ? model->rpgAttackDistance : 0.0f;
}
// Whether a goes before b: attribute type, then attack distances whose difference truncates to
// a whole number below 0, then hero id.
bool Before(RpgHeroClientData& a, RpgHeroClientData& b) {
  if (a.attributeType != b.attributeType) return a.attributeType < b.attributeType;
  // Distances 2.0 and 3.5 differ by -1.5, truncated to -1, so a goes first; 2.5 and 3.2 differ by
  // -0.7, truncated to 0, so the ids decide.
  const auto apart = static_cast<int>(std::trunc(AttackDistance(a) - AttackDistance(b)));
  if (apart != 0) return apart < 0;
  return a.id < b.id;
}
}  // namespace

SelectHeroType& SelectHeroClass::selectHeroType() {
  return State().type;
}

engine::Ref<ViewSelectHero>& ViewSelectHero::Instance() {
  return State().instance;
}
SelectHeroHandler& ViewSelectHero::SelectHeroCallBack() {
  return State().selectHeroCallBack;
}
engine::Delegate<void()>& ViewSelectHero::RefreshHandler() {
  return State().refreshHandler;
}
bool& ViewSelectHero::isAdd() {
  return State().isAdd;
}
int& ViewSelectHero::changeHeroID() {
  return State().changeHeroID;
}

void ViewSelectHero::Awake() {
  if (m_awake) return;
  m_awake = true;
  Instance() = engine::Ref<ViewSelectHero>(this);
  m_herosGridTr = engine::Ref<engine::Transform>(transform().Find("ScrollView/HeroGrid"));
  m_heroGrid = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "ScrollView/HeroGrid");
  if (m_herosGridTr && m_herosGridTr->childCount() > 0) {
    m_heroItemClone = m_herosGridTr->GetChild(0);
    m_heroItemClone->gameObject().SetActive(false);
  }
}

void ViewSelectHero::OnDisable() {
  GlobalData::DestroyItemList(itemTrList);
  isAdd() = false;
}

void ViewSelectHero::OnDestroy() {
  // A newer picker may already have put itself into Instance, and destroying the older one must
  // not clear that.
  if (Instance().Get() == this) Instance() = {};
}

void ViewSelectHero::SetLstSeletHeros(std::shared_ptr<UserHeroList> heroes) {
  // Null becomes an empty list because GetSelectHero, SortHero and others dereference
  // m_selectHeroList unchecked. A given list is shared with the caller, so later sorting and
  // removals show up there too.
  m_selectHeroList = heroes ? std::move(heroes) : std::make_shared<UserHeroList>();
}

void ViewSelectHero::Refresh() {
  Awake();
  m_heroDataList = GlobalData::GetAllUserHero();
  GlobalData::DestroyItemList(itemTrList);
  if (!m_selectHeroList || !m_herosGridTr || !m_heroItemClone) return;
  OnSelectHero callback;
  callback.Add(this, &ViewSelectHero::SelectHeroChange);
  for (const auto& hero : m_heroDataList) {
    auto copy = GlobalData::CloneItem(m_herosGridTr.Get(), m_heroItemClone.Get());
    if (!copy) continue;
    // Init runs before the copy is activated, so that RefreshUI, called from the item's OnEnable,
    // already has the hero row it compares with the choice.
    if (auto item = copy->gameObject().GetComponent<ViewHeroDataItemBase>()) item->Init(hero, callback);
    copy->gameObject().SetActive(true);
    itemTrList.push_back(copy);
  }
  if (m_heroGrid) m_heroGrid->Reposition();
}

std::vector<int> ViewSelectHero::GetSelectHero() const {
  std::vector<int> ids;
  for (const auto& hero : *m_selectHeroList) ids.push_back(hero->record.heroid());
  return ids;
}

// When the choice is full, an addition ends with the notice: the list stays as it was and no
// callback is raised.
void ViewSelectHero::SelectHeroChange(bool select, const HeroPtr& hero) {
  if (!hero) return;
  const int id = hero->record.heroid();
  isAdd() = select;
  changeHeroID() = id;
  auto& list = *m_selectHeroList;
  if (select) {
    // Opens the lock for this addition, so that one empty slot, and only one, can take the new
    // hero in ReSet.
    ViewSelectHeroItemBase::isLock() = false;
    if (IsSelectMaxCount()) {
      HudFull();
      return;
    }
    int at = -1;
    if (!IsSelectHero(id, at)) list.push_back(hero);  // a chosen hero is chosen once
  } else {
    const auto found = std::find_if(list.begin(), list.end(),
                                    [id](const HeroPtr& chosen) { return chosen->record.heroid() == id; });
    if (found != list.end()) list.erase(found);
  }
  UpdatePosition();
}

void ViewSelectHero::UpdatePosition() {
  SortHero();
  SelectHeroCallBack().Invoke();
}

void ViewSelectHero::Reset() {
  RefreshHandler().Invoke();
}

bool ViewSelectHero::IsSelectMaxCount(int& count) const {
  // Heroes without a row are left out of the count, as SortHero drops them anyway. While MaxSelect
  // still has its initial 0, even an empty choice counts as full, so a host has to set it before
  // heroes can be added.
  count = static_cast<int>(std::count_if(m_selectHeroList->begin(), m_selectHeroList->end(),
                                         [](const HeroPtr& hero) { return HeroRow(hero->record.heroid()); }));
  return count >= MaxSelect;
}

bool ViewSelectHero::IsSelectMaxCount() const {
  int count = 0;
  return IsSelectMaxCount(count);
}

bool ViewSelectHero::IsSelectHero(int heroId, int& index) const {
  const auto& list = *m_selectHeroList;
  for (std::size_t at = 0; at < list.size(); ++at)
    if (list[at]->record.heroid() == heroId) {
      index = static_cast<int>(at);
      return true;
    }
  index = -1;
  return false;
}

// Sorts the choice on each call and answers from the sorted rows, which do not put the lord's hero
// first. With rows 3, 7, 5 and lord 7 the list becomes 7, 3, 5: index 0 gives hero 3, standing at
// place 1, and index 1 gives hero 7 at place 0. An index outside the rows gives 0.
int ViewSelectHero::GetDefaultID(int index) {
  const auto rows = SortHero();
  if (index < 0 || index >= static_cast<int>(rows.size())) return 0;
  return rows[static_cast<std::size_t>(index)]->id;
}

std::vector<std::shared_ptr<RpgHeroClientData>>& ViewSelectHero::SortHero(
    std::vector<std::shared_ptr<RpgHeroClientData>>& rows) {
  // An insertion sort: stable and sound whatever the comparison answers (distances that differ
  // by less than 1 count as equal, which is no strict weak order), and there are few rows.
  for (std::size_t at = 1; at < rows.size(); ++at)
    for (std::size_t back = at; back > 0 && Before(*rows[back], *rows[back - 1]); --back)
      std::swap(rows[back], rows[back - 1]);
  return rows;
}

std::vector<std::shared_ptr<RpgHeroClientData>> ViewSelectHero::SortHero() {
  std::vector<std::shared_ptr<RpgHeroClientData>> rows;
  std::map<int, HeroPtr> byId;
  for (const auto& hero : *m_selectHeroList) {
    const int id = hero->record.heroid();
    auto row = HeroRow(id);
    // emplace fails for an id already met, so of duplicates the first stays; byId also keeps the
    // heroes alive while the list is cleared.
    if (!row || !byId.emplace(id, hero).second) continue;
    rows.push_back(std::move(row));
  }
  SortHero(rows);
  auto& list = *m_selectHeroList;
  // The list object is refilled, not replaced, because the host may hold the same one.
  list.clear();
  const int lord = CUserGeneralManage::UserGeneral() ? LordHeroId() : 0;
  const auto lordHero = byId.find(lord);
  if (CUserGeneralManage::UserGeneral() && lordHero != byId.end()) list.push_back(lordHero->second);
  for (const auto& row : rows)
    if (!(CUserGeneralManage::UserGeneral() && row->id == lord)) list.push_back(byId[row->id]);
  return rows;
}

bool& ViewSelectHeroItemBase::isLock() {
  return State().isLock;
}

void ViewSelectHeroItemBase::Awake() {
  itemBtn = gameObject().GetComponent<widgets::UIButton>();
  if (itemBtn) itemBtn->onClick.Add([this] { ItemOnClick(); }).Release();
  m_heroId = -1;
}

// Changes made while the slot was disabled were not heard, so enabling reads the choice afresh.
void ViewSelectHeroItemBase::OnEnable() {
  ViewSelectHero::SelectHeroCallBack().Add(this, &ViewSelectHeroItemBase::ReSet);
  ViewSelectHero::RefreshHandler().Add(this, &ViewSelectHeroItemBase::Refresh);
  Refresh();
}

void ViewSelectHeroItemBase::OnDisable() {
  ViewSelectHero::SelectHeroCallBack().Remove(this, &ViewSelectHeroItemBase::ReSet);
  ViewSelectHero::RefreshHandler().Remove(this, &ViewSelectHeroItemBase::Refresh);
  m_heroId = -1;
}

// A positive strength lets the slot glide to the place by a spring, 0 puts it there at once. An
// index outside posVecArr, such as the -1 of an unchosen hero, moves nothing.
void ViewSelectHeroItemBase::MoveTo(int index, float strength) {
  if (index < 0 || index >= static_cast<int>(posVecArr.size())) return;
  const auto& place = posVecArr[static_cast<std::size_t>(index)];
  if (strength > 0.0f)
    widgets::SpringPosition::Begin(gameObject(), place, strength);
  else
    transform().SetLocalPosition(place);
}

void ViewSelectHeroItemBase::Refresh() {
  if (auto& picker = ViewSelectHero::Instance()) {
    m_heroId = picker->GetDefaultID(transform().GetSiblingIndex());
    int at = -1;
    picker->IsSelectHero(m_heroId, at);
    MoveTo(at, 0.0f);
  }
  SetUI();
}

// Say heroes 3 and 5 are shown and 4 is added between them: the slots of 3 and 5 glide to places 0
// and 2, and the first empty slot called takes 4 and jumps to place 1. On a removal the slot
// holding that hero empties and the other filled ones glide to their new places.
void ViewSelectHeroItemBase::ReSet() {
  auto& picker = ViewSelectHero::Instance();
  if (!picker) return;
  int at = -1;
  if (ViewSelectHero::isAdd()) {
    if (m_heroId >= 1) {
      picker->IsSelectHero(m_heroId, at);
      MoveTo(at, kSpringAfterAdd);
      return;
    }
    if (isLock()) return;
    // Set before the slot fills itself: the remaining empty slots get the same callback and must
    // leave this hero alone.
    isLock() = true;
    m_heroId = ViewSelectHero::changeHeroID();
    ClientData = HeroRow(m_heroId);
    picker->IsSelectHero(m_heroId, at);
    MoveTo(at, 0.0f);
    SetUI();
    return;
  }
  if (m_heroId == ViewSelectHero::changeHeroID()) {
    m_heroId = -1;
    ClientData = nullptr;
  } else {
    picker->IsSelectHero(m_heroId, at);
    MoveTo(at, kSpringAfterRemove);
  }
  SetUI();
}

void ViewSelectHeroItemBase::ItemOnClick() {
  if (KeepsLordHero(m_heroId)) return;
  auto& picker = ViewSelectHero::Instance();
  if (!picker || m_heroId < 1) return;
  auto hero = GlobalData::GetUserHeroByID(m_heroId);
  // SelectHeroChange compares only the hero id on removal, so a blank record carrying the id is
  // enough when GlobalData returns no hero.
  if (!hero) hero = std::make_shared<common::ClientUserHero>();
  hero->record.set_heroid(m_heroId);
  picker->SelectHeroChange(false, hero);
}

void ViewHeroDataItemBase::Awake() {
  _btnExped = gameObject().GetComponent<widgets::UIButton>();
  if (_btnExped) _btnExped->onClick.Add([this] { ItemOnClick(); }).Release();
}

void ViewHeroDataItemBase::OnEnable() {
  ViewSelectHero::SelectHeroCallBack().Add(this, &ViewHeroDataItemBase::RefreshUI);
  ViewSelectHero::RefreshHandler().Add(this, &ViewHeroDataItemBase::RefreshUI);
  RefreshUI();
}

void ViewHeroDataItemBase::OnDisable() {
  ViewSelectHero::SelectHeroCallBack().Remove(this, &ViewHeroDataItemBase::RefreshUI);
  ViewSelectHero::RefreshHandler().Remove(this, &ViewHeroDataItemBase::RefreshUI);
}

void ViewHeroDataItemBase::Init(const HeroPtr& userHero, const OnSelectHero& callback) {
  UserHeroData = userHero;
  if (userHero) CharacterData = userHero->ClientData();
  onSelectHero = callback;
}

// Reads the mark from the list, so it also follows changes made through a slot. Without a picker
// it stays as it is.
void ViewHeroDataItemBase::RefreshUI() {
  int at = -1;
  if (auto& picker = ViewSelectHero::Instance())
    _isExped = CharacterData && picker->IsSelectHero(CharacterData->id, at);
}

void ViewHeroDataItemBase::ItemOnClick() {
  auto& picker = ViewSelectHero::Instance();
  if (!picker || !UserHeroData) return;
  // Checked before the mark is flipped: SelectHeroChange refuses a full choice without raising the
  // callback, and the flipped mark would then stay.
  if (!_isExped && picker->IsSelectMaxCount()) {
    HudFull();
    return;
  }
  if (_isExped && KeepsLordHero(UserHeroData->record.heroid())) return;
  _isExped = !_isExped;
  onSelectHero.Invoke(_isExped, UserHeroData);
}
