// Registers quests and the tutorial: the quests of the login reply, the idle monitor's frame
// step and the tutorial overlay's component.
#include "core/FrameSteps.h"
#include "core/Subsystems.h"
#include "net/MessageHandlers.h"
#include "platform/engine/ComponentRegistry.h"
#include "quest/CMissionManage.h"
#include "quest/MonitoringHandler.h"
#include "quest/TutorialManage.h"

namespace {
void MonitorIdleTouch() {
  MonitoringHandler::Instance().OnFrame();
}
}  // namespace

void RegisterQuestSubsystem() {
  Network::MessageHandlers::Login(130, &CMissionManage::LoginReceive);
  FrameSteps::Add(90, &MonitorIdleTouch);
  engine::ComponentRegistry::Register<TutorialManage>("TutorialManage");
}
