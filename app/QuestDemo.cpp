/*
 * Plays one quest from start to claim through the quest tip in the home city. A barracks upgrade
 * request sets it off; after that the coroutine watches two things, the quest's state in the
 * mission manager and what the tip shows, and presses the tip's buttons as a player would. The
 * text helpers read the tip and the guide overlay without changing them. The order matters: the
 * claim button appears once the quest is complete, and the go button belongs to the quest that
 * follows.
 */
#include "QuestDemo.h"

#include <string>

#include "DemoSteps.h"
#include "FlyingIcons.h"
#include "city/CBuildingManage.h"
#include "city/CObjectType.h"
#include "core/MainGame.h"
#include "data/QuestTables.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Task.h"
#include "platform/widgets/TouchDriver.h"
#include "quest/CMissionManage.h"
#include "quest/MissionGuideManage.h"
#include "quest/QuestDataExtent.h"
#include "quest/TutorialManage.h"
#include "quest/ViewMissionManorItem.h"
#include "quest/ViewMissionTips.h"
#include "ui/UIManager.h"

namespace app {
namespace {

// The sample content's quest for the barracks at level 3, which the fake server completes.
constexpr int kBarracksQuest = 2;

// Tests the whole chain of parents, so a button that is itself active but sits in a hidden panel
// doesn't count as shown.
bool Shown(const engine::Ref<engine::GameObject>& object) {
  return object && object->activeInHierarchy();
}

// The tip's quest with its buttons.
std::string TipText(const ViewMissionTips& tips) {
  if (!tips.m_questClientData) return "no quest";
  const auto& cell = tips.m_missionItem;
  return "quest " + std::to_string(tips.m_questClientData->id) + " \"" +
         QuestDataExtent::Descript(*tips.m_questClientData) + "\"" +
         (Shown(tips.m_gotoBtn) ? ", go button" : "") +
         (cell && Shown(cell->m_receiveBtn) ? ", claim button" : "");
}

// A guide step in words: "camera to building 100902", "button \"UpBtn\" in window 43".
std::string StepText(const Tutorial& step) {
  // The index means something different for each type: a window, a dialogue, or a camera target.
  // For the camera the sign decides: -3 reads as city area 3, 100902 as a building.
  switch (step.m_type) {
    case 1: return "button \"" + step.m_armName + "\" in window " + std::to_string(step.m_uiIndex);
    case 2: return "dialogue " + std::to_string(step.m_uiIndex);
    case 3:
      return step.m_uiIndex < 0 ? "camera to city area " + std::to_string(-step.m_uiIndex)
                                : "camera to building " + std::to_string(step.m_uiIndex);
    default: return "wait";
  }
}

// The go-to guide on the overlay: "guide 1000 started, 3 steps, first: camera to building 100902".
std::string GuideText() {
  auto overlay = TutorialManage::Instance();
  if (!overlay) return "no guide overlay";
  const auto guide = overlay->m_refTutorialDic.find(MissionGuideManage::guideID);
  // An empty step list is treated like a missing guide, since the last line reads its first step.
  if (guide == overlay->m_refTutorialDic.end() || guide->second.empty()) return "no guide";
  // Started means that the overlay is running this very guide and has not finished it. A guide
  // that is merely in the dictionary, or already done, is reported as registered.
  const bool started = overlay->m_currentRefGuide == MissionGuideManage::guideID &&
                       overlay->m_refTutorialState != RefTutorialState::RefTutorialState_Done;
  return "guide " + std::to_string(guide->first) + (started ? " started, " : " registered, ") +
         std::to_string(guide->second.size()) + " steps, first: " + StepText(guide->second.front());
}

class QuestDemo : public engine::Behaviour {
 protected:
  void Start() override { RunStep(*this, EmDemoStep::Quests, Run()); }

 private:
  engine::Task Run() {
    PrintStepHeading(EmDemoStep::Quests);
    // The step starts in the home city, whichever scene the last step ended in.
    if (UIManager::Instance()->UiState() != EmSceneState::Castle) {
      UIManager::Instance()->ChangeToMap("Main", EmSceneState::Castle, true);
      co_await Within(10.0f, [] { return MainGame::Instance() != nullptr; });
    }
    // The tip can come up later than the city itself, so it gets a wait of its own. The instance
    // is fetched again afterwards, as the wait hands nothing back.
    co_await Within(5.0f, [] {
      auto tips = ViewMissionTips::Instance();
      return tips && tips->gameObject().activeInHierarchy();
    });
    auto tips = ViewMissionTips::Instance();
    if (!tips || !tips->gameObject().activeInHierarchy()) {
      PrintLine("quest tip: not shown");
      co_return;
    }
    PrintLine("quest tip: " + TipText(*tips));

    const auto* found = CBuildingManage::GetUserBuildingByType(CObjectType::CObjectType_Barracks);
    if (!found) {
      PrintLine("quest: no barracks to upgrade");
      co_return;
    }
    // Works on a copy, so the building manager's entry keeps its present item. The level field is
    // left alone too, which is why the line printed below still gives the level before the
    // upgrade.
    response::UserBuilding barracks = *found;
    barracks.set_itemid(barracks.itemid() + 1);  // the request names the level to reach
    PrintLine("barracks upgrade at once sent (command 101): position " + std::to_string(barracks.position()) +
              " from level " + std::to_string(barracks.level()));
    CBuildingManage::Instance().SendBuildUp(barracks, true, 0);
    // Waits for the tip rather than for the answer to the request: it must have switched to this
    // quest and show its claim button, which is pressed next.
    co_await Within(5.0f, [&] {
      return tips->m_questClientData && tips->m_questClientData->id == kBarracksQuest &&
             tips->m_missionItem && Shown(tips->m_missionItem->m_receiveBtn);
    });
    // State 1 is complete but unclaimed and 2 is claimed, as the checks here and after the click
    // use them. A quest already claimed therefore stops the step at this point.
    if (CMissionManage::GetMissionState(kBarracksQuest) != 1) {
      PrintLine("quest: no completed quest in time");
      co_return;
    }
    PrintLine("quest " + std::to_string(kBarracksQuest) +
              " complete (push 10140): quest tip: " + TipText(*tips));

    widgets::TouchDriver::Click(*tips->m_missionItem->m_receiveBtn);
    // The click merely sends the claim; the state moves to 2 when it has been accepted, and that
    // is what counts as the answer.
    co_await Within(5.0f, [] { return CMissionManage::GetMissionState(kBarracksQuest) == 2; });
    if (CMissionManage::GetMissionState(kBarracksQuest) != 2) {
      PrintLine("claim: no answer in time");
      co_return;
    }
    // The flying icons are listed right away, ahead of the next wait, while they are still under
    // way.
    PrintLine("claim (command 450): quest " + std::to_string(kBarracksQuest) +
              " received; icons flying: " + FlyingIcons());
    // Gives the tip a second to move on to another quest. Running out of time is no failure here:
    // the next line prints whatever the tip then holds.
    co_await Within(1.0f,
                    [&] { return tips->m_questClientData && tips->m_questClientData->id != kBarracksQuest; });
    PrintLine("quest tip then: " + TipText(*tips));

    // The next quest's go button leads there: its guide is registered and started on the overlay.
    if (!Shown(tips->m_gotoBtn)) co_return;
    // The guide is read directly after the click with no wait between, so the line shows what the
    // button's handler has set up by the time it returns.
    widgets::TouchDriver::Click(*tips->m_gotoBtn);
    PrintLine("go: " + GuideText());
  }
};

}  // namespace

void PlayQuestDemo() {
  auto demo = engine::GameObject::Create("QuestDemo");
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<QuestDemo>();
}

const ChainedStep kChained{EmDemoStep::Quests, PlayQuestDemo};

}  // namespace app
