// The holder of the 3D UI root: its camera and the panel of the building heads.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"

namespace widgets {
class UICamera;
}  // namespace widgets

class UIManager3D : public engine::Behaviour {
 public:
  static engine::Ref<UIManager3D>& Instance();  // the newest one made; cleared when it goes

  engine::Ref<widgets::UICamera> Get3DUICamera() const { return m_3DUICamera; }
  engine::Ref<engine::Transform> BuildHead() const { return m_buildHeadPanel; }

  std::string cameraPath = "Camera";  // template: path of the 3D UI camera
  engine::Ref<widgets::UICamera> m_3DUICamera;
  engine::Ref<engine::Transform> m_buildHeadPanel;  // the descendant "BuildHeadPanel"

 protected:
  void Awake() override;
  void OnDestroy() override;
};
