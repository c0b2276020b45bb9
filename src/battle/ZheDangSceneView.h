// The sector curtain (window 14): it slides in from the left for 0.8 s, the heroes are placed
// in the next sector behind it, and it slides on for 2.3 s before the window hides.
#pragma once

#include <functional>

#include "platform/engine/GameObject.h"
#include "ui/PopupPanel.h"

namespace widgets {
class UISprite;
}

class ZheDangSceneView : public PopupPanel {
 public:
  ZheDangSceneView() = default;
  ZheDangSceneView(const ZheDangSceneView& other) : PopupPanel(other) {}

  static constexpr float kCoverTime = 0.8f;
  static constexpr float kPassTime = 2.3f;

  void InitZheDangScene();

  engine::Ref<widgets::UISprite> m_sprite;
  float m_moveTime1 = -1.0f;
  float m_moveTime2 = -1.0f;
  std::function<void()> TruePosFunc;  // places the heroes in the next sector

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Slide();
};
