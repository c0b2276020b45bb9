/*
 * Runs a SoundManager in a small engine scene and checks which audio source a call picks, which
 * clip it gets and how the stored indices move. The fixture builds one music source and two groups
 * of four effect sources, then steps the engine once so that the manager binds them. The tests
 * call the manager and read its indices and sources straight away, with no further step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/BundleManager.h"
#include "core/SoundDefine.h"
#include "core/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Paths.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"
#include "ui/UIHooks.h"

namespace {

using engine::Ref;

// A sound manager with its nine agents, over the packed sample sounds.
class SoundManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::SetPackagedFolder((testsupport::BinaryDir() / "packaged").string());
    engine::Paths::SetWritableFolder(writable.String());
    auto holder = engine::GameObject::Create("Main");
    holder->AddComponent<BundleManager>();
    auto object = engine::GameObject::Create("SoundManager");
    auto global = engine::GameObject::Create("GlobalSound");
    global->transform().SetParent(&object->transform());
    // One music agent and four in each effect group, numbered from 1 in the scene, while the
    // manager's arrays and indices count from 0.
    for (const auto& [group, count] : {std::pair{"BG", 1}, {"Effect", 4}, {"BattleEffect", 4}}) {
      auto folder = engine::GameObject::Create(group);
      folder->transform().SetParent(&global->transform());
      for (int i = 1; i <= count; ++i) {
        auto agent = engine::GameObject::Create("Agent_" + std::to_string(i));
        agent->transform().SetParent(&folder->transform());
        agent->AddComponent<engine::AudioSource>();
      }
    }
    // The whole tree must stand before the step below, because that step is when the manager looks
    // for its agents.
    sound = object->AddComponent<SoundManager>();
    eng.Step();  // the agents are bound at the end of the first frame
  }

  // Valid only once SetUp has stepped the engine; before that the array entries are unbound.
  engine::AudioSource& Effect(int i) { return *sound->_audioEffectSource[static_cast<size_t>(i)]; }

  // Declared first so that it is built before, and destroyed after, the folder and the reference
  // below.
  engine::Engine eng;
  testsupport::TempFolder writable;
  Ref<SoundManager> sound;
};

TEST_F(SoundManagerTest, TheAgentsAreBoundAtTheEndOfTheFirstFrame) {
  ASSERT_EQ(SoundManager::Instance().Get(), sound.Get());
  EXPECT_TRUE(sound->_audioBGSource);
  for (int i = 0; i < SoundManager::kAgentCount; ++i) {
    EXPECT_TRUE(sound->_audioEffectSource[static_cast<size_t>(i)]) << i;
    EXPECT_TRUE(sound->_audioBattleEffectSource[static_cast<size_t>(i)]) << i;
  }
}

TEST_F(SoundManagerTest, FiveEffectsUseTheAgentsInTurnAndWrap) {
  std::vector<int> used;
  for (int n = 0; n < 5; ++n) {
    // Read before the play, so it is the agent about to be used. Five plays over four agents
    // record 0, 1, 2, 3, 0 and leave the index at 1.
    used.push_back(sound->_audioEffectIndex);
    sound->PlaySound(SoundDefine::UIBuildingStart);
  }
  EXPECT_EQ(used, (std::vector<int>{0, 1, 2, 3, 0}));
  EXPECT_EQ(sound->_audioEffectIndex, 1);
  EXPECT_TRUE(Effect(0).isPlaying());
  ASSERT_TRUE(Effect(0).clip());
  EXPECT_EQ(Effect(0).clip()->name(), "ui_building_start");
}

TEST_F(SoundManagerTest, AMissingOrEmptyNamePlaysNothingAndKeepsTheIndex) {
  // A sound that cannot be loaded must not use up an agent, so the index stays at 0 after both
  // calls.
  sound->PlaySound("no_such_sound");
  sound->PlaySound("");
  EXPECT_EQ(sound->_audioEffectIndex, 0);
  EXPECT_FALSE(Effect(0).isPlaying());
}

TEST_F(SoundManagerTest, TheCityMusicLoopsFrom54SecondsIn) {
  sound->PlayBG(SoundDefine::music_maincity);
  // One source serves all music, so this reference stays good for the second track, whose time of
  // 0 shows that the late start belongs to the city music alone.
  const auto& music = *sound->_audioBGSource;
  EXPECT_TRUE(music.isPlaying());
  EXPECT_TRUE(music.loop());
  EXPECT_FLOAT_EQ(music.time(), SoundManager::kMainCityMusicStart);
  sound->PlayBG(SoundDefine::music_world);
  EXPECT_FLOAT_EQ(music.time(), 0.0f);
  EXPECT_EQ(music.clip()->name(), "music_world");
}

TEST_F(SoundManagerTest, AnEmptyMusicNameKeepsTheMusicAndAMissingOneStopsIt) {
  sound->PlayBG(SoundDefine::music_world);
  sound->PlayBG("");
  EXPECT_TRUE(sound->_audioBGSource->isPlaying());
  sound->PlayBG("music_nowhere");
  EXPECT_FALSE(sound->_audioBGSource->isPlaying());
}

TEST_F(SoundManagerTest, BattleVoicesShareTheEffectAgentsAndBattleSoundsHaveTheirOwn) {
  sound->PlayBattleVoiceSound("hit_sword");
  EXPECT_EQ(sound->_audioEffectIndex, 1);
  EXPECT_EQ(sound->_audioBattleEffectIndex, 0);
  sound->PlayBattleSound("hit_sword");
  EXPECT_EQ(sound->_audioEffectIndex, 1);
  EXPECT_EQ(sound->_audioBattleEffectIndex, 1);
}

TEST_F(SoundManagerTest, TheLoadingSoundIsRememberedAndStopped) {
  sound->StopLoadingSound();  // none yet: nothing happens
  // Takes agent 0 first, so the loading sound lands on agent 1 and stopping it can be told apart
  // from stopping everything.
  sound->PlaySound(SoundDefine::UIBuildingStart);
  sound->PlayLoadingSound(SoundDefine::UISkillComplete);
  EXPECT_EQ(sound->loadingSoundIndex, 1);
  EXPECT_TRUE(Effect(1).isPlaying());
  sound->StopLoadingSound();
  EXPECT_FALSE(Effect(1).isPlaying());
  EXPECT_TRUE(Effect(0).isPlaying());
}

TEST_F(SoundManagerTest, TheWindowOpeningSoundHookPlaysThroughTheManager) {
  ASSERT_TRUE(UIHooks::Current().PlaySound);
  UIHooks::Current().PlaySound(SoundDefine::UISkillComplete);
  EXPECT_EQ(Effect(0).clip()->name(), "ui_skill_complete");
}

}  // namespace
