/*
 * Places tip windows next to their opener and hides a TipsView on a pointer release.
 * InitTipsContent marks the tip as opening, a placement clears that mark, and Update reads it to
 * choose between placing and hiding. The first show is placed by Start, later ones by OnEnable.
 */
#include "ui/TipsView.h"

#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/ObjectPath.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/UINodeManager.h"

namespace {

template <class T>
engine::Ref<T> ComponentAt(const engine::Transform& from, const std::string& path) {
  engine::GameObject* object = widgets::ResolveObjectPath(from, path);
  return object ? object->GetComponent<T>() : engine::Ref<T>();
}

}  // namespace

// ============================================================================================
// [SECTION] TipsView
// ============================================================================================

void TipsView::InitTipsContent(const std::string& title, const std::string& content, int direction) {
  if (titleLabel) titleLabel->SetText(title);
  if (contentLabel) contentLabel->SetText(content);
  direct = direction;
  InOpening = true;
}

void TipsView::ResetLoacalPos() {
  if (direct == 1 && bkgroundSprite) {
    const glm::vec2 size = bkgroundSprite->localSize();
    // A 200 by 100 background gives (100, -50); z keeps its value.
    addPos = glm::vec3(size.x * 0.5f, -size.y * 0.5f, addPos.z);
  }
  // The offset is added to the present position, so a second call without a new position from
  // outside moves the tip again.
  transform().SetLocalPosition(transform().localPosition() + addPos);
  InOpening = false;
}

void TipsView::Awake() {
  FirstCreate = true;
  titleLabel = ComponentAt<widgets::UILabel>(transform(), titleLabelPath);
  contentLabel = ComponentAt<widgets::UILabel>(transform(), contentLabelPath);
  bkgroundSprite = ComponentAt<widgets::UISprite>(transform(), bkgroundSpritePath);
}

void TipsView::OnEnable() {
  // On the first show OnEnable runs before Start, which places the tip itself; without this test
  // the offset would be added twice.
  if (!FirstCreate) ResetLoacalPos();
}

void TipsView::Start() {
  PopupPanel::Start();
  ResetLoacalPos();
  FirstCreate = false;
}

void TipsView::Update() {
  if (!engine::Input::GetMouseButtonUp(0)) return;
  // A release while the tip is still opening is used up by placing it; the next one hides it.
  if (InOpening) {
    ResetLoacalPos();
  } else if (auto registry = UINodeManager::Instance()) {
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_TipsView, -1.0f);
  }
}

// ============================================================================================
// [SECTION] ViewTextTips
// ============================================================================================

void ViewTextTips::ResetLoacalPos() {
  const glm::vec2 size = bkgroundSprite ? bkgroundSprite->localSize() : glm::vec2(0.0f);
  if (direct == -1) {
    // On a screen 1000 wide with the pointer at x 700, a 200 by 80 background gives (-100, 40), so
    // the tip extends towards the middle.
    const bool rightHalf =
        engine::Input::mousePosition().x > static_cast<float>(engine::Screen::width()) * 0.5f;
    addPos.x = rightHalf ? -size.x * 0.5f : size.x * 0.5f;
    addPos.y = size.y * 0.5f;
  } else if (direct == 1) {
    addPos = glm::vec3(size.x * 0.5f, -size.y * 0.5f, addPos.z);
  }
  InOpening = false;
  // Setting the position outright makes repeated calls harmless: (-100, 40) with _x 10 and _y 5
  // always gives (-90, 45).
  transform().SetLocalPosition(
      glm::vec3(addPos.x + static_cast<float>(_x), addPos.y + static_cast<float>(_y), addPos.z));
}
