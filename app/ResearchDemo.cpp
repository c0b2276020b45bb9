/*
 * Runs as a behaviour that waits in Update for the loaded city and the window registry, then plays
 * one coroutine that clicks its way from the technology's detail window to the confirming dialog.
 * The coroutine ends once the request is out; from there the science change callback prints the
 * records and calls Next. A missing window ends the coroutine early and calls Next directly, so
 * the chain of steps goes on either way.
 */
#include "ResearchDemo.h"

#include <cstdio>
#include <string>
#include <utility>

#include "DemoSteps.h"
#include "city/CScienceManage.h"
#include "city/ScienceOpenCollege.h"
#include "city/UpdateScience.h"
#include "city/ViewScienceInfo.h"
#include "core/MainGame.h"
#include "data/ResearchTables.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIButton.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace app {
namespace {

constexpr int kFirstResearch = 10101;  // the first level of the sample tables' first technology

class ResearchDemo : public engine::Behaviour {
 protected:
  void Start() override { CScienceManage::ScienceChangeCallBack().Add(this, &ResearchDemo::OnScienceChange); }
  // Takes out the same receiver and method that Start added; the callback is reached through a
  // static accessor and would otherwise keep a pointer to a destroyed object.
  void OnDestroy() override {
    CScienceManage::ScienceChangeCallBack().Remove(this, &ResearchDemo::OnScienceChange);
  }

  void Update() override {
    if (m_started) return;
    auto city = MainGame::Instance();
    auto registry = UINodeManager::Instance();
    if (!city || !city->LoadFinish || !registry) return;
    m_started = true;
    StartCoroutine(Research());
  }

 private:
  static bool Click(const engine::Ref<widgets::UIButton>& button) {
    return button && widgets::TouchDriver::Click(button->gameObject());
  }

  engine::Task Research() {
    // The tour that starts this demo has left no window open.
    co_await engine::WaitForNextFrame{};
    PrintStepHeading(EmDemoStep::Research);
    ScienceOpenCollege::OpenCollege(kFirstResearch);
    co_await engine::WaitForNextFrame{};
    auto registry = UINodeManager::Instance();
    auto detail = registry ? registry->GetUINode<ViewScienceInfo>(UIMANAGE_MUTEX::UIMANAGE_ViewScienceInfo)
                           : engine::Ref<ViewScienceInfo>();
    if (!detail || !Click(detail->m_researchBtn)) {
      PrintLine("research: the detail window did not open");
      Next();
      co_return;
    }
    co_await engine::WaitForNextFrame{};
    // The registry is not null here: without it detail would be empty and the coroutine would have
    // ended above.
    auto window = registry->GetUINode<UpdateScience>(UIMANAGE_MUTEX::UIMANAGE_UpdateScience);
    if (!window || !Click(window->m_immediatelyBtn)) {
      PrintLine("research: the research window did not open");
      Next();
      co_return;
    }
    const int64_t price = window->CalculateGold();
    auto dialog = registry->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
    if (!dialog) {
      Next();
      co_return;
    }
    PrintLine("research at once sent (command 181): row " + std::to_string(window->m_scienceClientData->id) +
              " for " + std::to_string(price) + " diamonds");
    // Set before the click, so that a change reported from within SureOnClick already counts as
    // the answer.
    m_sent = true;
    dialog->SureOnClick();
  }

  // The chain of steps follows once the research is done with, so that their dialogs never meet.
  void Next() {
    // exchange returns the old value: false on the first call, which goes on, and true on later
    // ones, such as a further science change after the request.
    if (std::exchange(m_next, true)) return;
    PlayStepAfter(EmDemoStep::Research);
  }

  void OnScienceChange() {
    for (const CScienceCell* cell : CScienceManage::GetAllItemData())
      PrintLine("research record: technology " + std::to_string(cell->m_groupID) + " at level " +
                std::to_string(cell->Level()) + ", state " + std::to_string(cell->State()));
    if (m_sent) Next();
  }

  bool m_started = false;
  bool m_sent = false;  // the research request is out
  bool m_next = false;  // the chain of steps has been started
};

}  // namespace

void StartResearchDemo() {
  auto demo = engine::GameObject::Create("ResearchDemo");
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<ResearchDemo>();
}

}  // namespace app
