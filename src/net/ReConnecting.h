// The reconnecting window (id 207): a sprite turning around its z axis while a reconnect runs.
#pragma once

#include <string>

#include "ui/PopupPanel.h"

namespace widgets {
class UISprite;
}  // namespace widgets

class ReConnecting : public PopupPanel {
 public:
  // Logs "ReConecting Show: " and the flag, then shows the window under the centre anchor or
  // hides it (kept for the next show).
  static void Show(bool show);

  float rotateSpeed = 10;                   // template: degrees per second
  std::string spritePath = "Spr_Loading";   // template: the turning sprite below the window
  engine::Ref<widgets::UISprite> m_sprite;  // the turning sprite

 protected:
  void Awake() override;
  void Update() override;
};
