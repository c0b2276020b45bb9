// What a renderer would draw, as state: materials with named shader values, renderers with
// their materials and light-map placement, the scene's light maps and fog. Nothing is drawn.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Assets.h"
#include "platform/engine/GameObject.h"

namespace engine {

// A material: named float, colour and texture-offset values of its shader.
class Material {
 public:
  explicit Material(std::string name = "Material") : m_name(std::move(name)) {}
  Material(const Material&) = default;
  Material& operator=(const Material&) = delete;  // would move the properties' kept places
  int renderQueue = -1;                           // the draw order the material asks for; -1: its shader's
  const std::string& name() const { return m_name; }
  void SetFloat(std::string_view property, float value) { m_floats[std::string(property)] = value; }
  float GetFloat(std::string_view property) const;  // 0 when never set
  bool HasFloat(std::string_view property) const { return m_floats.count(std::string(property)) != 0; }
  void SetColor(std::string_view property, const glm::vec4& value) {
    m_colors[std::string(property)] = value;
  }
  glm::vec4 GetColor(std::string_view property) const;  // opaque white when never set
  void SetTextureOffset(std::string_view property, const glm::vec2& value) {
    m_offsets[std::string(property)] = value;
  }
  glm::vec2 GetTextureOffset(std::string_view property) const;  // zero when never set
  // The texture offset's own place in the material, found once by name, for a value set every
  // frame (a scrolling texture): writing through it is setting the offset by that name, without
  // the name's look-up. A place not yet written holds zero, as an offset never set reads. It
  // stays the property's place while the material lives (a material is never assigned to).
  glm::vec2& TextureOffsetSlot(std::string_view property) { return m_offsets[std::string(property)]; }
  void SetTextureScale(std::string_view property, const glm::vec2& value) {
    m_scales[std::string(property)] = value;
  }
  glm::vec2 GetTextureScale(std::string_view property) const;  // (1, 1) when never set

 private:
  std::string m_name;
  std::map<std::string, float> m_floats;
  std::map<std::string, glm::vec4> m_colors;
  std::map<std::string, glm::vec2> m_offsets;
  std::map<std::string, glm::vec2> m_scales;
};

// A mesh as the asset it was loaded from: its name and its bytes (nothing is drawn).
struct Mesh {
  Mesh(std::string meshName, std::string meshData) : name(std::move(meshName)), data(std::move(meshData)) {}
  std::string name;
  std::string data;
};

// The mesh an object shows.
class MeshFilter final : public Component {
 public:
  MeshFilter() = default;
  MeshFilter(const MeshFilter&) = default;
  std::shared_ptr<const Mesh> sharedMesh;
};

// Draws the object's mesh with its materials. Copies of an object get copies of its materials.
class Renderer : public Behaviour {
 public:
  Renderer() = default;
  Renderer(const Renderer& other);

  // The renderer's own materials (one unless set otherwise). The list's room comes from the
  // thread's kept blocks, as the renderer's own: a city's models are copied and taken down again
  // as a whole.
  using MaterialList = std::vector<std::shared_ptr<Material>, BlockAllocator<std::shared_ptr<Material>>>;
  MaterialList& materials() { return m_materials; }
  std::shared_ptr<Material> material();  // the first one, made when there is none
  int lightmapIndex = -1;                // -1: no light map
  glm::vec4 lightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
  bool isPartOfStaticBatch = false;

 private:
  MaterialList m_materials{std::make_shared<Material>()};
};

class MeshRenderer final : public Renderer {
 public:
  MeshRenderer() = default;
  MeshRenderer(const MeshRenderer&) = default;
};

// Draws a skinned (animated) mesh with its materials.
class SkinnedMeshRenderer final : public Renderer {
 public:
  SkinnedMeshRenderer() = default;
  SkinnedMeshRenderer(const SkinnedMeshRenderer&) = default;
};

// One light map of the scene.
struct LightmapData {
  Ref<Texture2D> lightmapColor;
};

enum class LightmapsMode { NonDirectional = 0, CombinedDirectional = 1 };

// The current engine's scene-wide light settings.
class LightmapSettings {
 public:
  static const std::vector<LightmapData>& lightmaps();
  static void SetLightmaps(std::vector<LightmapData> maps);
  static LightmapsMode lightmapsMode();
  static void SetLightmapsMode(LightmapsMode mode);
  static bool hasLightProbes();
  static void SetLightProbes(bool present);
  // Drops the light maps and the light probes (a scene's lighting goes with its unload).
  static void Clear();
};

class RenderSettings {
 public:
  static glm::vec4 fogColor();
  static void SetFogColor(const glm::vec4& color);
};

}  // namespace engine
