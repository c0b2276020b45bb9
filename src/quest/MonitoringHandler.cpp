/*
 * Adds up frame time while the screen is not touched and calls GuideManageTrigger's idle guide for
 * the scene once the count reaches guideTime. A frame blocked by a window or a waiting reward
 * keeps the count, so the guide can start on the first free frame.
 */
#include "quest/MonitoringHandler.h"

#include "core/ClientContext.h"
#include "core/ManagerScene.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "quest/GuideManageTrigger.h"
#include "quest/TutorialManage.h"
#include "quest/ViewComingZ.h"
#include "ui/UINodeManager.h"

MonitoringHandler& MonitoringHandler::Instance() {
  return ClientState<MonitoringHandler>();
}

void MonitoringHandler::OnFrame() {
  const EmSceneState scene = ManagerScene::currentSceneState();
  const bool cityOrMap = scene == EmSceneState::Castle || scene == EmSceneState::Kindom;
  if (!cityOrMap && TutorialManage::m_tutorialState() != TutorialState::TutorialState_Done) {
    interval = 0;
    return;
  }
  interval += engine::Time::deltaTime();
  if (engine::Input::touchCount() > 0) interval = 0;
  const auto& registry = UINodeManager::Instance();
  if (!registry || registry->MutexInOpenIndex() > 0 || ViewComingZ::CanClaim() || interval < guideTime)
    return;
  // Cleared before the popup test, so a popup in the city costs a full new wait.
  interval = 0;
  if (scene == EmSceneState::Castle) {
    if (registry->CntPopupPanel() < 1) GuideManageTrigger::CastleNoOperation();
  } else if (scene == EmSceneState::Kindom) {
    GuideManageTrigger::KindomNoOperation();
  }
}
