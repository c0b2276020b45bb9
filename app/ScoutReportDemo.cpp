/*
 * One coroutine, handed to RunStep at Start, goes from the home city through the mail window to
 * the kingdom map and prints what it finds on the way. Without a scout mail or its window the
 * coroutine ends early, since the later stages read from them. The jump is made by the window
 * itself through GotoXy, after its labels have been read.
 */
#include "ScoutReportDemo.h"

#include <string>

#include "DemoSteps.h"
#include "DemoWindows.h"
#include "core/MainGame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Task.h"
#include "platform/widgets/UILabel.h"
#include "social/CMailManage.h"
#include "social/MailCell.h"
#include "social/ViewMailScout.h"
#include "ui/UIManager.h"
#include "world/TileCal45.h"
#include "world/WorldMap.h"

namespace app {
namespace {

constexpr int kScout = static_cast<int>(MailTypeEnum::SCOUT);

class ScoutReportDemo : public engine::Behaviour {
 protected:
  void Start() override { RunStep(*this, EmDemoStep::ScoutReport, Run()); }

 private:
  engine::Task Run() {
    PrintStepHeading(EmDemoStep::ScoutReport);
    if (UIManager::Instance()->UiState() != EmSceneState::Castle) {
      UIManager::Instance()->ChangeToMap("Main", EmSceneState::Castle, true);
      co_await Within(10.0f, [] { return MainGame::Instance() != nullptr; });
    }
    const auto scouts = CMailManage::GetAllMailType(kScout);
    if (scouts.empty()) {
      PrintLine("scout report: no scout report mail");
      co_return;
    }
    ViewMailScout::ShowViewMailScout(*scouts.front());
    engine::Ref<ViewMailScout> window;
    co_await Within(2.0f, [&] {
      // The assignment inside the condition keeps the window found by the last poll, so it need
      // not be looked up again after the wait.
      return static_cast<bool>(window = ShownWindow<ViewMailScout>(UIMANAGE_MUTEX::UIMANAGE_ViewMailScout));
    });
    if (!window) {
      PrintLine("scout report: the window did not open");
      co_return;
    }
    std::string resources;
    for (const auto& cell : window->rewardList)
      resources += (resources.empty() ? "" : " ") + LabelText(cell.m_rewardLabel);
    PrintLine("scout report: " + LabelText(window->m_nameLabel) + " at " +
              LabelText(window->m_positionLabel) + ", resources " + resources);
    std::string rows;
    for (const auto& row : window->m_itemTrList) {
      const std::string name = LabelTextAt(*row, "Name") + LabelTextAt(*row, "Name2");
      rows += (rows.empty() ? "" : "; ") + name + " " + LabelTextAt(*row, "Count");
    }
    PrintLine("scout report rows: " + rows);
    window->GotoXy();
    // The centre is read after this wait, which asks for the map, its tile calculator and the end
    // of OnEnterMap together.
    co_await Within(10.0f,
                    [] { return WorldMap::Instance() && TileCal45::Instance() && !WorldMap::OnEnterMap(); });
    const XY centre = TileCal45::GetCenterXY();
    PrintLine("scout report jump: kingdom map centred on X:" + std::to_string(centre.X) +
              " Y:" + std::to_string(centre.Y));
  }
};

}  // namespace

void PlayScoutReportDemo() {
  auto holder = engine::GameObject::Create("ScoutReportDemo");
  engine::Object::DontDestroyOnLoad(holder);
  holder->AddComponent<ScoutReportDemo>();
}

// Built during static initialisation, it pairs the step with its start function. A const at
// namespace scope has internal linkage, so other files of this namespace can each have a kChained
// of their own.
const ChainedStep kChained{EmDemoStep::ScoutReport, PlayScoutReportDemo};

}  // namespace app
