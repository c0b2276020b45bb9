// The flag model of a city on the kingdom map: shows one player's national flag texture and,
// while enabled, follows the player's own flag changes. The platform draws no meshes, so the
// flag model's material texture ("_MainTex") is the component's MainTex.
#pragma once

#include <cstdint>

#include "platform/engine/Assets.h"
#include "platform/engine/GameObject.h"

class FlagData;

class Flag : public engine::Behaviour {
 public:
  // Remembers the owner and shows the flag of row `code` (the empty row when none).
  void SetFlag(int code, int64_t ownerUid);
  // Loads "Icon_Flag/" + the row's texture from the image pool; a texture becomes MainTex,
  // anything else (nothing found) leaves it as it is.
  void SetFlagTexture(const FlagData& row);

  engine::Ref<engine::Texture2D> MainTex;  // the flag model's "_MainTex"
  int64_t _ownedUid = 0;                   // the user id of the player whose flag it shows

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnProfileChange();
};
