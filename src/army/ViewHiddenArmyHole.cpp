/*
 * Lets the player pick one of the hiding durations and then moves on to choosing soldiers. A
 * running shelter queue diverts the opening call to another window, so this one appears only when
 * no such queue exists. Awake fills the grid and restores the earlier choice; each toggle change
 * writes the new index to client state, not to the window. The choice therefore outlives the
 * window, and the confirm button passes no argument on.
 */
#include "army/ViewHiddenArmyHole.h"

#include "army/ArmyViewHelpers.h"
#include "army/ViewArmySheltering.h"
#include "army/ViewSelectArmyHidden.h"
#include "core/ClientContext.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "player/QueueListManage.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {
struct HiddenArmyHoleState {
  int defaultSelect = 0;
};
}  // namespace

int& ViewHiddenArmyHole::m_defaultSelect() {
  return ClientState<HiddenArmyHoleState>().defaultSelect;
}

void ViewHiddenArmyHole::ShowViewHiddenArmyHole() {
  if (!QueueListManage::GetQueueList(PROCESS_TYPE::PROCESS_TYPE_Shelter).empty()) {
    ViewArmySheltering::ShowViewArmySheltering();
    return;
  }
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  registry->ShowUINodes<ViewHiddenArmyHole>(UIMANAGE_MUTEX::UIMANAGE_ViewHiddenArmyHole,
                                            ui ? ui->CenterAnchor() : nullptr, 5.0f);
}

void ViewHiddenArmyHole::CloseHiddenArmyHole() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewHiddenArmyHole, 5.0f);
}

void ViewHiddenArmyHole::Awake() {
  m_titleLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Tittle");
  m_descriptLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Descript");
  m_sureBtn = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Btn_Sure");
  if (m_sureBtn) m_sureBtn->onClick.Add(this, &ViewHiddenArmyHole::SureOnClick);
  m_buildingDesData =
      TableTool<BuildingDesData>::GetTableDataRow(TableType::BuildingDesData, kShelterDescription);
  selectToggleList.clear();
  const auto grid = transform().Find("ScrollView/Grid");
  // Stops at the shorter of the grid's children and timeArr, so extra children keep their own text
  // and no key is read past the end.
  for (int i = 0; grid && i < grid->childCount() && i < static_cast<int>(timeArr.size()); ++i) {
    const auto child = grid->GetChild(i);
    army::SetText(TsTools::FindChildCom<widgets::UILabel>(child, "DescriptLabel"),
                  LanguageString::String(timeArr[i]));
    auto toggle = TsTools::FindChildCom<widgets::UIToggle>(child, "SelectToggle");
    if (!toggle) continue;
    // The stored choice is set before the handler is added, so restoring a toggle does not run its
    // own SelectChange while the list is still being filled.
    toggle->SetValue(i == m_defaultSelect());
    toggle->onChange.Add(this, &ViewHiddenArmyHole::SelectChange);
    selectToggleList.push_back(toggle);
  }
}

void ViewHiddenArmyHole::RefreshUI() {
  if (m_buildingDesData) army::SetText(m_titleLabel, LanguageString::String(m_buildingDesData->name));
  army::SetText(m_descriptLabel, LanguageString::String("TSJZtext_1"));
}

void ViewHiddenArmyHole::SelectChange() {
  // There is no early exit: if toggles 1 and 2 are both on for a moment during a switch, 2 is
  // stored. With none on, the earlier index stays.
  for (std::size_t i = 0; i < selectToggleList.size(); ++i)
    if (selectToggleList[i] && selectToggleList[i]->value()) m_defaultSelect() = static_cast<int>(i);
}

void ViewHiddenArmyHole::SureOnClick() {
  ViewSelectArmyHidden::ShowViewSelectArmyHidden();
  CloseHiddenArmyHole();
}
