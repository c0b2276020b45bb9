#include "ScoutReportDemo.h"

#include <string>

#include "DemoSteps.h"
#include "DemoWindows.h"
#include "ZombieDemo.h"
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

std::string Text(const engine::Ref<widgets::UILabel>& label) {
  return label ? label->text() : std::string("?");
}
std::string TextAt(const engine::Transform& root, const char* path) {
  const auto child = root.Find(path);
  const auto label =
      child ? child->gameObject().GetComponent<widgets::UILabel>() : engine::Ref<widgets::UILabel>();
  return label ? label->text() : std::string();
}

class ScoutReportDemo : public engine::Behaviour {
 protected:
  void Start() override {
    m_run = StartCoroutine(Run());
    StartCoroutine(ThenEnd());
  }

 private:
  // The zombie-attack step, once this one has ended (however it ended).
  engine::Task ThenEnd() {
    co_await engine::WaitWhile{[this] { return m_run.IsRunning(); }};
    PlayZombieDemo();
  }
  engine::Coroutine m_run;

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
      return static_cast<bool>(window = ShownWindow<ViewMailScout>(UIMANAGE_MUTEX::UIMANAGE_ViewMailScout));
    });
    if (!window) {
      PrintLine("scout report: the window did not open");
      co_return;
    }
    std::string resources;
    for (const auto& cell : window->rewardList)
      resources += (resources.empty() ? "" : " ") + Text(cell.m_rewardLabel);
    PrintLine("scout report: " + Text(window->m_nameLabel) + " at " + Text(window->m_positionLabel) +
              ", resources " + resources);
    std::string rows;
    for (const auto& row : window->m_itemTrList) {
      const std::string name = TextAt(*row, "Name") + TextAt(*row, "Name2");
      rows += (rows.empty() ? "" : "; ") + name + " " + TextAt(*row, "Count");
    }
    PrintLine("scout report rows: " + rows);
    window->GotoXy();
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

}  // namespace app
