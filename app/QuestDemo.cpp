#include "QuestDemo.h"

#include <map>
#include <string>

#include "DemoSteps.h"
#include "city/CBuildingManage.h"
#include "city/CObjectType.h"
#include "core/MainGame.h"
#include "data/QuestTables.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Task.h"
#include "platform/widgets/TouchDriver.h"
#include "player/ResourceItemMove.h"
#include "quest/CMissionManage.h"
#include "quest/QuestDataExtent.h"
#include "quest/ViewMissionManorItem.h"
#include "quest/ViewMissionTips.h"
#include "quest/ViewResMove.h"
#include "ui/UIManager.h"

namespace app {
namespace {

// The sample content's quest for the barracks at level 3, which the fake server completes.
constexpr int kBarracksQuest = 2;

std::string KindName(AwardType kind) {
  switch (kind) {
    case AwardType::WOOD: return "wood";
    case AwardType::STONE: return "stone";
    case AwardType::ORE: return "ore";
    case AwardType::FOOD: return "food";
    case AwardType::SILVER: return "silver";
    case AwardType::GOLD: return "gold";
    case AwardType::EXP: return "experience";
    case AwardType::POWER: return "power";
    case AwardType::ENERGY: return "energy";
    case AwardType::ITEM: return "item";
    case AwardType::NONE: break;
  }
  return "none";
}

// The icons flying now, counted by kind: "wood 1, food 1, item 2".
std::string FlyingIcons() {
  std::map<AwardType, int> kinds;
  auto window = ViewResMove::Instance();
  if (window && window->m_parent)
    for (int i = 0; i < window->m_parent->childCount(); ++i)
      if (auto move = window->m_parent->GetChild(i)->gameObject().GetComponent<ResourceItemMove>();
          move && move->gameObject().activeSelf())
        ++kinds[move->m_AwardType];
  std::string text;
  for (const auto& [kind, count] : kinds)
    text += (text.empty() ? "" : ", ") + KindName(kind) + " " + std::to_string(count);
  return text.empty() ? "none" : text;
}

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
    response::UserBuilding barracks = *found;
    barracks.set_itemid(barracks.itemid() + 1);  // the request names the level to reach
    PrintLine("barracks upgrade at once sent (command 101): position " + std::to_string(barracks.position()) +
              " from level " + std::to_string(barracks.level()));
    CBuildingManage::Instance().SendBuildUp(barracks, true, 0);
    co_await Within(5.0f, [&] {
      return tips->m_questClientData && tips->m_questClientData->id == kBarracksQuest &&
             tips->m_missionItem && Shown(tips->m_missionItem->m_receiveBtn);
    });
    if (CMissionManage::GetMissionState(kBarracksQuest) != 1) {
      PrintLine("quest: no completed quest in time");
      co_return;
    }
    PrintLine("quest " + std::to_string(kBarracksQuest) +
              " complete (push 10140): quest tip: " + TipText(*tips));

    widgets::TouchDriver::Click(*tips->m_missionItem->m_receiveBtn);
    co_await Within(5.0f, [] { return CMissionManage::GetMissionState(kBarracksQuest) == 2; });
    if (CMissionManage::GetMissionState(kBarracksQuest) != 2) {
      PrintLine("claim: no answer in time");
      co_return;
    }
    PrintLine("claim (command 450): quest " + std::to_string(kBarracksQuest) +
              " received; icons flying: " + FlyingIcons());
    co_await Within(1.0f,
                    [&] { return tips->m_questClientData && tips->m_questClientData->id != kBarracksQuest; });
    PrintLine("quest tip then: " + TipText(*tips));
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
