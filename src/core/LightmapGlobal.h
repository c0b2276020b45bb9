// Decides whether the home city is shown by day or by night and switches on the light-map
// components of the city's four prop groups. A component of the home city.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Assets.h"
#include "platform/engine/GameObject.h"
#include "ui/WeatherType.h"

class LightmapGlobal : public engine::Behaviour {
 public:
  static constexpr int kNightArea = 302;  // the city area whose unlocking brings the nights
  static constexpr int kSetSize = 3;
  using Textures = std::vector<engine::Ref<engine::Texture2D>>;

  LightmapGlobal() = default;
  LightmapGlobal(const LightmapGlobal&) = default;

  // Made (3 entries each) when the component is created.
  static std::shared_ptr<Textures>& lightmapTexs();
  static std::shared_ptr<Textures>& lightmapTexs2();
  // The set the story light-map component fills: the same array as lightmapTexs2.
  static std::shared_ptr<Textures>& lightmapTexsFinal();
  static bool& isLoaded();  // a light-map component has switched the set

  std::array<engine::Ref<engine::GameObject>, 4> obj;  // obj1 to obj4: the prop groups

  // Day, unless city area 302 is unlocked: then Night in odd minutes of the device's clock.
  static WeatherType getCurrentDayNight();
  // Finds "PropTerrain", "PropSurface", "PropOther" and "PropWater" and enables their light-map
  // data components; the argument is not used.
  void OpenLightmap(int arg = 0);

 protected:
  void Awake() override;
};
