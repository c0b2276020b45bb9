/*
 * Keeps a texture reference and an asset name in step, calling MarkAsChanged when a setter changes
 * something.
 */
#include "platform/widgets/UITexture.h"

namespace widgets {

void UITexture::SetMainTexture(const engine::Ref<engine::Texture2D>& value) {
  if (m_texture == value && (!value || m_textureName == value->name())) return;
  m_texture = value;
  // Clearing the texture keeps the last name.
  if (value) m_textureName = value->name();
  MarkAsChanged();
}

void UITexture::SetTextureName(std::string_view value) {
  if (m_textureName == value) return;
  m_textureName = std::string(value);
  // A texture held under another name is dropped, so the reference cannot contradict the new name.
  if (m_texture && m_texture->name() != m_textureName) m_texture.Reset();
  MarkAsChanged();
}

void UITexture::SetUvRect(const glm::vec4& value) {
  if (m_uvRect == value) return;
  m_uvRect = value;
  MarkAsChanged();
}

void UITexture::MakePixelPerfect() {
  if (const engine::Texture2D* texture = m_texture.Get()) {
    SetDimensions(texture->width(), texture->height());
  }
}

}  // namespace widgets
