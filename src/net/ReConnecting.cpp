/*
 * Showing and hiding both go through the UINodeManager registry under the same id, while the
 * instance looks its sprite up once in Awake and turns it in Update.
 */
#include "net/ReConnecting.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UISprite.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

void ReConnecting::Show(bool show) {
  engine::Debug::Log(std::string("ReConecting Show: ") + (show ? "True" : "False"));
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  if (show) {
    // Without a UIManager the show request still goes out, with a null parent.
    engine::Transform* parent = UIManager::Instance() ? UIManager::Instance()->CenterAnchor() : nullptr;
    registry->ShowUINodes<ReConnecting>(UIMANAGE_MUTEX::UIMANAGE_ReConnecting, parent, 5.0f);
  } else {
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ReConnecting, 5.0f);
  }
}

void ReConnecting::Awake() {
  m_sprite = TsTools::FindChildCom<widgets::UISprite>(&transform(), spritePath);
}

void ReConnecting::Update() {
  if (!m_sprite) return;
  engine::Transform& turning = m_sprite->transform();
  glm::vec3 angles = turning.localEulerAngles();
  // Scaling by frame time keeps the speed independent of frame rate: at the default 10, a 0.02 s
  // frame adds 0.2 degrees.
  angles.z += rotateSpeed * engine::Time::deltaTime();
  turning.SetLocalEulerAngles(angles);
}
