// Registers quests and the tutorial: the quests and tutorial records of the login reply, the idle
// monitor's frame step, the tutorial overlay's component and the tutorial phase the centre asks.
#include "core/FrameSteps.h"
#include "core/GameQueries.h"
#include "core/StartUpSteps.h"
#include "core/Subsystems.h"
#include "net/MessageHandlers.h"
#include "platform/engine/ComponentRegistry.h"
#include "quest/CMissionManage.h"
#include "quest/GuideManageTrigger.h"
#include "quest/MonitoringHandler.h"
#include "quest/TutorialManage.h"

namespace {
void MonitorIdleTouch() {
  MonitoringHandler::Instance().OnFrame();
}
}  // namespace

void RegisterQuestSubsystem() {
  Network::MessageHandlers::Login(130, "CMissionManage::LoginReceive", &CMissionManage::LoginReceive);
  Network::MessageHandlers::Login(300, "TutorialManage::LoginReceive", &TutorialManage::LoginReceive);
  GameQueries::Current().InTutorialPhase = &TutorialManage::InTutorialPhase;
  FrameSteps::Add(90, &MonitorIdleTouch);
  StartUpSteps::Add(60, &GuideManageTrigger::InitGuideID);
  engine::ComponentRegistry::Register<TutorialManage>("TutorialManage");
}
