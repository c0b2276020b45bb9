/*
 * Shows one soldier or trap kind in a detail window and lets the player dismiss some of the units
 * owned. ShowViewTrainSoldier stores the kind and the mode in per-client state before it opens the
 * window, because RefreshUI, run when the window is enabled, reads them from there. RefreshUI also
 * sets up the count picker, whose callback stores the chosen count and switches the dismiss
 * button. DismissOnClick takes that count, asks for confirmation and then sends the request.
 */
#include "army/ViewTrainSoldier.h"

#include <string>
#include <vector>

#include "army/ArmyViewHelpers.h"
#include "army/CUserTrapManage.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace {

using army::LocalisedList;
using army::SetText;

// Kept per client and not in the window, since the kind is chosen before the window is shown.
struct TrainSoldierState {
  std::shared_ptr<SoldierClientData> row;
  TrainType trainType = TrainType::Camp;
};

}  // namespace

std::shared_ptr<SoldierClientData>& ViewTrainSoldier::m_soldierClientData() {
  return ClientState<TrainSoldierState>().row;
}

TrainType& ViewTrainSoldier::m_trainType() {
  return ClientState<TrainSoldierState>().trainType;
}

engine::Ref<ViewTrainSoldier> ViewTrainSoldier::ShowViewTrainSoldier(
    std::shared_ptr<SoldierClientData> p_soldierClientData, TrainType trainType,
    std::function<void()> callBack) {
  m_soldierClientData() = std::move(p_soldierClientData);
  m_trainType() = trainType;
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  auto window = registry->ShowUINodes<ViewTrainSoldier>(UIMANAGE_MUTEX::UIMANAGE_ViewTrainSoldier,
                                                        ui ? ui->CenterAnchor() : nullptr, 5.0f);
  // The callback goes onto the window just shown. If no window could be shown it is dropped
  // without being called.
  if (window && callBack) window->onClose.Add(std::move(callBack)).Release();
  return window;
}

void ViewTrainSoldier::Awake() {
  const engine::Transform* root = &transform();
  auto label = [root](const char* path) { return TsTools::FindChildCom<widgets::UILabel>(root, path); };
  m_title = label("Lab_Type");
  m_type = label("BaseInfo/Lab_Top/Lab_Type");
  m_defeat = label("BaseInfo/Lab_Top/Lab_Defeat");
  m_defeated = label("BaseInfo/Lab_Top/Lab_Defeated");
  m_name = label("BaseInfo/ViewSoliderTrain/Lab_Name");
  m_ownNum = label("BaseInfo/ViewSoliderTrain/Lab_OwnNum");
  m_fight = label("BaseInfo/ViewSoliderTrain/Lab_Fight");
  m_salary = label("BaseInfo/ViewSoliderTrain/Lab_Salary");
  m_weight = label("BaseInfo/ViewSoliderTrain/Lab_Weight");
  // The order must match the star array in RefreshUI: attack, health, defence, speed.
  const char* bars[] = {"Bars/Bar_Fight", "Bars/Bar_Energy", "Bars/Bar_Defecne", "Bars/Bar_Move"};
  for (int i = 0; i < 4; ++i) m_bars[i] = transform().Find(bars[i]);
  m_multiSelect = TsTools::FindChildCom<MultipleSelectBase>(root, "MultipleSelectSoldier");
  m_dismissBtn = TsTools::FindChildCom<widgets::UIButton>(root, "DismissBtn");
  m_dismissLabel = label("DismissBtn/Label");
  if (m_dismissBtn) m_dismissBtn->onClick.Add(this, &ViewTrainSoldier::DismissOnClick);
}

// Looks the kind up by id in the trap list or the army list and gives 0 when it has no entry. For
// soldiers the two parts are added: 30 free and 12 hiding give 42.
int64_t ViewTrainSoldier::OwnNum(const SoldierClientData& row) {
  if (SoldierClientDataExtend::IsTrap(row)) {
    for (const auto& trap : CUserTrapManage::GetAllUserTrap())
      if (trap.trapid() == row.id) return trap.trapamount();
    return 0;
  }
  for (const auto& army : GlobalData::LstArmy())
    if (army.armyid() == row.id) return army.freecount() + army.hiding();
  return 0;
}

void ViewTrainSoldier::RefreshUI() {
  const auto row = m_soldierClientData();
  if (!row) return;
  const bool trap = SoldierClientDataExtend::IsTrap(*row);
  SetText(m_title,
          LanguageString::GetLang(m_trainType() == TrainType::Trap ? "JZdata100100_3" : "JZname100400"));
  SetText(m_type, LanguageString::GetLang(SoldierClientDataExtend::SoldierType(*row)));
  SetText(m_defeat, LocalisedList(row->strong));
  SetText(m_defeated, LocalisedList(row->weak));
  SetText(m_name, LanguageString::GetLang(row->name));
  const int64_t own = OwnNum(*row);
  SetText(m_ownNum, LanguageString::GetLang("BB_ui_000") + std::to_string(own));
  SetText(m_fight, LanguageString::GetLang("TYgjc_001") + std::to_string(row->power));
  SetText(m_salary, LanguageString::GetLang("SBinfo_003") + std::to_string(row->upkeep));
  SetText(m_weight, LanguageString::GetLang("SBinfo_004") + std::to_string(row->load));
  const int stars[] = {row->attack_star, row->health_star, row->defend_star, row->speed_star};
  for (int bar = 0; bar < 4; ++bar) {
    // Star i is lit when the rating is at least i. A rating of 3 shows stars 1 to 3 and hides star
    // 4. A missing bar skips its whole row.
    for (int i = 1; m_bars[bar] && i <= 4; ++i)
      if (auto sprite = m_bars[bar]->Find(std::to_string(i) + "/Sprite"))
        sprite->gameObject().SetActive(stars[bar] >= i);
  }
  // A redraw drops the earlier selection, so a count picked for one kind cannot carry over to the
  // next. The button stays off until the picker reports a count above 0.
  m_selectCount = 0;
  if (m_dismissBtn) m_dismissBtn->SetIsEnabled(false);
  // The picker starts at 0 and goes up to the number owned. Its callback tests the Ref first, so a
  // report that comes when the window is gone is ignored.
  if (m_multiSelect)
    m_multiSelect->Init(0, 0, own, [self = engine::Ref<ViewTrainSoldier>(this)](int64_t count) {
      if (self) self->SelectChange(count);
    });
  SetText(m_dismissLabel, LanguageString::GetLang(trap ? "trap_009" : "SBbutton_003"));
}

void ViewTrainSoldier::SelectChange(int64_t count) {
  m_selectCount = count;
  if (m_dismissBtn) m_dismissBtn->SetIsEnabled(count > 0);
}

void ViewTrainSoldier::DismissOnClick() {
  const auto row = m_soldierClientData();
  if (m_selectCount <= 0 || !row) return;
  // Count, id and mode are copied now, so the confirmed request matches the text the player read
  // even if the selection or the shared state changes while the dialog is open.
  const int64_t count = m_selectCount;
  const int id = row->id;
  const TrainType type = m_trainType();
  engine::Ref<ViewTrainSoldier> self(this);
  // The last number put into the question is the total power of the selected units: 10 units of
  // power 8 give 80.
  ViewSureOption::ShowSureOption(
      [self, id, count, type] {
        CUserTrapManage::SendDismissArmy(id, count, type);
        // The request is sent whether or not the window still exists; only the closing depends on
        // it.
        if (self) self->Close();
      },
      [] {},
      StringUtils::Format(LanguageString::GetLang("trap_020"), count, LanguageString::GetLang(row->name),
                          count * static_cast<int64_t>(row->power)),
      LanguageString::GetLang("trap_019"), LanguageString::GetLang("JZui_011"),
      LanguageString::GetLang("JZui_012"));
}
