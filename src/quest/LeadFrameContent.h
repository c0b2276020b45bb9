// The tutorial's small text frame beside its pointer: a label on the frame's own object and a
// background sprite below it, both found on first use.
#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "platform/engine/GameObject.h"

namespace widgets {
class UILabel;
class UISprite;
}  // namespace widgets

class LeadFrameContent : public engine::Behaviour {
 public:
  LeadFrameContent() = default;
  LeadFrameContent(const LeadFrameContent&) = default;

  // Puts the frame at (x, y, 0); an empty key hides the background and clears the text,
  // any other shows the background and the key's text.
  void SetContent(const std::string& textKey, const glm::vec2& position);
  // Changes the background's visibility when it differs.
  void SetBGActive(bool value);
  engine::Ref<widgets::UILabel> GetLabel();

  engine::Ref<widgets::UILabel> m_label;
  engine::Ref<widgets::UISprite> m_bg;

 private:
  void FindWidgets();
};
