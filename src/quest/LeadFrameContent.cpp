/*
 * Sets the position, text and background of the frame through widgets that are looked up again as
 * long as they are null, so no public method depends on an earlier set-up call.
 */
#include "quest/LeadFrameContent.h"

#include "data/LanguageString.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

void LeadFrameContent::FindWidgets() {
  if (!m_label) m_label = gameObject().GetComponent<widgets::UILabel>();
  // The argument includes inactive children, so a background that starts hidden is found too.
  if (!m_bg) m_bg = gameObject().GetComponentInChildren<widgets::UISprite>(true);
}

engine::Ref<widgets::UILabel> LeadFrameContent::GetLabel() {
  FindWidgets();
  return m_label;
}

void LeadFrameContent::SetContent(const std::string& textKey, const glm::vec2& position) {
  FindWidgets();
  transform().SetLocalPosition(glm::vec3(position.x, position.y, 0.0f));
  SetBGActive(!textKey.empty());
  if (m_label) m_label->SetText(textKey.empty() ? std::string() : LanguageString::String(textKey));
}

void LeadFrameContent::SetBGActive(bool value) {
  FindWidgets();
  if (m_bg && m_bg->gameObject().activeSelf() != value) m_bg->gameObject().SetActive(value);
}
