/*
 * The setters here call MarkAsChanged only on a real change; ChangeSpriteName makes no test
 * itself, since the inline SetSpriteName has already made it.
 */
#include "platform/widgets/UISprite.h"

#include <algorithm>

namespace widgets {

void UISprite::SetAtlas(std::string_view value) {
  if (m_atlas.str() == value) return;
  m_atlas.Assign(std::string(value));
  MarkAsChanged();
}

void UISprite::ChangeSpriteName(std::string_view value) {
  m_spriteName.Assign(std::string(value));
  MarkAsChanged();
}

void UISprite::SetType(Type value) {
  if (m_type == value) return;
  m_type = value;
  MarkAsChanged();
}

void UISprite::SetFillAmount(float value) {
  // Clamped before the comparison, so 1.5 on a full sprite changes nothing.
  value = std::clamp(value, 0.0f, 1.0f);
  if (m_fillAmount == value) return;
  m_fillAmount = value;
  MarkAsChanged();
}

}  // namespace widgets
