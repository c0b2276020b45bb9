/*
 * Plays the zombie event from the marker's tap to the event's end as one coroutine, printing each
 * stage. It works from a single ViewComingZ found in the scene and reads progress off that object:
 * the truck appears, the zombie and marker go, then the object turns inactive. A missing zombie, a
 * tap not taken or a late claim ends the step early, while a missing truck, conversation or prompt
 * is only reported or passed over.
 */
#include "ZombieDemo.h"

#include <string>

#include "DemoSteps.h"
#include "DemoWindows.h"
#include "FlyingIcons.h"
#include "core/MainGame.h"
#include "core/TimeUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Task.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "player/CUserProfile.h"
#include "quest/ViewComingZ.h"
#include "quest/ViewComingZInfo.h"
#include "quest/ViewGeneralTalk.h"
#include "ui/UIManager.h"
#include "ui/ViewSureOption.h"

namespace app {
namespace {

class ZombieDemo : public engine::Behaviour {
 protected:
  void Start() override { RunStep(*this, EmDemoStep::ZombieAttack, Run()); }

 private:
  engine::Task Run() {
    PrintStepHeading(EmDemoStep::ZombieAttack);
    if (UIManager::Instance()->UiState() != EmSceneState::Castle) {
      UIManager::Instance()->ChangeToMap("Main", EmSceneState::Castle, true);
      // The result of this wait is not tested here; if the city did not come up, the step ends
      // below when no event is found.
      co_await Within(10.0f, [] { return MainGame::Instance() != nullptr; });
    }
    // The zombie stands by the tower at once, or walks there on the device's first sight of it.
    engine::Ref<ViewComingZ> event;
    co_await Within(5.0f, [&] {
      // Searched again on each poll, as the event object may not exist yet; the wait also needs
      // the marker to be active together with its parents.
      event = engine::Object::FindObjectOfType<ViewComingZ>();
      return event && event->_comingZInfo && event->_comingZInfo->gameObject().activeInHierarchy();
    });
    if (!event || !event->_comingZInfo) {
      PrintLine("zombie attack: no zombie in the home city");
      co_return;
    }
    const auto marker = event->_comingZInfo;
    PrintLine("zombie attack: the zombie stands by the observation tower at level " +
              std::to_string(ViewComingZ::TowerLevel()) + ", " + std::to_string(ViewComingZ::LeftSeconds()) +
              " s left; marker " + LabelText(marker->_Timer) +
              (marker->_GuideHand && marker->_GuideHand->activeSelf() ? ", its hand pointing" : "") +
              (ViewComingZ::CanClaim() ? "; a reward to claim" : ""));
    if (!marker->_button || !widgets::TouchDriver::Click(marker->_button->gameObject())) {
      PrintLine("zombie attack: the marker's button took no tap");
      co_return;
    }
    co_await Within(2.0f, [&] { return static_cast<bool>(event->_comingTruck); });
    PrintLine(std::string("marker tapped: ") + (event->_comingTruck ? "the truck comes" : "no truck"));
    // The truck drives up and off (3 s), then the claim goes out and its answer flies the reward.
    co_await Within(6.0f, [&] { return !event->_comingZ && !event->_comingZInfo; });
    // The wait ends in the same way on success and on timeout, so the zombie tells them apart: if
    // it is still there, the six seconds ran out, about three of which were left for the answer
    // after the truck's drive.
    if (event->_comingZ) {
      PrintLine("zombie attack: no claim answered in time");
      co_return;
    }
    PrintLine("claim (command 902): reward " + std::to_string(event->m_rewardId) +
              "; icons flying: " + FlyingIcons());
    // The conversation after the claim, tapped through line by line; the rating prompt follows.
    for (int line = 0; line < 8; ++line) {
      // Starts empty for each line, so a window found for the line before is not taken for this
      // one. No window within a second ends the loop, and eight taps end it in any case.
      engine::Ref<ViewGeneralTalk> talk;
      co_await Within(1.0f, [&] {
        return static_cast<bool>(talk =
                                     ShownWindow<ViewGeneralTalk>(UIMANAGE_MUTEX::UIMANAGE_ViewGeneralTalk));
      });
      if (!talk || !talk->_tsChild) break;
      co_await engine::WaitForEndOfFrame{};
      // Read before the tap, because the tap can move the conversation on and change the label.
      const std::string text = LabelText(talk->_labContent);
      if (!widgets::TouchDriver::Click(*talk->_tsChild, "Btn_Talk")) break;
      PrintLine("conversation (window 173): \"" + text + "\" tapped");
    }
    engine::Ref<ViewSureOption> prompt;
    co_await Within(1.0f, [&] {
      return static_cast<bool>(prompt = ShownWindow<ViewSureOption>(UIMANAGE_MUTEX::SureOption));
    });
    PrintLine(prompt ? "rating prompt: \"" + LabelText(prompt->m_contentLabel) + "\""
                     : "rating prompt: not shown");
    if (prompt) prompt->ClickClose();
    // The server moved the event's end to 0 with the claim's answer (push 10170): the event
    // object turns itself off.
    co_await Within(2.0f, [&] { return !event || !event->gameObject().activeSelf(); });
    PrintLine("event end (push 10170): end time " + std::to_string(ViewComingZ::EndTime()) + "; " +
              (event && !event->gameObject().activeSelf() ? "the zombie, marker and truck are gone"
                                                          : "the event still shows"));
  }
};

}  // namespace

void PlayZombieDemo() {
  auto holder = engine::GameObject::Create("ZombieDemo");
  // Run may switch to the home city itself, and the coroutine has to outlive that scene change.
  engine::Object::DontDestroyOnLoad(holder);
  holder->AddComponent<ZombieDemo>();
}

const ChainedStep kChained{EmDemoStep::ZombieAttack, PlayZombieDemo};

}  // namespace app
