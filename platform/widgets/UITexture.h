// A whole image (a loaded texture, or one named for the bundles to supply).
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Assets.h"
#include "platform/widgets/UIWidget.h"

namespace widgets {

class UITexture : public UIWidget {
 public:
  UITexture() = default;
  UITexture(const UITexture&) = default;

  const engine::Ref<engine::Texture2D>& mainTexture() const { return m_texture; }
  // Also takes the texture's name as textureName.
  void SetMainTexture(const engine::Ref<engine::Texture2D>& value);
  // The image by asset name (set from templates, or kept from the texture).
  const std::string& textureName() const { return m_textureName; }
  void SetTextureName(std::string_view value);
  // The part of the image shown: x, y, width, height as fractions.
  const glm::vec4& uvRect() const { return m_uvRect; }
  void SetUvRect(const glm::vec4& value);

  // Takes the texture's pixel size.
  void MakePixelPerfect() override;

 private:
  engine::Ref<engine::Texture2D> m_texture;
  std::string m_textureName;
  glm::vec4 m_uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace widgets
