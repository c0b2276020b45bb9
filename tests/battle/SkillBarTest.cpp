// The skill bar of the hero battle: buttons by formation place, the full-energy prompt and the
// count of shown prompts, the time stop, a dead hero's button, and aiming by dragging off the
// button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleSkillHelp.h"
#include "battle/BattleTargets.h"
#include "battle/CAIFcatoryManage.h"
#include "battle/CopyData.h"
#include "battle/GlobalRPG.h"
#include "battle/ViewBattleSkill.h"
#include "core/Global.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UICamera.h"
#include "tests/battle/BattleUnitFixture.h"
#include "tests/ui/UIFixture.h"
#include "ui/UIManager.h"

namespace {

using battletest::kHero;

class SkillBarTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  void SetUp() override {
    StartUIRoot();
    GlobalRPG::LoadResCallBack() = nullptr;
    GlobalRPG::setBattleSkill() = nullptr;  // the test binds the heroes itself
    // One world unit of the interface is one screen pixel.
    auto uiCamera = engine::GameObject::Create("UI Camera")->AddComponent<widgets::UICamera>();
    uiCamera->SetOrthographicSize(static_cast<float>(engine::Screen::height()) / 2);
    auto eye = engine::GameObject::Create("Main Camera");
    eye->AddComponent<engine::Camera>()->isMainCamera = true;
    Global::TeamCopyData().LstHeroId = {kHero, kHero, kHero};
    CAIFcatoryManage::m_stopState() = false;
    CAIFcatoryManage::m_stopTime() = 0;
    UIManager::Instance()->ShowBattleScene();
    Frame();
    bar = ViewBattleSkill::Instance();
  }

  CAIHeroPlayer& Hero(int place) {
    auto* unit = static_cast<CAIHeroPlayer*>(CAIFcatoryManage::GetNewAIPlayer(CAIType_Hero));
    unit->InitAIPlayer(place, kHero, 10, 1, 1, CAIType_Hero, {0, 0, 20}, 0, true, "", false);
    BattleSkillHelp::RegisterBattleSkill(*unit);
    return *unit;
  }

  ViewHeroSkillItem& Button(int i) { return *bar->Heros().at(i); }
  bool EffectShown() const { return bar->TransEffect()->gameObject().activeSelf(); }

  battletest::BattleRows rows;
  engine::Ref<ViewBattleSkill> bar;
};

TEST_F(SkillBarTest, ThreeHeroesShowButtonsZeroToTwoBoundByFormationPlace) {
  ASSERT_TRUE(bar);
  ASSERT_EQ(bar->Heros().size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Button(i).gameObject().activeSelf(), i < 3) << i;
  CAIHeroPlayer& third = Hero(2);
  CAIHeroPlayer& first = Hero(0);
  EXPECT_EQ(Button(2).HeroId(), kHero);
  EXPECT_EQ(Button(1).HeroId(), 0);
  third._onChangeMp.Invoke(0.5f);
  first._onChangeMp.Invoke(0.25f);
  EXPECT_FLOAT_EQ(Button(2).BarMp()->value(), 0.5f);
  EXPECT_FLOAT_EQ(Button(0).BarMp()->value(), 0.25f);
  third.SetCurrentHp(third.m_maxHp * 0.6f);
  EXPECT_NEAR(Button(2).BarHp()->value(), 0.6f, 1e-5f);
  // The bar is opened once: a second show keeps it.
  UIManager::Instance()->ShowBattleScene();
  EXPECT_EQ(ViewBattleSkill::Instance().Get(), bar.Get());
}

TEST_F(SkillBarTest, AFullReportFillsTheBarAndStartsThePromptOnceAndTheCountFollowsShownPrompts) {
  CAIHeroPlayer& hero = Hero(0);
  CAIHeroPlayer& other = Hero(1);
  EXPECT_FALSE(EffectShown());
  for (int report = 0; report < 3; ++report) hero._onChangeMp.Invoke(1.3f);
  EXPECT_FLOAT_EQ(Button(0).BarMp()->value(), 1.0f);
  EXPECT_TRUE(Button(0).PromptShown());
  EXPECT_EQ(bar->CntSkillFull(), 1);  // repeated reports count the one prompt once
  EXPECT_TRUE(EffectShown());
  other._onChangeMp.Invoke(1.0f);
  EXPECT_EQ(bar->CntSkillFull(), 2);
  // A tap stops its prompt; a stop request with no prompt changes nothing.
  widgets::TouchDriver::Click(Button(1).gameObject());
  Button(1).StopMpMaxAnim();
  EXPECT_EQ(bar->CntSkillFull(), 1);
  // The registry's clearing of the prompts is counted too.
  CAIFcatoryManage::ClearHeroSkillSelectedState();
  EXPECT_FALSE(Button(0).PromptShown());
  EXPECT_EQ(bar->CntSkillFull(), 0);
  EXPECT_FALSE(EffectShown());
}

TEST_F(SkillBarTest, FullEnergyWhileTheBattleStandsStillShowsAFullBarButNoPrompt) {
  CAIHeroPlayer& hero = Hero(0);
  for (const bool stopped : {true, false}) {
    CAIFcatoryManage::m_stopState() = stopped;
    CAIFcatoryManage::m_stopTime() = stopped ? 0.0f : 0.5f;
    hero._onChangeMp.Invoke(1.0f);
    EXPECT_FLOAT_EQ(Button(0).BarMp()->value(), 1.0f);
    EXPECT_FALSE(Button(0).PromptShown());
    EXPECT_EQ(bar->CntSkillFull(), 0);
  }
}

TEST_F(SkillBarTest, ADeadHeroGreysItsButtonDropsOnlyItsOwnListenersAndStopsItsPrompt) {
  CAIHeroPlayer& hero = Hero(0);
  int deaths = 0;
  hero.RegistOnStateChange([&deaths](CAIBasePlayer&, int event) { deaths += event == 0; });
  hero._onChangeMp.Invoke(1.0f);
  ASSERT_EQ(bar->CntSkillFull(), 1);
  hero.SetCurrentHp(0);
  EXPECT_FALSE(Button(0).BarHp()->gameObject().activeSelf());
  EXPECT_FALSE(Button(0).BarMp()->gameObject().activeSelf());
  EXPECT_EQ(bar->CntSkillFull(), 0);
  hero._onChangeMp.Invoke(0.5f);  // the energy listener is gone
  EXPECT_FLOAT_EQ(Button(0).BarMp()->value(), 1.0f);
  hero.SetCurrentHp(0);
  EXPECT_EQ(deaths, 2);  // the scene's death listener stays on the unit
}

TEST_F(SkillBarTest, ADragSendsGroundPointsOnlyOnceOffTheButtonAndOnlyWhereTheRayHits) {
  Hero(0);
  std::vector<glm::vec3> points;
  Button(0).InitHead(kHero, nullptr, nullptr, [&points](glm::vec3 p) { points.push_back(p); });
  // Off the button over empty sky: nothing is hit.
  widgets::TouchDriver::Drag(Button(0).gameObject(), {0, 400}, 4);
  EXPECT_TRUE(points.empty());
  auto ground = engine::GameObject::Create("Ground");
  auto box = ground->AddComponent<engine::BoxCollider>();
  box->size = {10000, 10000, 1};
  ground->transform().SetPosition({0, 0, 50});
  // Inside the button's 110 by 130 area, over the ground.
  widgets::TouchDriver::Drag(Button(0).gameObject(), {20, 20}, 4);
  EXPECT_TRUE(points.empty());
  // Off the button over the ground.
  widgets::TouchDriver::Drag(Button(0).gameObject(), {0, 400}, 4);
  ASSERT_FALSE(points.empty());
  EXPECT_NEAR(points.back().z, 49.5f, 1e-3f);
  EXPECT_FALSE(Button(0).PromptShown());
}

TEST_F(SkillBarTest, ATapDeliversPressReleaseThenTapToTheHero) {
  Hero(0);
  std::vector<std::string> events;
  Button(0).InitHead(
      kHero, [&events](bool pressed) { events.push_back(pressed ? "press" : "release"); },
      [&events] { events.push_back("tap"); }, nullptr);
  widgets::TouchDriver::Click(Button(0).gameObject());
  EXPECT_EQ(events, (std::vector<std::string>{"press", "release", "tap"}));
}

}  // namespace
