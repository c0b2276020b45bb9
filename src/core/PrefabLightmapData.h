// The baked light maps of one of the home city's scenery groups: when it starts it chooses day or
// night, sets the fog and sky colours, puts the chosen set into the scene's light maps and
// re-applies each renderer's light-map index and offset. The story scene's variant shares its
// final set with LightmapGlobal.
#pragma once

#include <memory>
#include <vector>

#include "core/LightmapGlobal.h"
#include "platform/engine/Rendering.h"

class PrefabLightmapData : public engine::Behaviour {
 public:
  struct RendererInfo {
    engine::Ref<engine::Renderer> renderer;
    int lightmapIndex = -1;
    glm::vec4 lightmapOffsetScale{1.0f, 1.0f, 0.0f, 0.0f};
  };
  using Textures = LightmapGlobal::Textures;

  PrefabLightmapData() = default;
  PrefabLightmapData(const PrefabLightmapData&) = default;

  Textures lightmapTexs;   // night set, as saved from the scene
  Textures lightmapTexs2;  // day set, at least three
  std::shared_ptr<Textures> lightmapTexsFinal;
  Textures lightmapTexsOrig;
  std::vector<glm::vec4> origColor, origColor2;  // carried, not used
  float weight = 0.0f;
  std::vector<RendererInfo> rendererList;

  // Authoring: the static renderers below with their light-map placement, and the scene's maps.
  void SaveLightmap();
  // Applies the light maps (the kind is not used).
  void LoadLightmap(int kind = 0);

 protected:
  void Start() override;
  // The final set this variant starts from.
  virtual std::shared_ptr<Textures> StartingSet() const;
};

class StoryLightmapData final : public PrefabLightmapData {
 public:
  StoryLightmapData() = default;
  StoryLightmapData(const StoryLightmapData&) = default;

 protected:
  std::shared_ptr<Textures> StartingSet() const override;
};
