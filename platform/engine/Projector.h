// A ground projector: throws a texture of its material onto the ground from above through an
// orthographic frustum of a size and an aspect ratio (nothing is drawn here; the values are kept
// for whoever renders).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Assets.h"
#include "platform/engine/Component.h"

namespace engine {

// A projector's material: named texture slots of its shader.
class ProjectorMaterial {
 public:
  void SetTexture(std::string_view property, const Ref<Texture2D>& texture) {
    m_textures[std::string(property)] = texture;
  }
  // Absent when never set.
  Ref<Texture2D> GetTexture(std::string_view property) const {
    const auto found = m_textures.find(std::string(property));
    return found == m_textures.end() ? Ref<Texture2D>() : found->second;
  }

 private:
  std::map<std::string, Ref<Texture2D>> m_textures;
};

class Projector final : public Behaviour {
 public:
  float orthographicSize = 1.0f;  // half the frustum's height in world units
  float aspectRatio = 1.0f;       // width over height
  std::shared_ptr<ProjectorMaterial> material = std::make_shared<ProjectorMaterial>();
};

}  // namespace engine
