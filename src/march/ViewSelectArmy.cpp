/*
 * Lets the player choose how many soldiers of each kind join a march, within a shared maximum.
 * RefreshUI loads the armies with free soldiers and the scroll view binds its rows to them through
 * OnRefreshItem. A row's picker reports through SelectChangeCallBack to SelectSingleArmyChange,
 * which holds the count to the room, and Changed then updates total, caps, listener and button.
 * m_selectSoliderDic is the source of the choice; m_selectSoliderTotal must equal its sum, because
 * the cap of each row is worked out from both.
 */
#include "march/ViewSelectArmy.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "data/SoldierTables.h"
#include "data/TableTool.h"
#include "march/MarchRoom.h"
#include "ui/TsTools.h"

namespace {

// One slot per client state for the current panel, filled in Awake and emptied in OnDestroy.
struct SelectArmySlot {
  engine::Ref<ViewSelectArmy> instance;
};

void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// An unset query counts as no room, so a rally or reinforcement is then capped at 0 soldiers.
int64_t Room(const std::function<int64_t()>& query) {
  return query ? query() : 0;
}

}  // namespace

// ---- [SECTION] A soldier row ----

void ViewSelectArmyItem::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  const engine::Transform* root = &transform();
  m_soliderIcon = TsTools::FindChildCom<widgets::UISprite>(root, "Icon/IconSprite");
  m_residueCountLabel = TsTools::FindChildCom<widgets::UILabel>(root, "Icon/ResidueCountLabel");
  m_soliderQualityIcon = TsTools::FindChildCom<widgets::UISprite>(root, "Icon/BorderSprite");
  m_soliderNameLabel = TsTools::FindChildCom<widgets::UILabel>(root, "Icon/SoldierNameLabel");
  m_viewMultipleSelectSolider = TsTools::FindChildCom<MultipleSelectBaseSolider>(root, "MultipleSelect");
  isInit = true;
}

// Sets data only and draws nothing, so Bind or RefreshUI has to follow. Everything is reset first,
// since a row may have held another army; without an army the row ends up with no client data, and
// RefreshUI hides it.
void ViewSelectArmyItem::Init(const std::optional<response::UserArmy>& army) {
  m_userArmy = army;
  m_soliderClientData = nullptr;
  m_maxCount = 0;
  if (!army) return;
  m_maxCount = army->freecount();
  m_soliderClientData =
      TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, army->armyid());
}

void ViewSelectArmyItem::RefreshUI() {
  // The widgets are looked up in Awake, so a call before that has nothing to draw on.
  if (!isInit) return;
  Show(m_soliderClientData != nullptr);
  if (!m_soliderClientData) return;
  const int id = m_soliderClientData->id;
  if (m_soliderIcon) m_soliderIcon->SetSpriteName(std::to_string(id));
  const int64_t chosen = m_viewMultipleSelectSolider ? m_viewMultipleSelectSolider->CurSelect() : 0;
  // Shows what stays behind: 500 free with 200 chosen gives 300.
  SetText(m_residueCountLabel, std::to_string(m_maxCount - chosen));
  // The last digit of the id picks the border: an id ending in 3 uses "hero_3".
  if (m_soliderQualityIcon) m_soliderQualityIcon->SetSpriteName("hero_" + std::to_string(id % 10));
  SetText(m_soliderNameLabel, LanguageString::GetLang(m_soliderClientData->name));
}

// Needs Init first, because the picker's range ends at m_maxCount. The count is set last, when
// range and cap already belong to the new army. Here cap is the most this row may take given what
// the other rows hold, and not the number of free soldiers.
void ViewSelectArmyItem::Bind(int64_t count, int64_t cap) {
  if (!m_viewMultipleSelectSolider) return;
  engine::Ref<ViewSelectArmyItem> self(this);
  m_viewMultipleSelectSolider->Init(0, 0, m_maxCount, [self](int64_t n) {
    if (self) self->SelectChangeCallBack(n);
  });
  m_viewMultipleSelectSolider->UpdateMaxSelectLimit(cap);
  m_viewMultipleSelectSolider->UpdateSelectCnt(count, true, false);
  RefreshUI();
}

void ViewSelectArmyItem::Show(bool show) {
  gameObject().SetActive(show);
}

void ViewSelectArmyItem::SelectAll(bool all) {
  if (!m_viewMultipleSelectSolider) return;
  if (all)
    m_viewMultipleSelectSolider->SelectAll();
  else
    m_viewMultipleSelectSolider->ClearAll();
}

void ViewSelectArmyItem::UpdateLimitMax(int64_t max) {
  if (auto* picker = m_viewMultipleSelectSolider.Get()) picker->UpdateMaxSelectLimit(max);
}

// Runs when the picker's count changes: the row updates its own remainder, then passes army id and
// count to the panel, which may hold the count to less.
void ViewSelectArmyItem::SelectChangeCallBack(int64_t count) {
  SetText(m_residueCountLabel, std::to_string(m_maxCount - count));
  if (ArmySelectChangeCallBack && m_userArmy) ArmySelectChangeCallBack(m_userArmy->armyid(), count);
}

// ---- [SECTION] The panel ----

engine::Ref<ViewSelectArmy>& ViewSelectArmy::Instance() {
  return ClientState<SelectArmySlot>().instance;
}

void ViewSelectArmy::Awake() {
  Instance() = engine::Ref<ViewSelectArmy>(this);
  tr = engine::Ref<engine::Transform>(&transform());
  const engine::Transform* root = &transform();
  m_loopScrollView = TsTools::FindChildCom<widgets::LoopScrollView>(root, "ScrollView/Grid");
  m_grid = TsTools::FindChildCom<widgets::UIGrid>(root, "ScrollView/Grid");
  m_selectSoliderLabel = TsTools::FindChildCom<widgets::UILabel>(root, "SelectResultLabel");
  m_totalSoliderLabel = TsTools::FindChildCom<widgets::UILabel>(root, "TotalLabel");
  m_clearBtn = TsTools::FindChildCom<widgets::UIButton>(root, "ClearBtn");
  m_clearLabel = TsTools::FindChildCom<widgets::UILabel>(root, "ClearBtn/Label");
  _labNoSoliderTips = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_NoSoliderTips");
  if (m_clearBtn) m_clearBtn->onClick.Add(this, &ViewSelectArmy::ClearOnClick);
  // Nothing is chosen yet; Report replaces this text with the first change.
  SetText(m_selectSoliderLabel, "0");
  _tsExtra = transform().Find("Extra");
  if (_tsExtra) {
    _tsExtra->gameObject().SetActive(false);
    const engine::Transform* extra = _tsExtra.Get();
    _labExtraNum = TsTools::FindChildCom<widgets::UILabel>(extra, "ExtralNum");
    _labExtraTips = TsTools::FindChildCom<widgets::UILabel>(extra, "ExtralTips");
    _sprExtraIcon = TsTools::FindChildCom<widgets::UISprite>(extra, "ExtraIcon");
    _labCropTime = TsTools::FindChildCom<widgets::UILabel>(extra, "ExtralTime");
  }
  // Both sizes are read once here; a later hero bonus arrives separately through
  // UpdateMaxMarchSize.
  MaxSelectNum = GlobalData::GetMarchMaxSize();
  MaxOwnSolider = GlobalData::GetArmyFreeCount();
}

void ViewSelectArmy::OnEnable() {
  // RefreshUI drops the choice by way of GetData, so it is skipped while the flag says that
  // soldiers are chosen.
  if (!selectAllArmy) RefreshUI();
}

void ViewSelectArmy::OnDestroy() {
  // Only the panel still registered clears the slot, so destroying an old panel leaves a newer one
  // in place.
  if (Instance().Get() == this) Instance() = {};
}

void ViewSelectArmy::Start() {
  PopupPanel::Start();
  // Without the "Extra" node there is nothing to fill, and the march type isn't checked either.
  if (!_tsExtra) return;
  switch (CropType) {
    case EmCropsType::GATHER:
    case EmCropsType::ENCAMP:
    case EmCropsType::BATTLE:
    case EmCropsType::SCOUT:
    case EmCropsType::RESOURCE_SEND:
    case EmCropsType::ATTACK_MONSTER:
    case EmCropsType::ATTACK_NPC_CITY:
    case EmCropsType::GARRISON:
    case EmCropsType::COMPAINBATTLE: break;
    // Rallies and reinforcements show the extra block with the room they have; the types listed
    // above keep it hidden, as Awake left it.
    case EmCropsType::RALLY:
    case EmCropsType::RALLY_JOIN:
      _tsExtra->gameObject().SetActive(true);
      SetText(_labExtraNum, StringUtils::FormatNum(Room(MarchRoom::Current().RallCapacity)));
      SetText(_labExtraTips, LanguageString::GetLang("combat_rally_007"));
      if (_sprExtraIcon) _sprExtraIcon->SetSpriteName("");
      break;
    case EmCropsType::REINFORCE:
      _tsExtra->gameObject().SetActive(true);
      SetText(_labExtraNum, StringUtils::FormatNum(Room(MarchRoom::Current().ReinforceNum)));
      SetText(_labExtraTips, LanguageString::GetLang("alliance_reinforce_010"));
      if (_sprExtraIcon) _sprExtraIcon->SetSpriteName("");
      break;
    // A march type not listed above is an error, so a new type needs its own case here.
    default: throw std::out_of_range("CropType");
  }
  std::string time;
  // The 3 below is the length of "{0}", which gives way to the time text. A CropTime under 1
  // leaves the label empty.
  if (CropTime >= 1) {
    time = LanguageString::GetLang("combat_rally_008");
    if (const auto at = time.find("{0}"); at != std::string::npos)
      time.replace(at, 3, TimeUtil::GetTimeDesc(CropTime));
  }
  SetText(_labCropTime, time);
}

int ViewSelectArmy::GetData() {
  auto& armies = GlobalData::LstArmy();
  // Sorts the shared army list itself, in descending order of id. The loop below walks it
  // backwards, so userArmyList runs from the lowest id up, which is the order SelectAll fills in.
  std::stable_sort(
      armies.begin(), armies.end(),
      [](const response::UserArmy& a, const response::UserArmy& b) { return a.armyid() > b.armyid(); });
  userArmyList.clear();
  for (auto it = armies.rbegin(); it != armies.rend(); ++it)
    if (it->freecount() > 0) userArmyList.push_back(*it);
  // The old choice is dropped along with the old list, so dictionary and total start again
  // together at 0.
  m_selectSoliderDic.clear();
  m_selectSoliderTotal = 0;
  return static_cast<int>(userArmyList.size());
}

void ViewSelectArmy::RefreshUI() {
  // Has to come first: it gives the row count and empties the choice that the rows read when they
  // are bound.
  const int count = GetData();
  SetText(_labNoSoliderTips, count == 0 ? LanguageString::GetLang("XJ_ui_000") : std::string());
  if (m_loopScrollView) {
    m_loopScrollView->Init(true);
    m_loopScrollView->UpdateListItem(count);
    engine::Ref<ViewSelectArmy> self(this);
    // The delegate is set before Refresh, so the rows can be filled from the new list.
    m_loopScrollView->SetDelegate(
        [self](engine::GameObject& row, int index) {
          if (self) self->OnRefreshItem(row, index);
        },
        nullptr);
    m_loopScrollView->Refresh();
  }
  SetText(m_totalSoliderLabel, std::to_string(GetTotalMaxMarchSize()));
  RepositionGrid();
  selectAllArmy = AnyChosen();
  ResetClearLabel();
}

void ViewSelectArmy::OnRefreshItem(engine::GameObject& row, int index) {
  auto item = row.GetComponent<ViewSelectArmyItem>();
  if (!item) return;
  const int key = row.GetInstanceID();
  // The scroll view can hand in the same row object for different indices, so callbacks are
  // attached just once per object, keyed by its instance id. They take the army id as an argument
  // and so stay right when the row is bound to another army.
  if (!ItemBaseDic.contains(key)) {
    ItemBaseDic[key] = item;
    m_itemOrder.push_back(key);
    engine::Ref<ViewSelectArmy> self(this);
    item->ArmySelectCountCallBack = [self](int armyId) { return self ? self->SoliderSelect(armyId) : 0; };
    item->ArmySelectChangeCallBack = [self](int armyId, int64_t count) {
      if (self) self->SelectSingleArmyChange(armyId, count);
    };
  }
  if (index >= 0 && index < static_cast<int>(userArmyList.size())) {
    const response::UserArmy& army = userArmyList[static_cast<std::size_t>(index)];
    item->Init(army);
    const int64_t chosen = SoliderSelect(army.armyid());
    // The cap is the maximum minus what the other kinds hold: with a maximum of 1000 and 900
    // chosen, 300 of them here, the others hold 600 and this row may go up to 400.
    item->Bind(chosen, GetTotalMaxMarchSize() - (m_selectSoliderTotal - chosen));
  } else {
    // An index outside the list leaves the row without an army, and RefreshUI then hides it.
    item->Init(std::nullopt);
    item->RefreshUI();
  }
}

// The base is the march size plus the hero bonus. A rally or a reinforcement is also held to its
// own room: with a base of 1000 and a room of 400 the result is 400.
int64_t ViewSelectArmy::GetTotalMaxMarchSize() const {
  const int64_t base = MaxSelectNum + HeroAddMarchSize;
  switch (CropType) {
    case EmCropsType::RALLY: return std::min(Room(MarchRoom::Current().RallCapacity), base);
    case EmCropsType::REINFORCE:
      return std::min(std::max<int64_t>(Room(MarchRoom::Current().ReinforceNum), 0), base);
    default: return base;
  }
}

int64_t ViewSelectArmy::SoliderSelect(int armyId) const {
  const auto found = m_selectSoliderDic.find(armyId);
  return found == m_selectSoliderDic.end() ? 0 : found->second;
}

// An id that isn't in the list has 0 free soldiers, so SelectSingleArmyChange holds its count to
// 0.
int64_t ViewSelectArmy::Free(int armyId) const {
  for (const auto& army : userArmyList)
    if (army.armyid() == armyId) return army.freecount();
  return 0;
}

bool ViewSelectArmy::AnyChosen() const {
  int64_t sum = 0;
  for (const auto& [id, count] : m_selectSoliderDic)
    if (id >= 1) sum += count;
  return sum > 0;
}

// Gives each bound row a new cap after the total or the maximum has changed. If the maximum falls
// below what the others hold, the cap is 0 and not negative.
void ViewSelectArmy::UpdateLimit() {
  const int64_t max = GetTotalMaxMarchSize();
  for (int key : m_itemOrder) {
    const auto found = ItemBaseDic.find(key);
    ViewSelectArmyItem* item = found == ItemBaseDic.end() ? nullptr : found->second.Get();
    if (!item || !item->ArmyData()) continue;
    const int64_t others = m_selectSoliderTotal - SoliderSelect(item->ArmyData()->armyid());
    item->UpdateLimitMax(std::max<int64_t>(max - others, 0));
  }
}

// Tells the listener the list and the total together; the total must be up to date before this
// runs.
void ViewSelectArmy::Report() {
  SetText(m_selectSoliderLabel, StringUtils::FormatNum(m_selectSoliderTotal));
  if (SelectArmyChangeCallBack) SelectArmyChangeCallBack(SendHiddenArmy(), m_selectSoliderTotal);
}

// The common end of a change in the choice. The total is counted anew first, because the caps and
// the report both read it.
void ViewSelectArmy::Changed() {
  m_selectSoliderTotal = 0;
  for (const auto& [id, count] : m_selectSoliderDic) m_selectSoliderTotal += count;
  UpdateLimit();
  Report();
  // The flag means "something is chosen" and not "everything is chosen", so one soldier is enough
  // to turn the button to clearing.
  selectAllArmy = AnyChosen();
  ResetClearLabel();
}

void ViewSelectArmy::SelectSingleArmyChange(int armyId, int64_t count) {
  // A count above the room (a row bound before the maximum fell) is held to it.
  const int64_t others = m_selectSoliderTotal - SoliderSelect(armyId);
  const int64_t room = std::max<int64_t>(GetTotalMaxMarchSize() - others, 0);
  // With a maximum of 1000 and 600 held by others the room is 400; a count of 500 for a kind with
  // 350 free is stored as 350. Both upper bounds are at least 0, as std::clamp needs.
  m_selectSoliderDic[armyId] = std::clamp<int64_t>(count, 0, std::min(room, Free(armyId)));
  Changed();
}

// Stores the count as given and reports the new total; the caps of the rows, the flag and the
// button label are left as they are, unlike in Changed.
void ViewSelectArmy::SetSelect(int armyId, int64_t count) {
  m_selectSoliderDic[armyId] = count;
  m_selectSoliderTotal = 0;
  for (const auto& [id, n] : m_selectSoliderDic) m_selectSoliderTotal += n;
  Report();
}

// Every kind, bound to a row or not, from the lowest army id up: filling gives each the smaller
// of its free soldiers and the room still left; clearing gives 0. One report at the end.
void ViewSelectArmy::SelectAll(bool all) {
  const int64_t max = GetTotalMaxMarchSize();
  int64_t total = 0;
  m_selectSoliderDic.clear();
  for (const auto& army : userArmyList) {
    // With a maximum of 1000 and free counts of 600, 700 and 50, the kinds get 600, 400 and 0.
    const int64_t count = all ? std::clamp<int64_t>(max - total, 0, army.freecount()) : 0;
    m_selectSoliderDic[army.armyid()] = count;
    total += count;
  }
  // Set before the refresh, since OnRefreshItem works out each row's cap from this total.
  m_selectSoliderTotal = total;
  if (m_loopScrollView) m_loopScrollView->Refresh();  // the rows show the new counts and caps
  Changed();
}

void ViewSelectArmy::QuickSelectAll() {
  // Changed sets the flag again during SelectAll, so it ends up false if no soldier could be
  // chosen.
  selectAllArmy = true;
  SelectAll(true);
  ResetClearLabel();
}

void ViewSelectArmy::ResetSelect() {
  selectAllArmy = false;
  SelectAll(false);
  ResetClearLabel();
}

void ViewSelectArmy::ClearOnClick() {
  // With anything chosen the click clears it; with nothing chosen it fills up to the maximum.
  selectAllArmy = !selectAllArmy;
  SelectAll(selectAllArmy);
  ResetClearLabel();
}

void ViewSelectArmy::UpdateMaxMarchSize(int64_t num) {
  HeroAddMarchSize = num;
  UpdateLimit();
  SetText(m_totalSoliderLabel, std::to_string(GetTotalMaxMarchSize()));
  // With soldiers chosen, the whole choice is filled again from the lowest id to the new maximum,
  // which replaces counts set by hand.
  if (selectAllArmy) {
    SelectAll(true);
    ResetClearLabel();
  }
}

void ViewSelectArmy::ItemDataChange() {
  for (int key : m_itemOrder)
    if (const auto& item = ItemBaseDic[key]) item->RefreshUI();
}

std::vector<std::pair<int, int64_t>> ViewSelectArmy::SendHiddenArmy() const {
  std::vector<std::pair<int, int64_t>> list;
  // A total of 0 gives an empty list. Otherwise kinds with a count of 0 are included too, so a
  // receiver can meet zero counts.
  if (m_selectSoliderTotal <= 0) return list;
  for (const auto& [id, count] : m_selectSoliderDic)
    if (id >= 1) list.emplace_back(id, count);
  return list;
}

void ViewSelectArmy::RepositionGrid() {
  if (m_grid) {
    m_grid->Reposition();
    m_grid->repositionNow = true;
  }
}

void ViewSelectArmy::ResetClearLabel() {
  // The label names what the next click does, so it has to be set again after each change of the
  // flag.
  SetText(m_clearLabel, LanguageString::GetLang(selectAllArmy ? "Button_002" : "Button_003"));
}
