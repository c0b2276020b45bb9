/*
 * Publishes the newest 3D UI root through the client state and, on waking, looks up its camera by
 * path and its building-head panel by name.
 */
#include "ui/UIManager3D.h"

#include "core/ClientContext.h"
#include "platform/widgets/ObjectPath.h"
#include "platform/widgets/UICamera.h"
#include "ui/TsTools.h"

namespace {

struct UIManager3DState {
  engine::Ref<UIManager3D> instance;
};

}  // namespace

engine::Ref<UIManager3D>& UIManager3D::Instance() {
  return ClientState<UIManager3DState>().instance;
}

void UIManager3D::Awake() {
  Instance() = engine::Ref<UIManager3D>(this);
  if (engine::GameObject* camera = widgets::ResolveObjectPath(transform(), cameraPath))
    m_3DUICamera = camera->GetComponent<widgets::UICamera>();
  m_buildHeadPanel = engine::Ref<engine::Transform>(TsTools::FindDeep(transform(), "BuildHeadPanel"));
}

void UIManager3D::OnDestroy() {
  // An older holder destroyed late leaves a newer one's registration in place.
  if (Instance().Get() == this) Instance().Reset();
}
