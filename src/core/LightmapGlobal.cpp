/*
 * Holds the light-map texture sets, picks day or night from the clock and enables the prop groups'
 * light-map data. The sets and the loaded flag live in one state object fetched through
 * ClientState, and the static accessors hand out references into it, so callers can replace them.
 * Awake fills that state; until then the pointers are null.
 */
#include "core/LightmapGlobal.h"

#include <chrono>

#include "core/ClientContext.h"
#include "core/PrefabLightmapData.h"
#include "core/SceneServices.h"
#include "platform/engine/WallClock.h"

namespace {

struct LightmapGlobalState {
  std::shared_ptr<LightmapGlobal::Textures> lightmapTexs;
  std::shared_ptr<LightmapGlobal::Textures> lightmapTexs2;
  std::shared_ptr<LightmapGlobal::Textures> lightmapTexsFinal;
  bool isLoaded = false;
};

LightmapGlobalState& State() {
  return ClientState<LightmapGlobalState>();
}

constexpr const char* kPropGroups[] = {"PropTerrain", "PropSurface", "PropOther", "PropWater"};

}  // namespace

std::shared_ptr<LightmapGlobal::Textures>& LightmapGlobal::lightmapTexs() {
  return State().lightmapTexs;
}

std::shared_ptr<LightmapGlobal::Textures>& LightmapGlobal::lightmapTexs2() {
  return State().lightmapTexs2;
}

std::shared_ptr<LightmapGlobal::Textures>& LightmapGlobal::lightmapTexsFinal() {
  return State().lightmapTexsFinal;
}

bool& LightmapGlobal::isLoaded() {
  return State().isLoaded;
}

void LightmapGlobal::Awake() {
  isLoaded() = false;
  lightmapTexs() = std::make_shared<Textures>(kSetSize);
  lightmapTexs2() = std::make_shared<Textures>(kSetSize);
  // Shares the vector rather than copying it, so a texture written through either accessor shows
  // in both.
  lightmapTexsFinal() = lightmapTexs2();
}

WeatherType LightmapGlobal::getCurrentDayNight() {
  const auto& unlocked = SceneServices::Current().IsCityAreaUnlocked;
  if (!unlocked || !unlocked(kNightArea)) return WeatherType::Day;
  const auto local = engine::WallClock::NowSeconds() + engine::WallClock::LocalOffsetSeconds();
  // Minute of the local hour: 3785 seconds give 63, then 3, which is odd and so Night.
  const auto minute = (local / 60) % 60;
  return minute % 2 != 0 ? WeatherType::Night : WeatherType::Day;
}

void LightmapGlobal::OpenLightmap(int) {
  for (size_t i = 0; i < obj.size(); ++i) {
    auto group = engine::GameObject::Find(kPropGroups[i]);
    // Stored even when nothing was found, so a missing group clears its old entry.
    obj[i] = group;
    if (!group) continue;
    for (auto& data : group->GetComponents<PrefabLightmapData>()) data->SetEnabled(true);
  }
}
