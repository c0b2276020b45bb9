/*
 * Lets the player pick soldiers and heroes for one order and passes the choice to whoever opened
 * the window. A show drops the earlier opener's callbacks, sets the order type, which decides the
 * speed factor and the visible parts, and then refills hint, bonus, heroes and soldiers. The
 * soldier panel reports each change of selection back, and from it the total, the slowest speed,
 * the travel time and the load are worked out. Go checks that selection, may ask for a
 * confirmation, and calls the opener's callback before closing.
 */
#include "march/ViewMarchTroops.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ClientContext.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "data/SoldierTables.h"
#include "data/TableTool.h"
#include "march/MapManager.h"
#include "march/ViewSelectMarchHero.h"
#include "player/RoleInfo.h"
#include "quest/TutorialManage.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace {

constexpr float kRemoveTime = 5.0f;

// Held per client and apart from the window object, so the last load can still be read once the
// window is gone.
struct MarchTroopsState {
  engine::Ref<ViewMarchTroops> instance;
  int64_t loadCount = 0;
};

MarchTroopsState& State() {
  return ClientState<MarchTroopsState>();
}

// Chosen for plain transforms, while the template below serves the widgets; both skip a reference
// that is absent, so a template lacking some child still works.
void SetActive(const engine::Ref<engine::Transform>& object, bool active) {
  if (object) object->gameObject().SetActive(active);
}
template <class W>
void SetActive(const engine::Ref<W>& widget, bool active) {
  if (widget) widget->gameObject().SetActive(active);
}

void HudText(const std::string& text) {
  if (auto ui = UIManager::Instance()) ui->AddHudText(text);
}

// A bonus factor as the percentage it adds, with no decimals ("25" for 1.25).
std::string Percent(double value) {
  // The caller has already taken off the 1 and multiplied by 100; this only rounds to the nearest
  // whole number, so 24.6 gives "25".
  return std::to_string(std::llround(value));
}

}  // namespace

engine::Ref<ViewMarchTroops>& ViewMarchTroops::Instance() {
  return State().instance;
}

int64_t& ViewMarchTroops::loadCount() {
  return State().loadCount;
}

engine::Ref<ViewMarchTroops> ViewMarchTroops::Show() {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  auto window = registry->ShowUINodes<ViewMarchTroops>(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewMarchTroops,
                                                       ui ? ui->CenterAnchor() : nullptr, kRemoveTime);
  if (window) {
    // The window is shared by every opener: nothing of the previous one may send this march.
    window->onClickMarch = nullptr;
    // Left unset, this makes GoOnClick send without asking.
    window->checkMarchPowerful = nullptr;
    // Only the overload with a wait time sets this again, so other orders start from 0 instead of
    // an earlier rally's time.
    window->_cropTime = 0;
  }
  return window;
}

// The order type has to be set before Refill, which takes from it the hint, the bonus, the hero
// rule and the type given to the soldier panel.
engine::Ref<ViewMarchTroops> ViewMarchTroops::ShowMarchTroops(EmCropsType cropType, int x, int y) {
  auto window = Show();
  if (!window) return window;
  window->UpdateCropType(cropType, x, y);
  window->Refill();
  return window;
}

engine::Ref<ViewMarchTroops> ViewMarchTroops::ShowMarchTroops(EmCropsType cropType) {
  auto window = Show();
  if (!window) return window;
  window->UpdateCropType(cropType);
  window->Refill();
  return window;
}

engine::Ref<ViewMarchTroops> ViewMarchTroops::ShowMarchTroops(EmCropsType cropType, int timeSec) {
  auto window = Show();
  if (!window) return window;
  window->UpdateCropType(cropType);
  // Also before Refill, so that the soldier panel is refreshed with this wait time; GoBattle later
  // sends it in place of a speed.
  window->UpdateCropTime(timeSec);
  window->Refill();
  return window;
}

void ViewMarchTroops::Awake() {
  Instance() = engine::Ref<ViewMarchTroops>(this);
  const engine::Transform* root = &transform();
  _tsHeroSelect = transform().Find("hero_select");
  _btnSelectHero = TsTools::FindChildCom<widgets::UIButton>(root, "hero_select/Btn_SelectHero");
  _labSelectHero = TsTools::FindChildCom<widgets::UILabel>(root, "hero_select/Btn_SelectHero/Label");
  _btnAllHero = TsTools::FindChildCom<widgets::UIButton>(root, "hero_select/Btn_AllHero");
  _btnClearHero = TsTools::FindChildCom<widgets::UIButton>(root, "hero_select/Btn_ClearHero");
  _tsSolider = transform().Find("Solider");
  _tsMarchTime = transform().Find("Solider/MarchTime");
  _labTimer = TsTools::FindChildCom<widgets::UILabel>(root, "Solider/MarchTime/Lab_Timer");
  _labEffect = TsTools::FindChildCom<widgets::UILabel>(root, "Solider/MarchTime/Lab_Effect");
  _btnGo = TsTools::FindChildCom<widgets::UIButton>(root, "Solider/Btn_Go");
  _viewSelectArmy = TsTools::FindChildCom<ViewSelectArmy>(root, "Solider/ViewSelectArmy");
  _tsBearLoad = transform().Find("Solider/BearLoad");
  _labLoad = TsTools::FindChildCom<widgets::UILabel>(root, "Solider/BearLoad/Lab_Count");
  _tsHero = transform().Find("hero");
  _viewSelectMarchHero = TsTools::FindChildCom<ViewSelectMarchHero>(root, "hero");
  // The one speed used for attacks on monsters, whatever soldiers are chosen; see
  // SelectArmyChange.
  _acttackMonsterSpeed = Global::getIntConstantConfigParam("hero_speed");
  if (_btnGo) _btnGo->onClick.Add(this, &ViewMarchTroops::GoOnClick);
  if (_btnSelectHero) _btnSelectHero->onClick.Add(this, &ViewMarchTroops::SelectHeroOnClick);
  if (_btnAllHero) _btnAllHero->onClick.Add(this, &ViewMarchTroops::QuickSelectHero);
  if (_btnClearHero) _btnClearHero->onClick.Add(this, &ViewMarchTroops::CleatAllHero);
  if (_viewSelectArmy) {
    // The panel keeps this callback, so it holds a reference that can be tested rather than a bare
    // pointer to the window.
    engine::Ref<ViewMarchTroops> self(this);
    _viewSelectArmy->SelectArmyChangeCallBack = [self](const std::vector<std::pair<int, int64_t>>& list,
                                                       int64_t total) {
      if (self) self->SelectArmyChange(list, total);
    };
  }
  UpdateBtnState();
}

// Called by each method that is about to use the hero panel, and effective once. With no panel it
// returns before the flag is set.
void ViewMarchTroops::BindHeroPanel() {
  if (!_viewSelectMarchHero || m_heroPanelBound) return;
  m_heroPanelBound = true;
  engine::Ref<ViewMarchTroops> self(this);
  _viewSelectMarchHero->onHeroLstChange = [self](const ViewSelectMarchHero::Choice& choice) {
    // While the player is choosing in the hero panel, changes of the list leave the rest of the
    // window alone; onSure and onReturn end that phase.
    if (!self || self->IsSelectHero) return;
    SetActive(self->_tsSolider, true);
    if (choice.empty()) SetActive(self->_tsHeroSelect, true);
  };
  // A confirmed choice gives the soldier panel its new lead sum and swaps the buttons: no heroes
  // offers select and all, some heroes offers clear.
  _viewSelectMarchHero->onSure = [self](const ViewSelectMarchHero::Choice& choice, int64_t leadSum) {
    if (!self) return;
    self->IsSelectHero = false;
    if (self->_viewSelectArmy) self->_viewSelectArmy->UpdateMaxMarchSize(leadSum);
    SetActive(self->_tsHeroSelect, true);
    SetActive(self->_btnSelectHero, choice.empty());
    SetActive(self->_btnAllHero, choice.empty());
    SetActive(self->_btnClearHero, !choice.empty());
  };
  // Going back touches neither the soldiers' maximum nor the select button.
  _viewSelectMarchHero->onReturn = [self](const ViewSelectMarchHero::Choice& choice, int64_t) {
    if (!self) return;
    self->IsSelectHero = false;
    SetActive(self->_btnAllHero, choice.empty());
    SetActive(self->_btnClearHero, !choice.empty());
  };
}

// With a hero panel only the clear button is set, by whether heroes are selected; without one, the
// buttons take the state for no heroes.
void ViewMarchTroops::UpdateBtnState() {
  if (_viewSelectMarchHero) {
    SetActive(_btnClearHero, !_viewSelectMarchHero->m_selectHeroList.empty());
    return;
  }
  SetActive(_btnClearHero, false);
  SetActive(_btnSelectHero, true);
  SetActive(_btnAllHero, true);
}

void ViewMarchTroops::OnDestroy() {
  // Cleared only if it still names this window, since another one may have registered itself in
  // its own Awake.
  if (Instance().Get() == this) Instance() = {};
}

void ViewMarchTroops::OnEnable() {
  if (m_GuideNode) m_GuideNode->SetActive(TutorialManage::InTutorialPhase());
  if (_viewSelectArmy) {
    _viewSelectArmy->CropType = _cropsType;
    _viewSelectArmy->CropTime = _cropTime;
  }
}

void ViewMarchTroops::Start() {
  PopupPanel::Start();
  // Must be set before the call below, because Refill returns at once while it is false. A show
  // that comes before Start has by then stored its order type, which this first fill uses.
  m_started = true;
  Refill();
}

void ViewMarchTroops::Refill() {
  if (!m_started) return;  // the first show fills at the start
  if (_labSelectHero) {
    // The two orders with their own hint are those IsUseHeroLimit names; the label sits on the
    // select button, which HideSelectHero keeps visible for them.
    const char* hint = _cropsType == EmCropsType::RALLY_JOIN  ? "combat_rally_024"
                       : _cropsType == EmCropsType::REINFORCE ? "alliance_reinforce_011"
                                                              : "XJ_ui_001";
    _labSelectHero->SetText(LanguageString::GetLang(hint));
  }
  ShowBonus();
  // Heroes come before soldiers, so a new maximum reported through onSure during this step is in
  // place when QuickSelectAll runs.
  if (IsUseHeroLimit())
    HideSelectHero();
  else
    QuickSelectHero();
  if (_viewSelectArmy) {
    // Both values go in before RefreshUI, so the panel refreshes for the present order and not the
    // previous one.
    _viewSelectArmy->CropType = _cropsType;
    _viewSelectArmy->CropTime = _cropTime;
    _viewSelectArmy->RefreshUI();  // the soldiers at home now, not when the window was last shown
    _viewSelectArmy->QuickSelectAll();
  }
}

void ViewMarchTroops::ShowBonus() {
  // Needs the factor that UpdateCropType has set. A factor of 1 or less reads 0% in white, a
  // larger one is shown in green.
  if (!_labEffect) return;
  // The bonus is the share the factor adds, as a percentage: 1.25 reads "25%".
  if (_effectTimer > 1.0f)
    _labEffect->SetText(LanguageString::GetLang("XJ_ui_005") + "[00ff00]" +
                        Percent((static_cast<double>(_effectTimer) - 1.0) * 100.0) + "%[-]");
  else
    _labEffect->SetText(LanguageString::GetLang("XJ_ui_005") + "[ffffff]0%[-]");
}

// The target is stored for SelectArmyChange, which measures the travel time from the player's
// position to it.
void ViewMarchTroops::UpdateCropType(EmCropsType cropType, int x, int y) {
  _tarX = x;
  _tarY = y;
  UpdateCropType(cropType);
}

void ViewMarchTroops::UpdateCropType(EmCropsType cropType) {
  _cropsType = cropType;
  if (_viewSelectArmy) _viewSelectArmy->CropType = cropType;
  switch (cropType) {
    case EmCropsType::GATHER:
    case EmCropsType::REINFORCE:
    case EmCropsType::ATTACK_MONSTER: UpdateTimer(cropType); break;
    case EmCropsType::ENCAMP:
    case EmCropsType::BATTLE:
    case EmCropsType::RALLY:
    case EmCropsType::RALLY_JOIN:
    case EmCropsType::ATTACK_NPC_CITY:
    case EmCropsType::GARRISON:
      UpdateTimer(cropType);
      SetActive(_tsBearLoad, true);
      break;
    // Neither load nor travel time is shown for this order. The factor returns to 1, so ShowBonus
    // does not repeat the bonus of the order before.
    case EmCropsType::COMPAINBATTLE:
      SetActive(_tsBearLoad, false);
      SetActive(_tsMarchTime, false);
      _effectTimer = 1.0f;
      break;
    default:
      SetActive(_tsMarchTime, false);
      _effectTimer = 1.0f;
      break;
  }
}

// The factor is kept for two readers: ShowBonus prints it, and SelectArmyChange applies it to the
// travel time.
void ViewMarchTroops::UpdateTimer(EmCropsType order) {
  SetActive(_tsMarchTime, true);
  _effectTimer = MapManager::MarchSpeedFactor(order);
}

void ViewMarchTroops::UpdateCropTime(int timeSec) {
  _cropTime = timeSec;
  if (_viewSelectArmy) _viewSelectArmy->CropTime = timeSec;
}

// Recomputes everything from the full list, so nothing adds up from one report to the next. For
// 100 soldiers of speed 40 and load 2 with 10 of speed 25 and load 5, the total is 110, the speed
// 25 and the load 100*2 + 10*5 = 250.
void ViewMarchTroops::SelectArmyChange(const std::vector<std::pair<int, int64_t>>& armyList, int64_t total) {
  armySelectList = armyList;
  // With nothing chosen the time below is not written, so the label is reset here.
  if (total == 0 && _labTimer) _labTimer->SetText(TimeTransition::GetTime(int64_t{0}));
  m_selectSoliderTotal = 0;
  int64_t load = 0;
  // Starts at the largest float so that the first soldier row's speed replaces it.
  _minSpeed = std::numeric_limits<float>::max();
  bool timed = false;  // some chosen kind has a soldier row: the time follows the slowest of them
  for (const auto& [type, count] : armyList) {
    if (count <= 0) continue;
    // Counted before the table lookup: a kind with no row adds to the total but not to speed, load
    // or time.
    m_selectSoliderTotal += count;
    const auto row = TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, type);
    if (!row) continue;
    timed = true;
    if (_cropsType == EmCropsType::ATTACK_MONSTER)
      _minSpeed = static_cast<float>(_acttackMonsterSpeed);
    else if (static_cast<float>(row->speed) < _minSpeed)
      _minSpeed = static_cast<float>(row->speed);
    load += count * row->load;
  }
  // Published for readers outside the window, which see the latest selection only.
  loadCount() = load;
  // The time at the slowest speed, written once: the last of the per-kind times it would show.
  if (timed && _labTimer) {
    const auto& role = GlobalData::RoleData();
    // Without role data the path is measured from (0, 0).
    const int move = MapManager::GetMoveTime(role ? role->X : 0, role ? role->Y : 0, _tarX, _tarY, _minSpeed);
    _labTimer->SetText(TimeTransition::GetTime(MapManager::BonusMoveTime(move, _effectTimer)));
  }
  if (_labLoad) _labLoad->SetText(std::to_string(load));
}

std::vector<common::ArmyInfo> ViewMarchTroops::ArmyList() const {
  std::vector<common::ArmyInfo> list;
  for (const auto& [type, count] : armySelectList) {
    // The same test as in SelectArmyChange, so the list sent holds just the kinds that were
    // counted in the total.
    if (count <= 0) continue;
    common::ArmyInfo army;
    army.set_armyid(type);
    // The count is limited before the narrowing cast, which could otherwise turn it negative:
    // 3000000000 becomes 2147483647.
    army.set_armynum(static_cast<int32_t>(std::min<int64_t>(count, std::numeric_limits<int32_t>::max())));
    list.push_back(army);
  }
  return list;
}

// Three checks in order: a march may still be sent (COMPAINBATTLE is exempt), soldiers are chosen,
// and the opener's own check. Failing either of the first two shows a message and leaves the
// window and its selection as they are.
void ViewMarchTroops::GoOnClick() {
  if (!GlobalData::IsCanMarchNewArmy() && _cropsType != EmCropsType::COMPAINBATTLE) {
    ViewSureOption::ShowSureOption([] {}, [] {}, LanguageString::String("TS_tip_011"));
    return;
  }
  if (m_selectSoliderTotal <= 0) {
    HudText("[ff0000]没有选择士兵[-]");
    return;
  }
  // The opener's check returns true when the player should confirm first; unset or false sends at
  // once.
  if (!checkMarchPowerful || !checkMarchPowerful(ArmyList(), GetHeroLst())) {
    GoBattle();
    return;
  }
  engine::Ref<ViewMarchTroops> self(this);
  ViewSureOption::ShowSureOption(
      [self] {
        // The selection is not captured: GoBattle reads it again when the player confirms.
        if (self) self->GoBattle();
      },
      [] {}, LanguageString::GetLang("ui_battle_113"), LanguageString::GetLang("TS_tip_009"));
}

void ViewMarchTroops::GoBattle() {
  // With no callback set, nothing is sent and the window just closes.
  if (onClickMarch) {
    const auto list = ArmyList();
    // Checked again because GoBattle can be called without passing through GoOnClick.
    if (list.empty()) {
      HudText(LanguageString::GetLang("XX_016"));
      return;
    }
    // For a rally start the third argument carries the wait time, so a choice of 300 seconds
    // arrives as 300.0.
    const float speed = _cropsType == EmCropsType::RALLY ? static_cast<float>(_cropTime) : _minSpeed;
    // Such a show sets onClickMarch to null, which would destroy the captured data of a function
    // still running; the local copy keeps it alive.
    const OnClickMarch send = onClickMarch;  // the callback may show this window for another opener
    send(list, GetHeroLst(), speed);
  }
  Close();
}

std::vector<int> ViewMarchTroops::GetHeroLst() const {
  // No hero panel means a march without heroes, not a failure.
  return _viewSelectMarchHero ? _viewSelectMarchHero->LstHeroSelect() : std::vector<int>();
}

// For these orders Refill picks no heroes and the select button only answers with a message.
bool ViewMarchTroops::IsUseHeroLimit() const {
  return _cropsType == EmCropsType::RALLY_JOIN || _cropsType == EmCropsType::REINFORCE;
}

void ViewMarchTroops::SelectHeroOnClick() {
  if (IsUseHeroLimit()) {
    HudText(LanguageString::GetLang("无法派出英雄"));
    return;
  }
  ChangeState(true);
}

void ViewMarchTroops::ChangeState(bool hero) {
  // Set first, so that a change the panel reports while it is being filled below is ignored by
  // onHeroLstChange.
  IsSelectHero = hero;
  if (!hero) SetActive(_tsSolider, true);
  if (hero) {
    SetActive(_tsHero, true);
    BindHeroPanel();
    if (_viewSelectMarchHero) {
      _viewSelectMarchHero->ShowBag();
      _viewSelectMarchHero->UpdateSelect();
    }
  }
  if (!hero) SetActive(_tsHeroSelect, true);
}

void ViewMarchTroops::QuickSelectHero() {
  SetActive(_tsHero, true);
  // Bound before the pick, so that events it raises reach this window. The buttons are set after
  // it and so override what those events did to them.
  BindHeroPanel();
  if (_viewSelectMarchHero) _viewSelectMarchHero->QuickSelect();
  SetActive(_btnSelectHero, false);
  SetActive(_btnAllHero, false);
  SetActive(_btnClearHero, true);
}

void ViewMarchTroops::CleatAllHero() {
  BindHeroPanel();
  if (_viewSelectMarchHero) _viewSelectMarchHero->ClearAll();
  SetActive(_tsHero, false);
  SetActive(_btnAllHero, true);
  SetActive(_btnSelectHero, true);
  SetActive(_btnClearHero, false);
}

// Select stays visible because it carries the hint for the order.
void ViewMarchTroops::HideSelectHero() {
  SetActive(_btnSelectHero, true);
  SetActive(_btnAllHero, false);
  SetActive(_btnClearHero, false);
}
