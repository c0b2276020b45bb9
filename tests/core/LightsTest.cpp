/*
 * Checks street lamps and scenery light maps by building small scenes, stepping the engine and
 * reading back what the components left in them. A component made here finishes its start in the
 * next eng.Step(), so a test puts random seeds, lamps and texture sets in place before that step
 * and checks after it. The lamp tests then change states directly and look at the active child,
 * the stored state and the rate. The light map tests steer day and night through the pinned clock
 * and the unlocked areas, and read the fog and maps through static calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/LightController.h"
#include "core/LightmapGlobal.h"
#include "core/PrefabLightmapData.h"
#include "core/SceneServices.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/WallClock.h"

namespace {

using engine::Ref;

// The child of a lamp that shows, or "none".
std::string Shown(const LightController& lamps, int i) {
  for (const char* name : {"Always", "Broken", "Twinkle"}) {
    // Find gives the child's transform, so the flag is read from its object. All three children
    // must exist under the lamp, as Lamps() builds them.
    if (lamps.lights[static_cast<size_t>(i)]->Find(name)->gameObject().activeSelf()) return name;
  }
  return "none";
}

// Builds the tree the controller works on: a street object, `count` lamps below it and under each
// lamp the three children Shown() looks for. The controller is added last, when the whole tree
// stands; the caller steps the engine once before using it. A count of 0 gives a controller
// without children.
Ref<LightController> Lamps(int count) {
  auto street = engine::GameObject::Create("Lamps");
  for (int i = 0; i < count; ++i) {
    auto lamp = engine::GameObject::Create("Lamp" + std::to_string(i));
    lamp->transform().SetParent(&street->transform());
    for (const char* name : {"Always", "Broken", "Twinkle"})
      engine::GameObject::Create(name)->transform().SetParent(&lamp->transform());
  }
  return street->AddComponent<LightController>();
}

TEST(LightController, EachStateShowsItsChildAndSetsTheRate) {
  engine::Engine eng;
  auto lamps = Lamps(1);
  eng.Step();
  struct Case {
    int state;
    const char* shown;
    int stored;
    int rate;  // -1: any value from 15 to 24
  };
  // The rows run in order on one lamp, so each starts from the state and rate of the row before:
  // the 30 of state 6 cannot be left over from the 100 of state 3. Not every number is stored as
  // given: 4, 6 and 10 are kept, while 11 and -3 become 1.
  const Case cases[] = {{0, "none", 0, 50},     {1, "Always", 1, 50},  {2, "Twinkle", 2, -1},
                        {3, "Broken", 3, 100},  {6, "none", 6, 30},    {4, "none", 4, 30},
                        {10, "Always", 10, 50}, {11, "Always", 1, 50}, {-3, "Always", 1, 50}};
  for (const auto& c : cases) {
    lamps->SetLightState(0, c.state);
    EXPECT_EQ(Shown(*lamps, 0), c.shown) << c.state;
    EXPECT_EQ(lamps->lightStates[0], c.stored) << c.state;
    if (c.rate < 0) {
      EXPECT_GE(lamps->changeRate, 15);
      EXPECT_LE(lamps->changeRate, 24);
    } else {
      EXPECT_EQ(lamps->changeRate, c.rate) << c.state;
    }
  }
}

TEST(LightController, AChangeAdvancesTheTwinklingLampsAndTheDrawnOneAndTenWrapsToOne) {
  engine::Engine eng;
  auto lamps = Lamps(1);
  eng.Step();
  // State 10 shows the same child as state 1, so only the stored number can tell that the change
  // moved the lamp on.
  lamps->SetLightState(0, 10);
  lamps->Change();  // the only lamp is always the one drawn
  EXPECT_EQ(lamps->lightStates[0], 1);
  lamps->SetLightState(0, 2);
  lamps->Change();  // twinkling and drawn: advanced once, to broken
  EXPECT_EQ(lamps->lightStates[0], 3);
  EXPECT_EQ(Shown(*lamps, 0), "Broken");
}

TEST(LightController, FewLampsMayAllStartDarkAndNoLampsNeverDivide) {
  engine::Engine eng;
  int allDark = 0;
  for (std::uint32_t seed = 0; seed < 40; ++seed) {
    // The starting states are drawn in the lamps' first step, so the seed is set before it. Fixed
    // seeds make the forty draws repeatable, and one dark pair among them is enough.
    engine::Random::InitState(seed);
    auto lamps = Lamps(2);
    eng.Step();
    // Comparing the whole vector also demands two stored states, so a controller that has not
    // started yet does not count as dark.
    allDark += lamps->lightStates == std::vector<int>{0, 0} ? 1 : 0;
    engine::Object::Destroy(Ref<engine::Object>(&lamps->gameObject()));
    eng.Step();
  }
  EXPECT_GT(allDark, 0);
  auto none = Lamps(0);
  eng.Step();
  for (int i = 0; i < 120; ++i) eng.Step();  // changes fall due with nothing to change
  EXPECT_EQ(none->lightCount, 0);
}

// Lamps set on the component are the ones it drives; only without any does it take the children.
TEST(LightController, TheLampsSetOnItAreTheOnesItDrives) {
  engine::Engine eng;
  auto lamps = Lamps(3);
  auto elsewhere = Lamps(1);  // a lamp outside the object
  // The third lamp of this object, then the one from outside, which is therefore index 1 below.
  // They are set before the first step, as that is when the controller settles which lamps it
  // drives.
  const std::vector<Ref<engine::Transform>> set{lamps->transform().GetChild(2),
                                                elsewhere->transform().GetChild(0)};
  lamps->lights = set;
  eng.Step();
  EXPECT_EQ(lamps->lights, set);
  EXPECT_EQ(lamps->lightCount, 2);
  EXPECT_EQ(lamps->lightStates.size(), 2u);
  lamps->SetLightState(1, 3);
  EXPECT_EQ(Shown(*lamps, 1), "Broken");
  // Read through the other street's own tree, to show that the lamp itself changed. No step lies
  // between this and SetLightState, so the other controller, which drives the same lamp, has had
  // no turn.
  EXPECT_TRUE(elsewhere->transform().GetChild(0)->Find("Broken")->gameObject().activeSelf());
  EXPECT_EQ(elsewhere->lightCount, 1);  // its own child, as none was set
}

TEST(LightmapGlobal, NightsOnlyInOddMinutesOnceArea302IsUnlocked) {
  engine::WallClock::PinSeconds(60 * 7);  // an odd minute
  EXPECT_EQ(LightmapGlobal::getCurrentDayNight(), WeatherType::Day);
  // The clock still stands in minute 7, so the turn from day to night comes from the area alone.
  SceneServices::Current().IsCityAreaUnlocked = [](int area) { return area == 302; };
  EXPECT_EQ(LightmapGlobal::getCurrentDayNight(), WeatherType::Night);
  // Second 480 is minute 8, an even one: day again, though the area is still unlocked.
  engine::WallClock::PinSeconds(60 * 8);
  EXPECT_EQ(LightmapGlobal::getCurrentDayNight(), WeatherType::Day);
  engine::WallClock::Unpin();
}

class LightmapDataTest : public testing::Test {
 protected:
  void SetUp() override {
    // Indices 0 to 2 are the night maps and 3 to 5 the day maps. Group() relies on this order and
    // pairs them by an offset of 3, so n1 goes with d1.
    for (const char* name : {"n0", "n1", "n2", "d0", "d1", "d2"})
      textures.push_back(engine::MakeObject<engine::Texture2D>(name, 1, 1, ""));
    engine::GameObject::Create("City")->AddComponent<LightmapGlobal>();
  }
  // A scenery group with one renderer and the two sets.
  Ref<PrefabLightmapData> Group(int lightmapIndex) {
    auto group = engine::GameObject::Create("Group");
    auto renderer = group->AddComponent<engine::MeshRenderer>();
    auto data = group->AddComponent<PrefabLightmapData>();
    for (int i = 0; i < 3; ++i) {
      data->lightmapTexs.emplace_back(textures[static_cast<size_t>(i)]);
      data->lightmapTexs2.emplace_back(textures[static_cast<size_t>(i + 3)]);
    }
    data->rendererList.push_back({Ref<engine::Renderer>(renderer.Get()), lightmapIndex, glm::vec4(0.5f)});
    return data;
  }
  // Joins the names in map order with a space after each, so no maps at all give an empty text.
  std::string SceneMaps() const {
    std::string names;
    for (const auto& map : engine::LightmapSettings::lightmaps()) names += map.lightmapColor->name() + " ";
    return names;
  }
  // Declared before the textures, so that it outlives them: members are destroyed in reverse
  // order.
  engine::Engine eng;
  std::vector<engine::ObjectPtr<engine::Texture2D>> textures;
};

TEST_F(LightmapDataTest, ByNightTheNightFogAndSetByDayTheDaySet) {
  SceneServices::Current().IsCityAreaUnlocked = [](int) { return true; };
  engine::WallClock::PinSeconds(60);  // minute 1: night
  auto night = Group(2);
  eng.Step();
  EXPECT_EQ(engine::RenderSettings::fogColor(), glm::vec4(0.09f, 0.208f, 0.325f, 1.0f));
  EXPECT_EQ(SceneMaps(), "n0 n1 n2 ");
  EXPECT_EQ(night->GetComponent<engine::MeshRenderer>()->lightmapIndex, 2);
  engine::WallClock::Unpin();
}

TEST_F(LightmapDataTest, OnlyTheFirstGroupSwitchesTheSetAndAnEmptyListOnlySetsTheFog) {
  auto first = Group(0);
  eng.Step();
  EXPECT_EQ(SceneMaps(), "d0 d1 d2 ");
  EXPECT_TRUE(LightmapGlobal::isLoaded());
  auto second = Group(1);
  // If this group switched the set as well, the scene would read "n0 d1 d2 " after the next step.
  second->lightmapTexs2[0] = Ref<engine::Texture2D>(textures[0]);  // its own start set differs
  eng.Step();
  EXPECT_EQ(SceneMaps(), "d0 d1 d2 ");  // its start step put the scene's maps in place
  auto empty = engine::GameObject::Create("Empty")->AddComponent<PrefabLightmapData>();
  // Fog and maps are wiped first, so the day fog found after the step was set in that step, and
  // maps that are still empty show that none were put in place.
  engine::RenderSettings::SetFogColor(glm::vec4(0.0f));
  engine::LightmapSettings::SetLightmaps({});
  eng.Step();
  EXPECT_EQ(engine::RenderSettings::fogColor(), glm::vec4(0.647f, 0.812f, 1.0f, 1.0f));
  EXPECT_EQ(SceneMaps(), "");
}

}  // namespace
