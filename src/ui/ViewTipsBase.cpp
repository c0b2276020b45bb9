/*
 * Places a floating tip near a target and removes it at the next click. The target and offset are
 * shared through the client context and have to be set before a tip is loaded, since LoadCallBack
 * hangs the new tip below the panel and SetPos reads them at once. Destroying a tip clears the
 * shared panel and target again.
 */
#include "ui/ViewTipsBase.h"

#include <cmath>

#include "core/ClientContext.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UICamera.h"
#include "ui/UIManager.h"

namespace {

// What the tips share, in the client context.
struct ViewTipsBaseState {
  engine::Ref<engine::GameObject> parentGO;
  engine::Ref<engine::Transform> targetTr;
  glm::vec3 offset{0.0f};
};

// Holds a coordinate within half of (screen size - tip size), the sizes subtracted as integers.
float HoldOnScreen(float value, int screen, int panel) {
  // With a screen of 1136 and a tip of 336, half is 400: -450 becomes -400, while 250 is kept.
  // Beyond the limit the sign of the value is kept.
  const float half = static_cast<float>(screen - panel) * 0.5f;
  if (std::fabs(value) > half) return std::copysign(half, value);
  return value;
}

}  // namespace

engine::Ref<engine::GameObject>& ViewTipsBase::parentGO() {
  return ClientState<ViewTipsBaseState>().parentGO;
}

engine::Ref<engine::Transform>& ViewTipsBase::m_targetTr() {
  return ClientState<ViewTipsBaseState>().targetTr;
}

glm::vec3& ViewTipsBase::m_offset() {
  return ClientState<ViewTipsBaseState>().offset;
}

bool ViewTipsBase::FindTipsPanel() {
  engine::Ref<engine::GameObject>& panel = parentGO();
  // The search by name runs only while the shared reference is empty; later calls use the object
  // found.
  if (!panel) panel = engine::GameObject::Find("TipsPanel");
  return static_cast<bool>(panel);
}

void ViewTipsBase::LoadCallBack(const engine::Ref<ViewTipsBase>& tip) {
  if (!tip) return;
  if (!FindTipsPanel()) {
    engine::Debug::LogError("TipsPanel is null");
    return;
  }
  GlobalData::AddChild(&parentGO()->transform(), &tip->transform());
  SetPos(tip);
}

void ViewTipsBase::SetPos(const engine::Ref<ViewTipsBase>& tip) {
  if (!tip) return;
  const engine::Ref<engine::Transform>& target = m_targetTr();
  if (!FindTipsPanel() || !target) {
    engine::Object::Destroy(engine::Ref<engine::GameObject>(&tip->gameObject()));
    return;
  }
  engine::Transform& tr = tip->transform();
  glm::vec3 world = target->position();
  auto ui = UIManager::Instance();
  // The target's position is taken to screen coordinates and back through the UI camera; without a
  // camera it is used unchanged.
  if (widgets::UICamera* camera = ui ? ui->UiCamera().Get() : nullptr)
    world = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world));
  tr.SetPosition(world);
  // The offset and the limits are in the panel's local coordinates, so the tip must already be its
  // child and have its world position set.
  glm::vec3 local = tr.localPosition() + m_offset();
  local.x = HoldOnScreen(local.x, width, tip->panelWidth);
  local.y = HoldOnScreen(local.y, height, tip->panelHeitht);
  tr.SetLocalPosition(local);
}

void ViewTipsBase::OnEnable() {
  widgets::UICamera::onClick.Add(this, &ViewTipsBase::OnAnyClick);
  m_listening = true;
}

void ViewTipsBase::OnDisable() {
  // OnDestroy calls this again after a normal disable; the flag makes sure the handler is removed
  // only once.
  if (m_listening) widgets::UICamera::onClick.Remove(this, &ViewTipsBase::OnAnyClick);
  m_listening = false;
}

void ViewTipsBase::OnDestroy() {
  OnDisable();
  // The next tip searches for the panel anew and needs a new target; the offset is left as it was.
  parentGO().Reset();
  m_targetTr().Reset();
}

void ViewTipsBase::OnAnyClick(engine::GameObject& clicked) {
  (void)clicked;
  engine::Object::Destroy(engine::Ref<engine::GameObject>(&gameObject()));
}
