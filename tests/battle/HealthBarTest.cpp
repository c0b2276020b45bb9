// The health bars of the hero battle: colours by side, the pool with its clones, giving a bar
// back once, and a bar that drops only its own listeners.
#include <gtest/gtest.h>

#include "battle/BloodBarManage.h"
#include "battle/CAIFcatoryManage.h"
#include "battle/GlobalRPG.h"
#include "platform/engine/Camera.h"
#include "tests/battle/BattleUnitFixture.h"
#include "tests/ui/UIFixture.h"
#include "ui/UIHooks.h"
#include "ui/UIManager.h"

namespace {

using battletest::kHero;
using battletest::kMonster;

class HealthBarTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  void SetUp() override {
    StartUIRoot();
    GlobalRPG::LoadResCallBack() = nullptr;  // no models: the test gives the bars itself
    engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>()->isMainCamera = true;
    UIManager::Instance()->ShowBattleScene();
    Frame();
    view = BloodBarManage::View();
  }

  CAIHeroPlayer& Unit(int camp) {
    auto* unit = static_cast<CAIHeroPlayer*>(CAIFcatoryManage::GetNewAIPlayer(CAIType_Hero));
    const bool hero = camp == 0;
    unit->InitAIPlayer(0, hero ? kHero : kMonster, 10, 1, 1, hero ? CAIType_Hero : CAIType_Monster,
                       {0, 0, 20}, camp, true, "", false);
    return *unit;
  }

  static widgets::Color Colour(const widgets::UISlider& bar) { return bar.foregroundWidget->color(); }

  battletest::BattleRows rows;
  engine::Ref<ViewBattleMonsterBlood> view;
};

TEST_F(HealthBarTest, AMonsterShowsARedBarAtItsHealthAndAHeroAGreenOne) {
  ASSERT_TRUE(view);
  CAIHeroPlayer& monster = Unit(1);
  BloodBarManage::InitNewBloodBar(monster);
  // The bars are keyed by address, so the monster's is the one that was there before the hero's.
  ASSERT_EQ(view->_dicFollowTar.size(), 1u);
  auto monsterBar = view->_dicFollowTar.begin()->second.first;
  CAIHeroPlayer& hero = Unit(0);
  BloodBarManage::InitNewBloodBar(hero);
  ASSERT_EQ(view->_dicFollowTar.size(), 2u);
  for (auto& [key, entry] : view->_dicFollowTar) {
    const bool isHero = entry.first.Get() != monsterBar.Get();
    EXPECT_EQ(Colour(*entry.first), isHero ? widgets::Color(0, 1, 0, 1) : widgets::Color(1, 0, 0, 1));
    EXPECT_FALSE(entry.first->gameObject().activeSelf());  // hidden until the first report
  }
  monster.SetCurrentHp(monster.m_maxHp * 0.4f);
  widgets::UISlider* shown = nullptr;
  for (auto& [key, entry] : view->_dicFollowTar) {
    if (entry.first->gameObject().activeSelf()) shown = entry.first.Get();
  }
  ASSERT_TRUE(shown);
  EXPECT_NEAR(shown->value(), 0.4f, 1e-5f);
  EXPECT_EQ(Colour(*shown), widgets::Color(1, 0, 0, 1));
}

TEST_F(HealthBarTest, ADeadUnitsBarIsQueuedOnceAndItsDeathListenerStays) {
  CAIHeroPlayer& monster = Unit(1);
  int deaths = 0;
  monster.RegistOnStateChange([&deaths](CAIBasePlayer&, int event) { deaths += event == 0; });
  const std::size_t free = view->_queBar.size();
  BloodBarManage::InitNewBloodBar(monster);
  EXPECT_EQ(view->_queBar.size(), free - 1);
  monster.SetCurrentHp(0);
  EXPECT_EQ(view->_queBar.size(), free);
  EXPECT_EQ(deaths, 1);
  monster.SetCurrentHp(0);
  EXPECT_EQ(deaths, 2);  // the bar took only its own listeners off
  monster.OnDestory();
  EXPECT_EQ(view->_queBar.size(), free);  // not queued a second time
}

TEST_F(HealthBarTest, MoreUnitsThanBarsCloneTheTemplateAndAResetPoolsTheClonesAgain) {
  const std::size_t ready = view->_queBar.size();
  for (std::size_t i = 0; i < ready + 2; ++i) BloodBarManage::InitNewBloodBar(Unit(1));
  EXPECT_TRUE(view->_queBar.empty());
  EXPECT_EQ(view->_bloodBar.size(), ready + 2);
  view->Reset();
  EXPECT_EQ(view->_queBar.size(), ready + 2);
  EXPECT_TRUE(view->_dicFollowTar.empty());
}

}  // namespace
