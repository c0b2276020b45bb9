// Registers quests and the tutorial: the quests of the login reply and the idle monitor's frame
// step.
#include "core/FrameSteps.h"
#include "core/Subsystems.h"
#include "net/MessageHandlers.h"
#include "quest/CMissionManage.h"
#include "quest/MonitoringHandler.h"

namespace {
void MonitorIdleTouch() {
  MonitoringHandler::Instance().OnFrame();
}
}  // namespace

void RegisterQuestSubsystem() {
  Network::MessageHandlers::Login(130, &CMissionManage::LoginReceive);
  FrameSteps::Add(90, &MonitorIdleTouch);
}
