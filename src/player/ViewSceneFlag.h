// The player's national flag painted on the cloth of a scene's flag model. The platform draws no
// meshes, so the cloth mesh's material texture is the component's MainTex.
#pragma once

#include "platform/engine/Assets.h"
#include "platform/engine/GameObject.h"

class ViewSceneFlag : public engine::Behaviour {
 public:
  // Loads "Icon_Flag/" + the texture of the player's flag row; a texture that arrives becomes
  // the cloth's, when the cloth is there.
  void Refresh();

  engine::Ref<engine::GameObject> cloth;   // the skinned mesh "Plane001" below the object
  engine::Ref<engine::Texture2D> MainTex;  // its material's main texture

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};
