/*
 * Keeps the heroes chosen for a march and passes the choice and its lead sum to the host. A bag
 * cell reports a tap to SelectHeroChange, which edits m_selectHeroList and runs UpdateSelect to
 * recompute the effects, sort the list and tell the listeners. SetSelectList is the other route:
 * it refills the slots after waking, a quick select or a cancelled edit, and reports through
 * onSure. Cells and slots learn of a change through the static isAdd and changeHeroID, so these
 * are set before a redraw is raised.
 */
#include "march/ViewSelectMarchHero.h"

#include <algorithm>
#include <optional>

#include "city/CUserWallManage.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "data/CharacterTables.h"
#include "data/HeroTables.h"
#include "data/InvariantNumber.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "hero/UserHeroExt.h"
#include "hero/ViewSkillMarchInfoItem.h"
#include "march/ViewHeroMarchSelectItem.h"
#include "march/ViewMarchHeroItem.h"
#include "march/ViewShowHeroMarch.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "player/CUserGeneralManage.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"

namespace {

constexpr int kMarchSkillType = 2;  // a legion skill that acts on the march

// Reached through the static accessors, so code without a panel reference can read it and finds
// these defaults before the first change.
struct MarchHeroSlot {
  engine::Ref<ViewSelectMarchHero> instance;
  SelectHeroHandler selectHeroCallBack;
  bool isAdd = false;
  int changeHeroID = -1;
};

void SetActive(const engine::Ref<engine::Transform>& object, bool active) {
  if (object) object->gameObject().SetActive(active);
}

// Empty while no lord record is there; callers test for that first, so no hero is then taken for
// the lord's.
std::optional<int> LordHero() {
  const auto& lord = CUserGeneralManage::UserGeneral();
  return lord ? std::optional<int>(lord->heroid()) : std::nullopt;
}

// A hero without a row or model counts as distance 0 and so sorts ahead of those with a positive
// distance in its attribute type.
float AttackDistance(const HeroPtr& hero) {
  const auto& row = hero->ClientData();
  if (!row) return 0.0f;
  const auto model = row->DtModel();
  return model ? model->rpgAttackDistance : 0.0f;
}

}  // namespace

engine::Ref<ViewSelectMarchHero>& ViewSelectMarchHero::Instance() {
  return ClientState<MarchHeroSlot>().instance;
}

SelectHeroHandler& ViewSelectMarchHero::SelectHeroCallBack() {
  return ClientState<MarchHeroSlot>().selectHeroCallBack;
}

bool& ViewSelectMarchHero::isAdd() {
  return ClientState<MarchHeroSlot>().isAdd;
}

int& ViewSelectMarchHero::changeHeroID() {
  return ClientState<MarchHeroSlot>().changeHeroID;
}

void ViewSelectMarchHero::Awake() {
  Instance() = engine::Ref<ViewSelectMarchHero>(this);
  _maxMarchHero = CUserWallManage::MaxDefendHero();
  // The slot class gets the same maximum before the slots are collected below, so both sides work
  // with one number.
  ViewHeroMarchSelectItem::MaxHeroMarch() = _maxMarchHero;
  const engine::Transform* root = &transform();
  _tsView = transform().Find("view");
  _tsSelect = transform().Find("select");
  _sprLord = transform().Find("view/SelectHeroGrid/lingzhu");
  _objMarchHeroItem = TsTools::FindChildCom<ViewMarchHeroItem>(root, "select/ViewMarchHeroItem");
  _labLeadEffect = TsTools::FindChildCom<widgets::UILabel>(root, "select/ScrollView/Lab_LeadEffect");
  _labLeadSum = TsTools::FindChildCom<widgets::UILabel>(root, "select/Lab_LeadSum");
  _btnSure = TsTools::FindChildCom<widgets::UIButton>(root, "select/Btn_Sure");
  _btnReturn = TsTools::FindChildCom<widgets::UIButton>(root, "select/Btn_Return");
  _btnSClear = TsTools::FindChildCom<widgets::UIButton>(root, "select/Btns/Btn_ClearHero");
  _btnSAll = TsTools::FindChildCom<widgets::UIButton>(root, "select/Btns/Btn_AllHero");
  _tabGrid = TsTools::FindChildCom<widgets::UIGrid>(root, "select/ScrollView/Grid");
  _tsShowHeroMarchTips = TsTools::FindChildCom<ViewShowHeroMarch>(root, "tips");
  // A path that finds no object adds nothing, so the list can end up shorter than kSlots;
  // ShowStateAdd then leaves the placeholders alone.
  StateAdd.clear();
  for (const auto& path : StateAddPaths)
    if (const auto object = transform().Find(path)) StateAdd.emplace_back(&object->gameObject());
  if (_objMarchHeroItem) _objMarchHeroItem->gameObject().SetActive(false);
  SetActive(_sprLord, false);
  if (_btnSure) _btnSure->onClick.Add(this, &ViewSelectMarchHero::SureOnClick);
  if (_btnReturn) _btnReturn->onClick.Add(this, &ViewSelectMarchHero::ReturnOnClick);
  if (const auto grid = transform().Find("view/SelectHeroGrid")) {
    for (int i = 0; i < kSlots && i < grid->childCount(); ++i) {
      auto& slot = _arrHeroItem[static_cast<std::size_t>(i)];
      slot = grid->GetChild(i)->gameObject().GetComponent<ViewHeroMarchSelectItem>();
      // CurIndex ties the slot to its place in the choice: the child at position i stands for
      // entry i of m_selectHeroList.
      if (slot) slot->CurIndex = i;
    }
  }
  SetSelectList();
}

// Each enabling starts from a fresh hero list and an empty choice; the list must be loaded before
// BuildBag, which makes its cells from it.
void ViewSelectMarchHero::OnEnable() {
  m_heroDataList = GlobalData::GetAllUserHero();
  m_selectHeroList.clear();
  BuildBag();
}

// The cell map is emptied together with the cells, so no entry refers to a destroyed one.
void ViewSelectMarchHero::OnDisable() {
  GlobalData::DestroyItemList(itemTrList);
  _dicHeroBag.clear();
  isAdd() = false;
}

// Clears the shared reference only while it still points here; a panel that registered later keeps
// its place.
void ViewSelectMarchHero::OnDestroy() {
  if (Instance().Get() == this) Instance() = {};
}

// A cell per hero of the player, in the hero manager's order, each choosing through
// SelectHeroChange and showing its hero's tips from its head.
void ViewSelectMarchHero::BuildBag() {
  // Removing the former cells first keeps a repeated build from showing a hero twice.
  GlobalData::DestroyItemList(itemTrList);
  _dicHeroBag.clear();
  if (!_objMarchHeroItem || !_tabGrid) return;
  OnSelectHero choose;
  choose.Add(this, &ViewSelectMarchHero::SelectHeroChange);
  for (std::size_t i = 0; i < m_heroDataList.size(); ++i) {
    const HeroPtr& hero = m_heroDataList[i];
    if (!hero) continue;
    auto copy = GlobalData::CloneItem(&_tabGrid->transform(), &_objMarchHeroItem->transform());
    if (!copy) continue;
    // The template is kept hidden, so its copy has to be switched on.
    copy->gameObject().SetActive(true);
    auto cell = copy->gameObject().GetComponent<ViewMarchHeroItem>();
    if (!cell) continue;
    cell->Init(hero, choose);
    // The handler keeps the index rather than the hero, and QuickSelect can replace m_heroDataList
    // with a shorter one; the bound is therefore tested when the handler runs.
    cell->onShowDetail
        .Add([this, i](bool, const HeroPtr&) {
          if (i < m_heroDataList.size()) ShowHeroDetailMarchSkill(m_heroDataList[i]);
        })
        .Release();
    _dicHeroBag[hero->record.heroid()] = cell;
    itemTrList.push_back(copy);
  }
  // One layout pass after the loop places all cells together.
  _tabGrid->Reposition();
}

void ViewSelectMarchHero::ShowHeroDetailMarchSkill(const HeroPtr& hero) {
  if (!_tsShowHeroMarchTips) return;
  if (!_tsShowHeroMarchTips->gameObject().activeSelf()) _tsShowHeroMarchTips->gameObject().SetActive(true);
  _tsShowHeroMarchTips->Init(hero);
}

std::vector<int> ViewSelectMarchHero::LstHeroSelect() const {
  std::vector<int> ids;
  for (const auto& [id, hero] : m_selectHeroList) ids.push_back(id);
  return ids;
}

// Searches the choice from the front. On a miss index becomes -1, so a caller may use it as a
// position only after a true result.
bool ViewSelectMarchHero::IsSelectHero(int heroId, int& index) const {
  for (std::size_t i = 0; i < m_selectHeroList.size(); ++i)
    if (m_selectHeroList[i].first == heroId) {
      index = static_cast<int>(i);
      return true;
    }
  index = -1;
  return false;
}

// A maximum of 0 counts as reached even with nobody chosen, since 0 >= 0.
bool ViewSelectMarchHero::IsSelectMaxCount() const {
  return static_cast<int64_t>(m_selectHeroList.size()) >= _maxMarchHero;
}

// With a maximum of 3 and hero states 1, 2, 1, 1, the walk covers the first three and picks the
// first and third; the fourth is not reached. The clones make these entries separate records from
// those in m_heroDataList.
void ViewSelectMarchHero::QuickSelect() {
  m_heroDataList = GlobalData::GetAllUserHero();
  m_selectHeroList.clear();
  // The clamp comes before the cast, because a negative maximum would turn into a huge unsigned
  // count.
  const auto walked = static_cast<std::size_t>(
      std::clamp<int64_t>(_maxMarchHero, 0, static_cast<int64_t>(m_heroDataList.size())));
  for (std::size_t i = 0; i < walked && m_selectHeroList.size() < kSlots; ++i) {
    const HeroPtr& hero = m_heroDataList[i];
    if (hero && hero->record.state() == 1)
      m_selectHeroList.emplace_back(hero->record.heroid(), hero->Clone());
  }
  SetSelectList();
}

// UpdateSelect brings the lead sum to 0, hides the sure button and redraws the listeners. It does
// not call onSure, so the empty choice is reported here.
void ViewSelectMarchHero::ClearAll() {
  m_selectHeroList.clear();
  isAdd() = false;
  UpdateSelect();
  if (onSure) onSure({}, 0);
}

// Takes the snapshot that ReturnOnClick goes back to, so it has to run before the player edits the
// choice.
void ViewSelectMarchHero::ShowBag() {
  SetActive(_tsSelect, true);
  SetActive(_tsView, true);
  isAdd() = !m_selectHeroList.empty();
  m_cacheHeroList = m_selectHeroList;
}

// Only switches the views: the choice stays as it is and nothing is reported to the host.
void ViewSelectMarchHero::HideBag() {
  SetActive(_tsSelect, false);
  SetActive(_tsView, !m_selectHeroList.empty());
}

void ViewSelectMarchHero::SelectHeroChange(bool select, const HeroPtr& hero) {
  if (!hero) return;
  const int id = hero->record.heroid();
  int index = -1;
  // Set ahead of UpdateSelect, whose callback makes the listeners read both values.
  isAdd() = select;
  changeHeroID() = id;
  if (select) {
    ViewHeroMarchSelectItem::isLock() = false;
    if (m_selectHeroList.size() >= kSlots) {
      if (auto ui = UIManager::Instance()) ui->AddHudText("[ff0000]出战人数已达到上限[-]");
      return;
    }
    // A hero already chosen is not added twice, though the redraw below still runs.
    if (!IsSelectHero(id, index)) m_selectHeroList.emplace_back(id, hero);
  } else if (IsSelectHero(id, index)) {
    m_selectHeroList.erase(m_selectHeroList.begin() + index);
  }
  UpdateSelect();
}

// Adds up from 0 on each call, so repeated calls do not accumulate: heroes leading 1000 and 1500
// give 2500. An entry without a record adds neither text nor lead.
void ViewSelectMarchHero::UpdateEffect() {
  leadAddSum = 0;
  // This colour tag stays open across the whole text and is closed by the last "[-]" in SetText;
  // the inner colours close themselves.
  std::string text = "[00ff00]";
  std::string skills;
  const auto lord = LordHero();
  bool lordChosen = false;
  for (const auto& [id, hero] : m_selectHeroList) {
    if (lord && id == *lord) lordChosen = true;
    skills += GetSkillDesc(hero);
    if (hero) leadAddSum += hero->LeadArmyNum();
  }
  if (lordChosen) text += "[ffff00]" + LanguageString::GetLang("scout_024") + "[-]\n";
  SetActive(_sprLord, lordChosen);
  if (skills.empty()) skills = "[ffffff]" + LanguageString::GetLang("YXty_009") + "[-]";
  if (_labLeadEffect) _labLeadEffect->SetText(text + skills + "[-]");
  if (_labLeadSum) _labLeadSum->SetText(std::to_string(leadAddSum));
}

// The lord's hero first, then by attribute type, attack distance and id; a hero without its hero
// row drops out (the lord's hero excepted).
void ViewSelectMarchHero::SortHero() {
  const auto lord = LordHero();
  Choice lordFirst, others;
  for (const auto& entry : m_selectHeroList) {
    if (lord && entry.first == *lord)
      lordFirst.push_back(entry);
    else if (entry.second && entry.second->ClientData())
      others.push_back(entry);
  }
  // The comparator reads ClientData without a test, which holds because the loop above lets only
  // heroes with a row into others. Heroes 7 and 3 of equal type and distance come out as 3, 7.
  std::stable_sort(others.begin(), others.end(), [](const auto& a, const auto& b) {
    const int ta = a.second->ClientData()->attributeType, tb = b.second->ClientData()->attributeType;
    if (ta != tb) return ta < tb;
    const float da = AttackDistance(a.second), db = AttackDistance(b.second);
    if (da != db) return da < db;
    return a.first < b.first;
  });
  lordFirst.insert(lordFirst.end(), others.begin(), others.end());
  m_selectHeroList = std::move(lordFirst);
}

// Sorting precedes both callbacks, so listeners and host see the final order. onSure is not raised
// here: edits in the bag reach the host as a confirmed choice only by SureOnClick, ClearAll or
// SetSelectList.
void ViewSelectMarchHero::UpdateSelect() {
  UpdateEffect();
  SortHero();
  SelectHeroCallBack().Invoke();
  if (_btnSure) _btnSure->gameObject().SetActive(!m_selectHeroList.empty());
  if (_tsShowHeroMarchTips && _tsShowHeroMarchTips->gameObject().activeSelf())
    _tsShowHeroMarchTips->gameObject().SetActive(false);
  if (onHeroLstChange) onHeroLstChange(m_selectHeroList);
  ShowStateAdd();
}

// Placeholder i stays hidden under a chosen hero and shows an open place within the maximum.
void ViewSelectMarchHero::ShowStateAdd() {
  // The index stands for a slot only when all five placeholders were found.
  if (StateAdd.size() != static_cast<std::size_t>(kSlots)) return;
  // With one hero chosen and a maximum of 3, placeholders 1 and 2 are shown while 0, 3 and 4 stay
  // hidden.
  for (std::size_t i = 0; i < StateAdd.size(); ++i)
    if (StateAdd[i])
      StateAdd[i]->SetActive(i >= m_selectHeroList.size() && static_cast<int64_t>(i) < _maxMarchHero);
}

void ViewSelectMarchHero::SetSelectList() {
  SetActive(_tsSelect, false);
  SetActive(_tsView, !m_selectHeroList.empty());
  // The order must be settled before the slots are filled by position. UpdateSelect sorts again by
  // the same keys, which leaves that order unchanged.
  if (_maxMarchHero >= 2) SortHero();
  // Every slot starts empty, so that slot i takes the hero at place i of this choice (a slot
  // kept from an earlier choice would show a hero no longer chosen, or a hero twice).
  for (const auto& slot : _arrHeroItem)
    if (slot) slot->Clear();
  // RefreshUI takes no argument, so the statics are set anew for each slot just before its call.
  for (std::size_t i = 0; i < m_selectHeroList.size() && i < _arrHeroItem.size(); ++i) {
    isAdd() = true;
    ViewHeroMarchSelectItem::isLock() = false;
    changeHeroID() = m_selectHeroList[i].first;
    if (_arrHeroItem[i]) _arrHeroItem[i]->RefreshUI();
  }
  // An empty choice skips UpdateSelect, so the sum is zeroed by hand; otherwise onSure would pass
  // on the sum of the former choice.
  if (!m_selectHeroList.empty())
    UpdateSelect();
  else
    leadAddSum = 0;
  if (onSure) onSure(m_selectHeroList, leadAddSum);
}

void ViewSelectMarchHero::SureOnClick() {
  if (onSure) onSure(m_selectHeroList, leadAddSum);
}

// Drops the edits made since ShowBag. SetSelectList then closes the bag, refills the slots and
// reports the restored choice with its lead sum.
void ViewSelectMarchHero::ReturnOnClick() {
  m_selectHeroList = m_cacheHeroList;
  for (const auto& [id, hero] : m_cacheHeroList)
    if (const auto cell = _dicHeroBag.find(id); cell != _dicHeroBag.end() && cell->second)
      cell->second->SetIsSelect(false);
  SetSelectList();
}

// Without a value the text ends after the plus sign; GetSkillDesc filters such skills out before
// calling.
std::string ViewSelectMarchHero::GetSkillValue(int quality, int, const LegionSkillClientData& skillData) {
  return LanguageString::GetLang(skillData.des) + "\t+" +
         ViewSkillMarchInfoItem::ValueText(quality, skillData).value_or(std::string());
}

// Gathers one line per fitting skill and returns an empty string for a missing hero or rank row,
// which UpdateEffect replaces with its no-effect text.
std::string ViewSelectMarchHero::GetSkillDesc(const HeroPtr& hero) {
  std::string lines;
  if (!hero || !hero->RankData()) return lines;
  const auto ids = ViewSkillMarchInfoItem::SkillIds(*hero);
  for (int number = 2; number <= 4; ++number) {
    // Skill numbers count from 1 but the ids from 0: skill 2 is ids[1] and its unlock rank is
    // asked for with 1.
    const int id = ids[static_cast<std::size_t>(number - 1)];
    if (id < 0 || hero->record.rank() < UserHeroManager::GetUnLockRank(number - 1)) continue;
    const auto skill = TableTool<LegionSkillClientData>::GetTableDataRow(TableType::LegionSkillData, id);
    if (!skill) continue;
    int type = 0;
    // The table holds the type as text; a row that does not parse is logged and skipped, and the
    // remaining skills are still listed.
    if (ParseInvariantInt(skill->skill_type, type) != NumberParse::Ok) {
      engine::Debug::LogWarning("legion skill " + std::to_string(id) + ": skill_type \"" + skill->skill_type +
                                "\" is no number");
      continue;
    }
    if (type != kMarchSkillType) continue;
    if (!ViewSkillMarchInfoItem::ValueText(hero->record.quality(), *skill)) continue;  // no number (logged)
    lines += GetSkillValue(hero->record.quality(), 0, *skill) + "\n";
  }
  return lines;
}
