/*
 * Takes one locked city area and then plays the same battle again in its own scene. Run is a
 * single coroutine: the area's marker leads to the campaign and send-march windows, these to the
 * scouting report and the attack, and the result window ends the attack, the repeated request and
 * the scene fight alike. Because that one window type marks three different endings, it is closed
 * before the next ending is waited for. A missing answer prints a line and ends the coroutine,
 * after which RunStep plays the next step.
 */
#include "CityBattleDemo.h"

#include <cstdio>
#include <string>

#include "DemoSteps.h"
#include "DemoWindows.h"
#include "city/CityAreaItem.h"
#include "city/CityAreaManager.h"
#include "city/ViewCityArea.h"
#include "city/ViewUnlockCityArea.h"
#include "citybattle/CBaseAiCorpsManage.h"
#include "citybattle/CityBattleView.h"
#include "citybattle/ViewCampaign.h"
#include "citybattle/ViewCampaignBattleDetail.h"
#include "citybattle/ViewCityBattleResult.h"
#include "core/Global.h"
#include "core/MainGame.h"
#include "core/ManagerScene.h"
#include "core/SceneServices.h"
#include "data/BuildingTables.h"
#include "data/QuestTables.h"
#include "march/ViewMarchTroops.h"
#include "platform/engine/Task.h"
#include "platform/engine/Time.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITable.h"
#include "quest/ViewGuideTalk.h"
#include "ui/StatisticsRows.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace app {
namespace {

// The sample city's locked area whose campaign (101) is the next one.
constexpr int kArea = 2;

// Returns the window when it is registered and active in the hierarchy, otherwise an empty
// reference. A hidden window counts as absent, which lets the waits notice an opening and the last
// line of the step notice that the view was hidden.
template <typename T>
engine::Ref<T> ShownWindow(UIMANAGE_MUTEX id) {
  auto registry = UINodeManager::Instance();
  auto window = registry ? registry->GetUINode<T>(id) : engine::Ref<T>();
  return window && window->gameObject().activeInHierarchy() ? window : engine::Ref<T>();
}

// A value outside the four states falls through the switch and gives "?".
std::string StateName(EmCityAreaState state) {
  switch (state) {
    case EmCityAreaState::Lock: return "locked";
    case EmCityAreaState::CanUnLock: return "next to take";
    case EmCityAreaState::Battle: return "in battle";
    case EmCityAreaState::Unlock: return "taken";
  }
  return "?";
}

// The report's rows, "key value" each, in the table's order.
std::string Rows(const ViewCampaignBattleDetail& report) {
  std::string rows;
  if (!report._grid) return rows;
  const engine::Transform& grid = report._grid->transform();
  for (int i = 0; i < grid.childCount(); ++i) {
    const engine::Transform& child = *grid.GetChild(i);
    // Children without a StatisticsGridContent are no rows and are skipped. A row with an empty
    // value prints its key alone, so the result may read "Might 1200; Infantry".
    if (!child.gameObject().GetComponent<StatisticsGridContent>()) continue;
    const std::string value = LabelTextAt(child, "Lab_Value");
    rows += (rows.empty() ? "" : "; ") + LabelTextAt(child, "Lab_Key") + (value.empty() ? "" : " " + value);
  }
  return rows;
}

std::string Losses(const ViewCityBattleResult& result) {
  return "own losses " + LabelText(result._labLeft) + ", enemy losses " + LabelText(result._labRight) +
         ", \"" + LabelText(result._labDesc) + "\"";
}

// Taps through the open dialogue windows; the id of the first line shown, or 0.
int TalkThrough() {
  // The same window type is looked for under two ids, and the first dialogue's id is kept even if
  // the second window is open too. Since 0 stands for no dialogue, callers can use the result as a
  // condition.
  int first = 0;
  for (auto id : {UIMANAGE_MUTEX::UIMANAGE_ViewGeneralTalk, UIMANAGE_MUTEX::UIMANAGE_ViewGuideTalk}) {
    auto talk = ShownWindow<ViewGuideTalk>(id);
    if (!talk) continue;
    if (talk->_dialogConfigData && first == 0) first = talk->_dialogConfigData->id;
    // A tap may close the window, so its state is tested before every tap. The taps all happen
    // within one frame without a wait, and the limit of 20 keeps a dialogue that stays open from
    // looping forever.
    for (int line = 0; line < 20 && talk && talk->gameObject().activeSelf(); ++line) talk->OnClick();
  }
  return first;
}

class CityBattleDemo : public engine::Behaviour {
 protected:
  void Start() override { RunStep(*this, EmDemoStep::CityBattle, Run()); }

 private:
  engine::Task Run() {
    PrintStepHeading(EmDemoStep::CityBattle);
    // The step starts in the home city, whichever scene the last step ended in.
    if (UIManager::Instance()->UiState() != EmSceneState::Castle) {
      UIManager::Instance()->ChangeToMap("Main", EmSceneState::Castle, true);
      // The scene counts as ready once the area items are registered too, because the marker is
      // looked up among them next.
      co_await Within(10.0f, [] { return MainGame::Instance() && !CityAreaItem::DicCityAreaItem().empty(); });
    }
    // The marker of the next area, over its anchor in the home city.
    engine::Ref<CityAreaItem> item;
    // The lookup uses find so that an unknown area adds no entry to the shared map. The marker has
    // to have its button before it can be tapped.
    co_await Within(5.0f, [&] {
      const auto& items = CityAreaItem::DicCityAreaItem();
      const auto found = items.find(kArea);
      item = found == items.end() ? engine::Ref<CityAreaItem>() : found->second;
      return item && item->m_viewCityArea && item->m_viewCityArea->_btn;
    });
    if (!item || !item->m_viewCityArea) {
      PrintLine("city area: no marker over area " + std::to_string(kArea));
      co_return;
    }
    PrintLine("city area: area " + std::to_string(kArea) + " is " +
              StateName(CityAreaManager::GetCityAreaState(kArea)) + "; tapping its marker");
    widgets::TouchDriver::Click(item->m_viewCityArea->_btn->gameObject());
    engine::Ref<ViewCampaign> campaign;
    engine::Ref<ViewMarchTroops> march;
    // One tap opens both windows, and the campaign's _info must be there as well, since its might
    // is printed below. The wait ends when all three are present.
    co_await Within(5.0f, [&] {
      campaign = ViewCampaign::Instance();
      march = ShownWindow<ViewMarchTroops>(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewMarchTroops);
      return campaign && campaign->_info && march;
    });
    if (!campaign || !campaign->_info || !march) {
      PrintLine("campaign window: no defenders' answer in time");
      co_return;
    }
    // The dialogue is tapped away before the step goes on to the windows' buttons; without one, no
    // line is printed.
    if (const int dialogue = TalkThrough())
      PrintLine("city area: the area's dialogue " + std::to_string(dialogue) + " tapped through");
    PrintLine("campaign window: \"" + LabelText(campaign->_labName) + "\", defenders' might " +
              std::to_string(campaign->_info->power()) + " (command 103); the send-march window opened" +
              (march->DontPopBak ? " without background" : ""));

    // The scouting report from the info button: a fresh answer of its own.
    if (campaign->_btnInfo) widgets::TouchDriver::Click(campaign->_btnInfo->gameObject());
    engine::Ref<ViewCampaignBattleDetail> report;
    // The wait is for the first row, not just for the window. After a timeout an open report
    // without rows is still printed, while a missing one ends the step.
    co_await Within(5.0f, [&] {
      report = ShownWindow<ViewCampaignBattleDetail>(UIMANAGE_MUTEX::ShowMarchDetailInfo);
      return report && report->_grid && report->_grid->transform().childCount() > 0;
    });
    if (!report) {
      PrintLine("defenders' report: no answer in time");
      co_return;
    }
    co_await engine::WaitForNextFrame{};
    PrintLine("defenders' report (command 103): " + Rows(*report) + "; " +
              std::to_string(report->_gridHeroLst ? report->_gridHeroLst->transform().childCount() : 0) +
              " hero box(es)");
    report->Close();

    // Go with the soldiers the window picked; a weaker army is asked about first.
    widgets::TouchDriver::Click(march->_btnGo->gameObject());
    // The dialog is looked for in the same frame as the tap on go. Its absence is normal and means
    // that no question was asked.
    if (auto sure = ShownWindow<ViewSureOption>(UIMANAGE_MUTEX::SureOption)) {
      PrintLine("go: \"" + LabelText(sure->m_titleLabel) + "\": \"" + LabelText(sure->m_contentLabel) +
                "\"; confirming");
      widgets::TouchDriver::Click(sure->_btnSure->gameObject());
    }
    // The unlock data being set is taken as the sign that an attack is under way; without it there
    // is no result to wait for.
    if (!ViewUnlockCityArea::CurUnlockData()) {
      PrintLine("go: no attack sent");
      co_return;
    }
    PrintLine("attack on area " + std::to_string(ViewUnlockCityArea::CurUnlockData()->id) +
              " goes out in 3 s (command 104)");
    engine::Ref<ViewCityBattleResult> result;
    // The ten seconds have to cover the three before the attack goes out as well as the answer.
    co_await Within(10.0f, [&] {
      return static_cast<bool>(result = ShownWindow<ViewCityBattleResult>(UIMANAGE_MUTEX::CityBattleResult));
    });
    if (!result) {
      PrintLine("attack: no replay in time");
      co_return;
    }
    PrintLine("result of the replay: " + Losses(*result));
    result->Close();
    // The closed window gets a frame to go before the area's state is read. The next wait looks
    // for the same window type and would end at once if this one were still shown.
    co_await engine::WaitForNextFrame{};
    PrintLine("result closed: area " + std::to_string(kArea) + " " +
              StateName(CityAreaManager::GetCityAreaState(kArea)) + ", " +
              std::to_string(CityAreaManager::LstUserCityArea().size()) + " area(s) taken");

    // The same replay asked for again as the scene-switch bar's battle button does while
    // connected (the corps battle reset, then the request), then played in the scene.
    SceneServices::Run(SceneService::CityBattleInitStart);
    Global::SendRequestReplay();
    // Every check overwrites `result`, so after a timeout it is empty and does not refer to the
    // window closed above.
    co_await Within(5.0f, [&] {
      return static_cast<bool>(result = ShownWindow<ViewCityBattleResult>(UIMANAGE_MUTEX::CityBattleResult));
    });
    if (!result) {
      PrintLine("replay: no answer in time");
      co_return;
    }
    const auto& log = ViewCityBattleResult::LastBattle();
    PrintLine("replay (command 201): report " + std::to_string(log ? log->reportid() : 0) + ", " +
              std::to_string(log ? log->steps_size() : 0) + " steps; its result at once: " + Losses(*result));
    result->Close();
    co_await engine::WaitForNextFrame{};

    if (auto ui = UIManager::Instance()) ui->ChangeToMap("CityBattle", EmSceneState::CityBattle, true);
    engine::Ref<CityBattleView> view;
    co_await Within(10.0f, [&] {
      return static_cast<bool>(view = ShownWindow<CityBattleView>(UIMANAGE_MUTEX::CityBattleView));
    });
    if (!view) {
      PrintLine("city battle scene: the view did not open");
      co_return;
    }
    // A reference to the shared manager, not a snapshot: m_corpStartAttack is read before and
    // after the dialogue, and the two lines can show the corps waiting first and attacking later.
    const auto& corps = CBaseAiCorpsManage::S();
    PrintLine("city battle scene: attacker " + LabelText(view->AttackName) + " " +
              LabelText(view->AttackPower) + " soldiers, defender " + LabelText(view->DefendName) + " " +
              LabelText(view->DefendPower) + "; the corps " +
              (corps.m_corpStartAttack ? "attack" : "wait for the dialogue"));
    // No dialogue within five seconds is no failure: TalkThrough then returns 0 and the step goes
    // on to the fight.
    co_await Within(5.0f, [] {
      return ShownWindow<ViewGuideTalk>(UIMANAGE_MUTEX::UIMANAGE_ViewGuideTalk) ||
             ShownWindow<ViewGuideTalk>(UIMANAGE_MUTEX::UIMANAGE_ViewGeneralTalk);
    });
    if (const int dialogue = TalkThrough())
      PrintLine("city battle scene: dialogue " + std::to_string(dialogue) + " tapped through; the corps " +
                (corps.m_corpStartAttack ? "attack" : "still wait"));
    // The clock starts after the dialogue has been tapped through, so the printed duration leaves
    // that time out.
    const float started = engine::Time::time();
    co_await Within(60.0f, [&] {
      return static_cast<bool>(result = ShownWindow<ViewCityBattleResult>(UIMANAGE_MUTEX::CityBattleResult));
    });
    if (!result) {
      PrintLine("city battle scene: the fight did not end in time");
      co_return;
    }
    // The format rounds to whole seconds: 41.6 prints as 42.
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.0f", engine::Time::time() - started);
    PrintLine(std::string("city battle scene: the fight ended after ") + seconds +
              " s; finish report: " + Losses(*result) +
              (ShownWindow<CityBattleView>(UIMANAGE_MUTEX::CityBattleView) ? "" : ", view hidden"));
  }
};

}  // namespace

// The step changes scenes while it runs, so the object that carries its coroutines has to be kept
// across them.
void PlayCityBattleDemo() {
  auto demo = engine::GameObject::Create("CityBattleDemo");
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<CityBattleDemo>();
}

const ChainedStep kChained{EmDemoStep::CityBattle, PlayCityBattleDemo};

}  // namespace app
