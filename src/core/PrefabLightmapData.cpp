/*
 * Start builds the final texture set and LoadLightmap installs it, along with the fog, the sky
 * colour and each renderer's placement. Day or night and the loaded flag come from LightmapGlobal,
 * so they are shared by the instances. LoadLightmap dereferences the final set once renderers are
 * recorded, so Start must have run before it is called.
 */
#include "core/PrefabLightmapData.h"

#include <algorithm>

namespace {

constexpr glm::vec4 kNightFog{0.09f, 0.208f, 0.325f, 1.0f};
constexpr glm::vec4 kDayFog{0.647f, 0.812f, 1.0f, 1.0f};
constexpr glm::vec4 kSkyColor{0.6353f, 0.6471f, 0.7647f, 1.0f};
constexpr const char* kSky = "PropWater/Mciry_Sky";
constexpr const char* kSkyColorValue = "_ColorArba";

}  // namespace

std::shared_ptr<PrefabLightmapData::Textures> PrefabLightmapData::StartingSet() const {
  return std::make_shared<Textures>(lightmapTexs.size());
}

std::shared_ptr<PrefabLightmapData::Textures> StoryLightmapData::StartingSet() const {
  // Start and LoadLightmap write through this pointer, so their changes reach everyone holding the
  // shared set.
  auto shared = LightmapGlobal::lightmapTexsFinal();
  return shared ? shared : std::make_shared<Textures>(LightmapGlobal::kSetSize);
}

void PrefabLightmapData::SaveLightmap() {
  const auto renderers = gameObject().GetComponentsInChildren<engine::Renderer>(true);
  rendererList.assign(renderers.size(), {});
  size_t next = 0;
  for (const auto& renderer : renderers) {
    if (!renderer->gameObject().isStatic) continue;
    rendererList[next++] = RendererInfo{renderer, renderer->lightmapIndex, renderer->lightmapScaleOffset};
  }
  lightmapTexs.clear();
  for (const auto& map : engine::LightmapSettings::lightmaps()) lightmapTexs.push_back(map.lightmapColor);
}

void PrefabLightmapData::Start() {
  weight = 0.0f;
  lightmapTexsFinal = StartingSet();
  lightmapTexsOrig.assign(lightmapTexs.size(), {});
  Textures& final = *lightmapTexsFinal;
  for (size_t i = 0; i < 3 && i < lightmapTexs2.size() && i < final.size(); ++i) final[i] = lightmapTexs2[i];
  const auto& scene = engine::LightmapSettings::lightmaps();
  // The scene's maps win over the day set: with two scene maps and three slots, slots 0 and 1 come
  // from the scene and slot 2 stays a day map.
  for (size_t i = 0; i < scene.size() && i < final.size(); ++i) final[i] = scene[i].lightmapColor;
  LoadLightmap();
}

void PrefabLightmapData::LoadLightmap(int) {
  const bool night = LightmapGlobal::getCurrentDayNight() == WeatherType::Night;
  engine::RenderSettings::SetFogColor(night ? kNightFog : kDayFog);
  if (auto sky = engine::GameObject::Find(kSky)) {
    if (auto renderer = sky->GetComponent<engine::MeshRenderer>()) {
      for (const auto& material : renderer->materials())
        if (material) material->SetColor(kSkyColorValue, kSkyColor);
    }
  }
  if (rendererList.empty()) return;
  Textures& final = *lightmapTexsFinal;
  // Only the first instance to get here copies its day or night set; later ones keep what Start
  // gathered.
  if (!LightmapGlobal::isLoaded()) {
    LightmapGlobal::isLoaded() = true;
    const Textures& chosen = night ? lightmapTexs : lightmapTexs2;
    // Slots the chosen set lacks are emptied: with four night maps and three day maps, slot 3 is
    // cleared by day.
    for (size_t i = 0; i < lightmapTexs.size() && i < final.size(); ++i)
      final[i] = i < chosen.size() ? chosen[i] : engine::Ref<engine::Texture2D>();
  }
  const auto renderers = gameObject().GetComponentsInChildren<engine::Renderer>(true);
  for (size_t i = 0; i < renderers.size() && i < rendererList.size(); ++i) {
    if (renderers[i]->isPartOfStaticBatch) continue;
    renderers[i]->lightmapIndex = rendererList[i].lightmapIndex;
    renderers[i]->lightmapScaleOffset = rendererList[i].lightmapOffsetScale;
  }
  // With no slots at all the scene keeps its present maps.
  if (final.empty()) return;
  engine::LightmapSettings::SetLightmapsMode(engine::LightmapsMode::NonDirectional);
  std::vector<engine::LightmapData> maps;
  for (const auto& texture : final) maps.push_back({texture});
  engine::LightmapSettings::SetLightmaps(std::move(maps));
}
