#include "TutorialDemo.h"

#include <cstdio>
#include <string>
#include <utility>

#include "DemoSteps.h"
#include "data/QuestTables.h"
#include "data/TableTool.h"
#include "net/proto/common.pb.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "quest/TutorialManage.h"
#include "quest/ViewGuideTalk.h"
#include "ui/PopupPanel.h"
#include "ui/UINodeManager.h"

namespace app {
namespace {

constexpr float kTapPause = 0.5f;  // seconds between two taps, as a player reads and taps
constexpr float kEndPause = 1.0f;  // seconds for the end's report to go out before the client exits

class TutorialDemo : public engine::Behaviour {
 protected:
  void Start() override { PrintStepHeading(EmDemoStep::Tutorial); }

  void Update() override {
    const float now = engine::Time::time();
    if (m_endAt > 0.0f) {
      if (now >= m_endAt && !std::exchange(m_finished, true)) FinishDemo();
      return;
    }
    if (TutorialManage::m_tutorialState() == TutorialState::TutorialState_Done) {
      const common::TutorialInfo& record = TutorialManage::CurTutorialInfo();
      PrintLine("tutorial ended: the record is group " + record.type() + ", step " + record.details());
      m_endAt = now + kEndPause;
      return;
    }
    if (now < m_nextTap) return;
    if (TapDialogue() || TapHole() || CloseWindowInTheWay()) m_nextTap = now + kTapPause;
  }

 private:
  // An exclusive window in the way while the tutorial waits for its next step (the lord's window
  // its own tap opened, the headquarters' award the building queue's end opened: each hides
  // controls of the HUD), closed with its close button as a player closes it. A window that holds
  // the next step's target stays.
  static bool CloseWindowInTheWay() {
    const TutorialState state = TutorialManage::m_tutorialState();
    if (state != TutorialState::TutorialState_WaitStart && state != TutorialState::TutorialState_None)
      return false;
    auto overlay = TutorialManage::Instance();
    auto registry = UINodeManager::Instance();
    const int open = registry ? registry->MutexInOpenIndex() : -1;
    if (!overlay || open < 0) return false;
    const auto next = static_cast<std::size_t>(TutorialManage::m_tutorialIndex() + 1);
    if (next < overlay->m_tutorialList.size() && overlay->m_tutorialList[next].m_uiIndex == open)
      return false;
    auto window = registry->GetUINode<PopupPanel>(static_cast<UIMANAGE_MUTEX>(open));
    if (!window || !window->gameObject().activeInHierarchy() || !window->_btnClose) return false;
    if (!widgets::TouchDriver::Click(window->_btnClose->gameObject())) return false;
    PrintLine("window " + std::to_string(open) + " (" + window->gameObject().name() +
              ") closed: it stood in the tutorial's way");
    return true;
  }

  // The line of an open dialogue window, tapped: the next line, or the end of the conversation.
  static bool TapDialogue() {
    auto registry = UINodeManager::Instance();
    if (!registry) return false;
    for (const UIMANAGE_MUTEX slot :
         {UIMANAGE_MUTEX::UIMANAGE_ViewGeneralTalk, UIMANAGE_MUTEX::UIMANAGE_ViewGuideTalk,
          UIMANAGE_MUTEX::UIMANAGE_ViewGuideUnlockGround}) {
      auto window = registry->GetUINode<ViewGuideTalk>(slot);
      if (!window || !window->gameObject().activeInHierarchy() || !window->_tsChild) continue;
      const std::string text = window->_labContent ? window->_labContent->text() : std::string();
      if (!widgets::TouchDriver::Click(*window->_tsChild, "Btn_Talk") &&
          !widgets::TouchDriver::Click(*window->_tsChild, "Btn_Sure"))
        continue;
      PrintLine("tutorial dialogue (window " + std::to_string(static_cast<int>(slot)) + "): \"" + text +
                "\" tapped");
      return true;
    }
    return false;
  }

  // The control the overlay holds up, tapped through the hole in its mask.
  static bool TapHole() {
    auto overlay = TutorialManage::Instance();
    if (!overlay || !overlay->MaskSpriteBtn || !overlay->MaskSpriteBtn->activeInHierarchy()) return false;
    const int index = TutorialManage::m_tutorialIndex();
    if (index < 0 || index >= static_cast<int>(overlay->m_tutorialList.size())) return false;
    const Tutorial& step = overlay->m_tutorialList[static_cast<std::size_t>(index)];
    const std::string target =
        step.m_armName.empty() ? "building " + std::to_string(step.m_uiIndex) : step.m_armName;
    if (!widgets::TouchDriver::Click(*overlay->MaskSpriteBtn)) return false;
    PrintLine("tutorial hole tapped: step " + std::to_string(index) + " (row " + std::to_string(step.id) +
              ") over " + target);
    return true;
  }

  float m_nextTap = 0.0f;
  float m_endAt = 0.0f;  // once the tutorial has ended: when the demo ends
  bool m_finished = false;
};

}  // namespace

bool TutorialToPlay() {
  if (TutorialManage::m_tutorialState() == TutorialState::TutorialState_Done) return false;
  const int group = TutorialManage::GroupOf(TutorialManage::CurTutorialInfo());
  if (group < 0) return true;
  for (const auto& row : TableTool<GuideConfigData>::GetTableData(TableType::GuideConfigData))
    if (row->tutorialID > group) return true;
  return false;
}

void PlayTutorialDemo() {
  auto demo = engine::GameObject::Create("TutorialDemo");
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<TutorialDemo>();
}

}  // namespace app
