/*
 * Runs the 3D model window against small in-memory prefabs, registered before the UI root starts
 * and the window is shown. Each test asks the window for bosses, heroes, lords or teams and then
 * inspects the children of the container concerned: their count, names, layers, active state and
 * animation. References that turn false after a frame show which objects were destroyed and which
 * were merely hidden.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Assets.h"
#include "ui/Layers.h"
#include "ui/ViewShowHeroModel.h"

namespace {

using engine::Ref;

// The child "Mesh" gives the tests something below the model's root, to check that the layer is
// set on children too.
std::string Model(const std::string& name) {
  return "<Template><GameObject name=\"" + name + "\"><GameObject name=\"Mesh\"/></GameObject></Template>";
}

class ViewShowHeroModelTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  void SetUp() override {
    // Heroes and the lord are registered with the suffix "_Flow" but asked for without it, while
    // bosses are asked for by their exact name.
    for (const char* name : {"boss_a", "boss_b", "hero_a_Flow", "lord_Flow"})
      AddTemplate(std::string("Prefabs/Hero/") + name + ".prefab", Model(name));
    // A battle model: its clips and the battle's animation manager.
    AddTemplate("Prefabs/Hero/hero_b_Flow.prefab",
                "<Template><GameObject name=\"hero_b_Flow\"><Component type=\"Animation\" "
                "clips=\"attack_01:0.5;stand:1:Loop\"/><Component type=\"CAnimationManage\"/>"
                "</GameObject></Template>");
    StartUIRoot();
    view = ViewShowHeroModel::ShowModel();
    ASSERT_TRUE(view);
    Frame();
  }
  // Gives a model without clips the three named here. The fixture's vector holds the owning
  // pointers, because the animation is handed only references, which do not show an object's end
  // by keeping it alive.
  Ref<engine::Animation> Animate(engine::GameObject& model) {
    auto anim = model.AddComponent<engine::Animation>();
    for (const char* clip : {"attack_01", "stand", "nomalstand"}) {
      clips.push_back(engine::MakeObject<engine::AnimationClip>(clip, 0.5f, "Once", ""));
      anim->AddClip(Ref<engine::AnimationClip>(clips.back()), clip);
    }
    return anim;
  }
  Ref<ViewShowHeroModel> view;
  std::vector<engine::ObjectPtr<engine::AnimationClip>> clips;
};

TEST_F(ViewShowHeroModelTest, TheWindowSitsFarBelowTheSceneWithItsContainers) {
  EXPECT_EQ(ViewShowHeroModel::Instance(), view);
  EXPECT_EQ(view->transform().position(), glm::vec3(0, -1000, 0));
  EXPECT_TRUE(view->_tsBoss && view->_tsShowHero && view->_tsNewHero && view->_tsLingzhu && view->_uiRoot);
  ASSERT_TRUE(view->CamModel);
  view->AddModelDepth();
  EXPECT_FLOAT_EQ(view->CamModel->depth, 6.0f);
  view->ResetModelDepth();
  EXPECT_FLOAT_EQ(view->CamModel->depth, 5.0f);
  // Closing clears the instance at once, but the object itself is checked only after the next
  // frame.
  ViewShowHeroModel::CloseShowModel();
  EXPECT_FALSE(ViewShowHeroModel::Instance());
  Frame();
  EXPECT_FALSE(view);
}

TEST_F(ViewShowHeroModelTest, TheBossContainerHoldsTheLastBossAskedFor) {
  view->ShowBossBottomLeft("boss_a", {1, 2, 3}, 2.0f);
  ASSERT_EQ(view->_tsBoss->childCount(), 1);
  auto boss = view->_tsBoss->GetChild(0);
  EXPECT_EQ(boss->localPosition(), glm::vec3(1, 2, 3));
  EXPECT_EQ(boss->localScale(), glm::vec3(2));
  EXPECT_EQ(boss->gameObject().layer(), layers::Player);
  EXPECT_EQ(boss->GetChild(0)->gameObject().layer(), layers::Player);
  view->ShowBossBottomLeft("boss_a", {0, 0, 0}, 1.0f);  // already shown: nothing loaded
  EXPECT_EQ(view->_tsBoss->childCount(), 1);
  EXPECT_EQ(view->_tsBoss->GetChild(0), boss);
  view->ShowBossBottomLeft("boss_b", {0, 0, 0}, 1.0f);
  // The count is read after a frame, so that a replaced boss whose removal completes with the
  // frame is no longer among the children.
  Frame();
  ASSERT_EQ(view->_tsBoss->childCount(), 1);
  EXPECT_NE(view->_tsBoss->GetChild(0)->gameObject().name().find("boss_b"), std::string::npos);
}

TEST_F(ViewShowHeroModelTest, AHeroShownBeforeIsReactivatedAndReplayedWithoutLoading) {
  view->ShowHeroLeftMiddle("hero_a", {0, 1, 0});
  ASSERT_EQ(view->_tsShowHero->childCount(), 1);
  auto heroA = view->_tsShowHero->GetChild(0);
  EXPECT_EQ(heroA->gameObject().name(), "hero_a_Flow");
  EXPECT_EQ(view->_currShowModel, heroA);
  EXPECT_EQ(heroA->GetChild(0)->gameObject().layer(), layers::Player);
  // The template of hero_a has no animation, so one is added after the first show; without it the
  // replay on the second show could not be observed.
  auto anim = Animate(heroA->gameObject());
  view->ShowHeroLeftMiddle("hero_b", {0, 0, 0});
  ASSERT_EQ(view->_tsShowHero->childCount(), 2);
  EXPECT_FALSE(heroA->gameObject().activeSelf());  // hidden for the new current model
  view->ShowHeroLeftMiddle("hero_a", {0, 0, 0});
  EXPECT_EQ(view->_tsShowHero->childCount(), 2);  // nothing loaded
  EXPECT_TRUE(heroA->gameObject().activeSelf());
  EXPECT_TRUE(anim->IsPlaying("attack_01"));
  EXPECT_EQ(anim->queuedClip(), "stand");
  // "attack_01" lasts 0.5 s; the thirty frames are there to run past its end, so that the queued
  // clip takes over.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(anim->playingClip(), "stand");  // queued after "attack_01" ended
}

TEST_F(ViewShowHeroModelTest, ALordGoesToItsContainerAndTeamsToTheirSlots) {
  view->ShowCenterLingzhu("lord", {0, 0, 0});
  EXPECT_EQ(view->_tsLingzhu->childCount(), 1);
  std::vector<HeroTeamUnit> team;
  // Odd slots 1, 3 and 5 get hero_a, which has no animation, and even slots 2 and 4 get hero_b,
  // which has one. The check on slot parity below rests on this.
  for (int slot = 1; slot <= 5; ++slot) team.push_back({slot % 2 ? "hero_a" : "hero_b", slot});
  view->ShowHeroTeam(team);
  for (int slot = 1; slot <= 5; ++slot) {
    auto t = view->transform().Find("UI Root (3D)/" + std::to_string(slot));
    ASSERT_TRUE(t);
    ASSERT_EQ(t->childCount(), 1) << slot;
    // A model with the battle's animation manager stands, looped.
    auto anim = t->GetChild(0)->gameObject().GetComponent<engine::Animation>();
    EXPECT_EQ(static_cast<bool>(anim), slot % 2 == 0) << slot;
    if (anim) {
      EXPECT_EQ(anim->playingClip(), "stand");
      EXPECT_EQ(anim->WrapModeOf("stand"), "Loop");
    }
  }
}

TEST_F(ViewShowHeroModelTest, HidingTheHeroShowsTheBossContainerAndADialogKeepsItsWorldPlace) {
  // Hiding the hero shows the boss container even though no boss was ever loaded into it.
  view->ShowHeroModel(false);
  EXPECT_FALSE(view->_tsShowHero->gameObject().activeSelf());
  EXPECT_TRUE(view->_tsBoss->gameObject().activeSelf());
  EXPECT_EQ(view->_tsBoss->childCount(), 0);

  auto dialog = engine::GameObject::Create("Dialog");
  // The dialog starts without a parent, at scale 3 and inactive, so each effect of the move is
  // visible: new parent, scale 1, active. Only the world position must survive, and the tolerance
  // allows for rounding when it is expressed under the new parent.
  dialog->transform().SetPosition({5, 6, 0});
  dialog->transform().SetLocalScale(glm::vec3(3));
  dialog->SetActive(false);
  view->AddUITo3DUI(dialog->transform());
  EXPECT_EQ(dialog->transform().parent(), view->_uiRoot.Get());
  EXPECT_NEAR(dialog->transform().position().x, 5.0f, 1e-4);
  EXPECT_NEAR(dialog->transform().position().y, 6.0f, 1e-4);
  EXPECT_EQ(dialog->transform().localScale(), glm::vec3(1));
  EXPECT_TRUE(dialog->activeSelf());
}

}  // namespace
