/*
 * Registers the component types that can be named in text, each with the properties that text may
 * set. A property is bound either straight to a data member or to a function that parses the text
 * and reports whether it was accepted. Via builds such a function from a one-argument setter, so
 * the component's own setter runs instead of a bare write to a member.
 */
#include "platform/engine/SceneTypes.h"

#include <string_view>
#include <type_traits>

#include "platform/engine/Animation.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Rendering.h"

namespace engine {

namespace {

// A property set through a setter of one value.
template <class C, class V>
auto Via(void (C::*setter)(V)) {
  // The setter may take its argument by const reference, so the decayed type gives a plain local
  // to parse into. Text that does not parse returns false before the setter is called, leaving the
  // component untouched. For a setter inherited from Behaviour, C is Behaviour, and the function
  // accepts any component derived from it.
  return [setter](C& component, std::string_view text) {
    std::decay_t<V> value{};
    if (!ParsePropertyValue(text, value)) return false;
    (component.*setter)(value);
    return true;
  };
}

}  // namespace

void RegisterSceneTypes() {
  ComponentRegistry::Register<AudioSource>("AudioSource")
      .Property("loop", Via(&AudioSource::SetLoop))
      .Property("volume", Via(&AudioSource::SetVolume))
      .Property("mute", Via(&AudioSource::SetMute))
      .Property("enabled", Via(&Behaviour::SetEnabled));
  ComponentRegistry::Register<AudioListener>("AudioListener")
      .Property("enabled", Via(&Behaviour::SetEnabled));
  // A pointer to an inherited member has the type of the class that declares it, here Renderer.
  // The casts turn it into a member of MeshRenderer, the type being registered.
  ComponentRegistry::Register<MeshRenderer>("MeshRenderer")
      .Field("lightmapIndex", static_cast<int MeshRenderer::*>(&Renderer::lightmapIndex))
      .Field("lightmapScaleOffset", static_cast<glm::vec4 MeshRenderer::*>(&Renderer::lightmapScaleOffset))
      .Field("isPartOfStaticBatch", static_cast<bool MeshRenderer::*>(&Renderer::isPartOfStaticBatch));
  ComponentRegistry::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  // AddClips decides whether its text is accepted, while any text is taken as a default clip name.
  ComponentRegistry::Register<Animation>("Animation")
      .Property("clips", [](Animation& animation, std::string_view text) { return animation.AddClips(text); })
      .Property("defaultClip", [](Animation& animation, std::string_view text) {
        animation.SetDefaultClip(std::string(text));
        return true;
      });
  ComponentRegistry::Register<Animator>("Animator");
  ComponentRegistry::Register<MeshFilter>("MeshFilter");
  // The main camera flag is a plain member, so it is parsed by hand: "1" sets it, while "yes" is
  // refused and leaves it unchanged.
  ComponentRegistry::Register<Camera>("Camera")
      .Property("isMainCamera",
                [](Camera& camera, std::string_view text) {
                  bool value = false;
                  if (!ParsePropertyValue(text, value)) return false;
                  camera.isMainCamera = value;
                  return true;
                })
      .Property("fieldOfView", Via(&Camera::SetFieldOfView))
      .Property("nearClipPlane", Via(&Camera::SetNearClipPlane))
      .Property("farClipPlane", Via(&Camera::SetFarClipPlane))
      .Property("rect", Via(&Camera::SetRect));
  ComponentRegistry::Register<BoxCollider>("BoxCollider")
      .Field("center", &BoxCollider::center)
      .Field("size", &BoxCollider::size)
      .Property("enabled", Via(&Behaviour::SetEnabled));
  ComponentRegistry::Register<MeshCollider>("MeshCollider")
      .Field("center", static_cast<glm::vec3 MeshCollider::*>(&BoxCollider::center))
      .Field("size", static_cast<glm::vec3 MeshCollider::*>(&BoxCollider::size));
  ComponentRegistry::Register<SphereCollider>("SphereCollider")
      .Field("center", &SphereCollider::center)
      .Field("radius", &SphereCollider::radius);
}

}  // namespace engine
