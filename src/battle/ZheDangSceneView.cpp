/*
 * Runs two countdowns one after the other from Update, moving the child sprite right in both: the
 * first ends by calling TruePosFunc, the second by asking UINodeManager to hide the window. Start
 * arms both and parks the sprite at the left, so a window shown again needs InitZheDangScene to
 * run anew.
 */
#include "battle/ZheDangSceneView.h"

#include "platform/engine/Time.h"
#include "platform/widgets/UISprite.h"
#include "ui/UINodeManager.h"

void ZheDangSceneView::Awake() {
  m_sprite = gameObject().GetComponentInChildren<widgets::UISprite>(true);
}

void ZheDangSceneView::Start() {
  PopupPanel::Start();
  InitZheDangScene();
}

void ZheDangSceneView::InitZheDangScene() {
  m_moveTime1 = kCoverTime;
  m_moveTime2 = kPassTime;
  if (m_sprite) m_sprite->transform().SetLocalPosition(glm::vec3(-1488.0f, 0.0f, 0.0f));
}

void ZheDangSceneView::Slide() {
  if (!m_sprite) return;
  auto& tr = m_sprite->transform();
  // The step is in world units, 5 a second, while the start at -1488 is a local position.
  tr.SetPosition(tr.position() + glm::vec3(1.0f, 0.0f, 0.0f) * engine::Time::deltaTime() * 5.0f);
}

void ZheDangSceneView::Update() {
  if (m_moveTime1 > 0) {
    m_moveTime1 -= engine::Time::deltaTime();
    if (m_moveTime1 < 0) {
      if (TruePosFunc) TruePosFunc();
      m_moveTime1 = -1.0f;
    }
    Slide();
  } else if (m_moveTime2 > 0) {
    m_moveTime2 -= engine::Time::deltaTime();
    if (m_moveTime2 < 0) {
      if (auto nodes = UINodeManager::Instance()) nodes->HideUINode(UIMANAGE_MUTEX::ZheDangSceneView, 1.0f);
    }
    Slide();
  }
}
