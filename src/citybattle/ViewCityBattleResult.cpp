/*
 * Shows the outcome of a battle and applies it to the city. PopCityBattleResult fills the window
 * through Init, settles the won or lost area once per replay, and leaves the return to the city to
 * a step that runs when the window closes. The state shared between calls records which area and
 * report were settled and whether the city has been rebuilt, because the same replay can come
 * through here several times. The repeat button plays the stored report again and so leads back to
 * the same path.
 */
#include "citybattle/ViewCityBattleResult.h"

#include <memory>
#include <string>

#include "city/CBaseBuildingManager.h"
#include "city/CityAreaItem.h"
#include "city/CityAreaManager.h"
#include "city/ViewUnlockCityArea.h"
#include "citybattle/CityBattleReplayManager.h"
#include "core/ClientContext.h"
#include "core/GameQueries.h"
#include "core/SoundManager.h"
#include "data/LanguageString.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

// Held through ClientState, so it outlasts the single result windows; a field of the window could
// not tell a repeated report from a new one.
struct ResultState {
  std::optional<fight::FightReplayLog> lastBattle;
  // The area attack and replay whose win and marker were settled: a replay reports its end at
  // intake and again after the shown fight, and plays again from the repeat button.
  std::shared_ptr<CityAreaData> settledArea;
  int64_t settledReport = 0;
  bool rebuilt = false;  // the city came back after the settled replay's result
};

ResultState& State() {
  return ClientState<ResultState>();
}

constexpr float kRemoveTime = 5.0f;

void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// After an area attack's result: the city's areas and buildings come back, then the steps of a
// won or lost area.
void RebuildCity(bool success) {
  // The areas are rebuilt first, then the buildings, and the building state is updated last, on
  // top of what the two steps before it set up. A manager that does not exist is skipped.
  if (auto ui = UIManager::Instance()) ui->HideBlankBackground();
  if (auto areas = CBaseCityAreaManager::Instance()) areas->Rebuild();
  if (auto buildings = CBaseBuildingManager::Instance()) buildings->Init();
  CityAreaManager::UpdateBuildingState(success);
}

void ChangeScene(const char* map, EmSceneState state) {
  if (auto ui = UIManager::Instance()) ui->ChangeToMap(map, state, true);
}

}  // namespace

std::optional<fight::FightReplayLog>& ViewCityBattleResult::LastBattle() {
  return State().lastBattle;
}

bool ViewCityBattleResult::IsSuccess() {
  const auto& report = LastBattle();
  // Only this one result counts as a win; other results, and having no stored report, count as a
  // loss.
  return report && report->result() == fight::GLORIOUS_VICTORY;
}

engine::Ref<ViewCityBattleResult> ViewCityBattleResult::PopCityBattleResult(
    int campType, const std::array<int, 2>& loseNum) {
  auto registry = UINodeManager::Instance();
  engine::Ref<ViewCityBattleResult> window;
  if (registry) {
    registry->HideUINode(UIMANAGE_MUTEX::CityBattleView, kRemoveTime);
    auto ui = UIManager::Instance();
    window = registry->ShowUINodes<ViewCityBattleResult>(UIMANAGE_MUTEX::CityBattleResult,
                                                         ui ? ui->CenterAnchor() : nullptr, kRemoveTime);
  }
  if (window) window->Init(campType, loseNum);
  const bool success = IsSuccess();
  // No area here means the battle was not for unlocking one; closing then leads to the other map
  // and nothing is settled.
  const auto area = ViewUnlockCityArea::CurUnlockData();
  // Every show drops the close steps of the previous one: each opening adds its own.
  auto addCloseStep = [&window](std::function<void()> step) {
    if (window) window->onClose.Add(std::move(step)).Release();
  };
  if (!area) {
    addCloseStep([] { ChangeScene("Kindom", EmSceneState::Kindom); });
    return window;
  }
  auto& state = State();
  // 0 stands for having no stored report.
  const int64_t report = LastBattle() ? LastBattle()->reportid() : 0;
  // Both the area and the report must match to skip this block. If report 42 arrives twice for one
  // area, the second pass changes nothing; report 43 settles again and clears rebuilt.
  if (state.settledArea != area || state.settledReport != report) {
    // The first report of this replay for this area: the win and the marker.
    state.settledArea = area;
    state.settledReport = report;
    state.rebuilt = false;
    // Only a win is entered for the area, while the marker below changes on a loss as well.
    if (success) CityAreaManager::UpdateLst(area->campaign_id);
    const auto& items = CityAreaItem::DicCityAreaItem();
    // The area may have no item on the map, or an empty entry, and then there is no marker to
    // change.
    if (const auto found = items.find(area->id); found != items.end() && found->second)
      found->second->ChangeEffect(success ? 0 : 1);
  }
  // Captures only the outcome and looks up the state when it runs, because the window may close
  // much later than this call.
  auto rebuild = [success] {
    auto& settled = State();
    if (settled.rebuilt) {
      ChangeScene("Main", EmSceneState::Castle);  // the city came back with an earlier result
      return;
    }
    // Set before the rebuild, so that a later close for the same report takes the map change above
    // and does not rebuild twice.
    settled.rebuilt = true;
    RebuildCity(success);
  };
  if (window)
    addCloseStep(rebuild);
  else
    rebuild();  // no window to close: the city comes back at once
  return window;
}

void ViewCityBattleResult::Awake() {
  const engine::Transform* root = &transform();
  _labLeft = TsTools::FindChildCom<widgets::UILabel>(root, "NormalNode/Top/Lab_LeftLoseNum");
  _labRight = TsTools::FindChildCom<widgets::UILabel>(root, "NormalNode/Top/Lab_RightLoseNum");
  _labDesc = TsTools::FindChildCom<widgets::UILabel>(root, "NormalNode/Lab_Desc");
  _labLeftName = TsTools::FindChildCom<widgets::UILabel>(root, "NormalNode/Top/Lab_LeftName");
  _labRightName = TsTools::FindChildCom<widgets::UILabel>(root, "NormalNode/Top/Lab_RightName");
  _btnRepeat = TsTools::FindChildCom<widgets::UIButton>(root, "NormalNode/Btn_Repeat");
  // The two nodes are optional: a pointer stays as it was when its node is not found, and Init
  // tests both before use.
  if (auto node = transform().Find("NormalNode")) m_NormalNode = &node->gameObject();
  if (auto node = transform().Find("GuideNode")) m_GuideNode = &node->gameObject();
  if (_btnRepeat) _btnRepeat->onClick.Add(this, &ViewCityBattleResult::RepeatOnClick);
  if (auto close = TsTools::FindChildCom<widgets::UIButton>(root, "NormalNode/Btn_Close"))
    close->onClick.Add(this, &ViewCityBattleResult::Close);
}

bool ViewCityBattleResult::Init(int campType, const std::array<int, 2>& loseNum) {
  SetText(_labLeftName, LanguageString::GetLang("YJzb_015"));
  SetText(_labRightName, LanguageString::GetLang("YJzb_016"));
  const bool tutorial = GameQueries::TutorialRuns();
  if (m_GuideNode) m_GuideNode->SetActive(tutorial);
  // The tutorial makes the normal panel almost transparent instead of switching it off, so its
  // object and buttons stay active.
  if (m_NormalNode)
    if (auto panel = m_NormalNode->GetComponent<widgets::UIPanel>()) panel->SetAlpha(tutorial ? 0.01f : 1.0f);
  // The losses are swapped for the defending camp. With losses of 30 and 80, a defender sees 80 on
  // the left and 30 on the right and has lost; the other camp sees 30 and 80 and has won.
  const int left = campType == CORP_ATTACETYPE_DEFEND ? loseNum[1] : loseNum[0];
  const int right = campType == CORP_ATTACETYPE_DEFEND ? loseNum[0] : loseNum[1];
  SetText(_labLeft, std::to_string(left));
  SetText(_labRight, std::to_string(right));
  // Equal losses count as a defeat. This drives only the text, the sound and the return value; the
  // area is settled by IsSuccess.
  const bool won = left < right;
  SetText(_labDesc, LanguageString::GetLang(won ? "PVEui_010" : "PVEui_011"));
  if (auto sound = SoundManager::Instance())
    sound->PlaySound(won ? "ui_campaign_success" : "ui_campaign_fail");
  return won;
}

void ViewCityBattleResult::RepeatOnClick() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::CityBattleResult, kRemoveTime);
  // Takes a copy of the stored report, so the replay keeps its data even if LastBattle() is
  // overwritten meanwhile. Without a stored report the button only hides the window.
  if (const auto replay = LastBattle()) CityBattleReplayManager::Replay(*replay);
}
