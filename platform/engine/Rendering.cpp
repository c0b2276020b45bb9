/*
 * Looks up material values with a fallback for names never set, copies renderers with their
 * materials, and keeps the light maps, light probes and fog colour. The lighting calls all go
 * through one state object fetched from the current engine, so they read and write the settings of
 * whichever engine is current at the call.
 */
#include "platform/engine/Rendering.h"

#include "platform/engine/Engine.h"

namespace engine {

namespace {

struct LightingState {
  std::vector<LightmapData> lightmaps;
  LightmapsMode mode = LightmapsMode::NonDirectional;
  bool lightProbes = false;
  glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
};

// V is deduced from both the map and the fallback, so the two types must match exactly. A lookup
// adds no entry to the map.
template <class V>
V Lookup(const std::map<std::string, V>& values, std::string_view property, V fallback) {
  auto found = values.find(std::string(property));
  return found == values.end() ? fallback : found->second;
}

LightingState& Lighting() {
  return Engine::Current().State<LightingState>();
}

}  // namespace

float Material::GetFloat(std::string_view property) const {
  return Lookup(m_floats, property, 0.0f);
}

glm::vec4 Material::GetColor(std::string_view property) const {
  return Lookup(m_colors, property, glm::vec4(1.0f));
}

glm::vec2 Material::GetTextureOffset(std::string_view property) const {
  return Lookup(m_offsets, property, glm::vec2(0.0f));
}

glm::vec2 Material::GetTextureScale(std::string_view property) const {
  return Lookup(m_scales, property, glm::vec2(1.0f));
}

// Materials are copied one by one, so changing a copy's material leaves the original's alone. A
// null entry stays null, which keeps every index the same; a material listed twice becomes two
// separate copies.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other),
      lightmapIndex(other.lightmapIndex),
      lightmapScaleOffset(other.lightmapScaleOffset),
      isPartOfStaticBatch(other.isPartOfStaticBatch),
      m_materials() {  // not the default material: the original's are copied in its place
  m_materials.reserve(other.m_materials.size());
  // Each copy's block comes from the thread's kept blocks, as the renderer's own: a city's
  // buildings are copied and taken down again as a whole.
  for (const auto& material : other.m_materials)
    m_materials.push_back(material ? MakeShared<Material>(*material) : nullptr);
}

// A material made here is stored in the first slot, so later calls return the same one. Entries
// after a null first one keep their places.
std::shared_ptr<Material> Renderer::material() {
  if (m_materials.empty() || !m_materials.front()) {
    if (m_materials.empty()) m_materials.emplace_back();
    m_materials.front() = std::make_shared<Material>();
  }
  return m_materials.front();
}

const std::vector<LightmapData>& LightmapSettings::lightmaps() {
  return Lighting().lightmaps;
}

void LightmapSettings::SetLightmaps(std::vector<LightmapData> maps) {
  Lighting().lightmaps = std::move(maps);
}

LightmapsMode LightmapSettings::lightmapsMode() {
  return Lighting().mode;
}

void LightmapSettings::SetLightmapsMode(LightmapsMode mode) {
  Lighting().mode = mode;
}

bool LightmapSettings::hasLightProbes() {
  return Lighting().lightProbes;
}

void LightmapSettings::SetLightProbes(bool present) {
  Lighting().lightProbes = present;
}

// The light map mode and the fog colour are left as they were.
void LightmapSettings::Clear() {
  Lighting().lightmaps.clear();
  Lighting().lightProbes = false;
}

glm::vec4 RenderSettings::fogColor() {
  return Lighting().fogColor;
}

void RenderSettings::SetFogColor(const glm::vec4& color) {
  Lighting().fogColor = color;
}

}  // namespace engine
