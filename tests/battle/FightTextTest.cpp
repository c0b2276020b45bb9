// The floating fight numbers: their colours and texts by hurt type and camp, the pool that
// makes only as many labels as are shown at once, the effect banner, and the list pool.
#include <gtest/gtest.h>

#include "battle/PoolHudFightText.h"
#include "data/LanguageString.h"
#include "platform/engine/Camera.h"
#include "platform/widgets/UICamera.h"
#include "tests/ui/UIFixture.h"

namespace {

// Twenty such frames make about 0.67 s, and sixty make 2 s.
constexpr double kFrame = 1.0 / 30.0;
const widgets::Color kOrange{250.0f / 255, 164.0f / 255, 3.0f / 255, 1};

// The UI root and the main camera are set up before the pool's Init, and one frame runs before a
// test begins.
class FightTextTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  void SetUp() override {
    StartUIRoot();
    engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>()->isMainCamera = true;
    PoolHudFightText::Init();
    Frame();
  }

  // Compares channel by channel with a small tolerance, as the colours are fractions of 255; a
  // failure prints the index of the channel.
  static void ExpectColor(const widgets::Color& got, const widgets::Color& want) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 1e-5f) << i;
  }
};

// The number is passed as "123" and the type decides what is shown: "-" for damage, "+" for
// healing, a word before the "+" for XIXUE, and the word alone, without the number, for SHANBI.
// Type 14 is expected to look like plain damage.
TEST_F(FightTextTest, EachHurtTypeHasItsPrefixAndItsColourByCamp) {
  struct Case {
    SKILL_HURT_TYPE type;
    int camp;
    std::string text;
    widgets::Color color;
  };
  const Case cases[] = {
      {SKILL_HURT_TYPE_Wuli, 0, "-123", kOrange},
      {SKILL_HURT_TYPE_Wuli, 1, "-123", {1, 0, 0, 1}},
      {SKILL_HURT_TYPE_Crit, 1, "-123", {1, 0, 0, 1}},
      {static_cast<SKILL_HURT_TYPE>(14), 0, "-123", kOrange},
      {SKILL_HURT_TYPE_ADDHP, 0, "+123", {0, 1, 0, 1}},
      {SKILL_HURT_TYPE_ADDHP, 1, "+123", {98.0f / 255, 178.0f / 255, 70.0f / 255, 1}},
      {SKILL_HURT_TYPE_XIXUE, 1, LanguageString::GetLang("rpg_ui_002") + "+123", {0, 1, 0, 1}},
      {SKILL_HURT_TYPE_SHANBI, 0, LanguageString::GetLang("rpg_ui_001"), {0, 1, 1, 1}},
  };
  // No frame runs between the calls, so no label can finish and be used again for a later case.
  for (const Case& c : cases) PoolHudFightText::AddFightText({0, 0, 20}, "123", c.type, c.camp);
  // Each case on a label of its own.
  std::vector<engine::Ref<HudFightText>> labels;
  // The labels are matched to the cases by position, which relies on their being found in the
  // order they were added.
  for (auto& label : ui->m_hudTextPanel->gameObject().GetComponentsInChildren<HudFightText>())
    labels.push_back(label);
  ASSERT_EQ(labels.size(), std::size(cases));
  for (std::size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(labels[i]->lbName->text(), cases[i].text) << i;
    ExpectColor(labels[i]->lbName->color(), cases[i].color);
  }
}

// All fifty are added before a frame runs, so each needs a label of its own. Once they are back in
// the pool, the next fifty empty it and made stays at 50.
TEST_F(FightTextTest, FiftyHitsMakeFiftyLabelsAndTheNextFiftyReuseThem) {
  for (int i = 0; i < 50; ++i) PoolHudFightText::AddFightText({0, 0, 20}, "9", SKILL_HURT_TYPE_Wuli, 1);
  EXPECT_EQ(PoolHudFightText::Instance().made, 50);
  for (int i = 0; i < 20; ++i) Frame(kFrame);  // past 0.5 s
  EXPECT_EQ(PoolHudFightText::Instance().Pool.size(), 50u);
  for (int i = 0; i < 50; ++i) PoolHudFightText::AddFightText({0, 0, 20}, "9", SKILL_HURT_TYPE_Crit, 0);
  EXPECT_EQ(PoolHudFightText::Instance().made, 50);
  EXPECT_TRUE(PoolHudFightText::Instance().Pool.empty());
  for (int i = 0; i < 20; ++i) Frame(kFrame);
  EXPECT_EQ(PoolHudFightText::Instance().Pool.size(), 50u);
}

// The pool still holds an entry whose object was destroyed. Get has to pass over it and make
// another label, which raises made from 1 to 2.
TEST_F(FightTextTest, APooledLabelWhoseObjectIsGoneIsNotHandedOut) {
  PoolHudFightText::AddFightText({0, 0, 20}, "9", SKILL_HURT_TYPE_Wuli, 1);
  for (int i = 0; i < 20; ++i) Frame(kFrame);
  ASSERT_EQ(PoolHudFightText::Instance().Pool.size(), 1u);
  engine::Object::Destroy(engine::Ref<engine::Object>(&PoolHudFightText::Instance().Pool[0]->gameObject()));
  // The destroy takes effect with the frame, so it has to run before Get is called.
  Frame(kFrame);
  auto label = PoolHudFightText::Instance().Get();
  ASSERT_TRUE(label);
  EXPECT_EQ(PoolHudFightText::Instance().made, 2);
}

TEST_F(FightTextTest, AnEffectBannerShowsTitleAndBackgroundThenGoesBackToThePool) {
  // Read before the label is taken, to show that a whole banner leaves the count as it was.
  const int depth = HudFightText::count();
  auto label = PoolHudFightText::Instance().Get();
  ASSERT_TRUE(label && label->lbTitle && label->background);
  label->StartEffectTween();
  EXPECT_TRUE(label->lbTitle->gameObject().activeSelf());
  EXPECT_TRUE(label->background->gameObject().activeSelf());
  Frame(kFrame);
  EXPECT_FALSE(label->m_remove);
  // The banner needs 0.2 + 1 + 0.2 = 1.4 s, and sixty frames give 2 s.
  for (int i = 0; i < 60; ++i) Frame(kFrame);  // in 0.2 s, held 1 s, out 0.2 s
  EXPECT_TRUE(label->m_remove);
  ASSERT_EQ(PoolHudFightText::Instance().Pool.size(), 1u);
  EXPECT_EQ(PoolHudFightText::Instance().Pool[0].Get(), label.Get());
  EXPECT_EQ(HudFightText::count(), depth);
}

// A label of this pool is freed by its m_remove flag: the update frees flagged labels only, while
// the clear also frees the second one, which was never flagged. Freed labels are moved to
// m_removeVector.
TEST_F(FightTextTest, TheListPoolFreesFinishedLabelsAndAClearFreesEveryLabel) {
  auto& pool = HudFightTextManage::m_hudFightManagePool();
  auto first = HudFightTextManage::GetNewHudFight();
  auto second = HudFightTextManage::GetNewHudFight();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.Get(), second.Get());
  EXPECT_EQ(pool.CurrentBusyCount(), 2);
  HudFightTextManage::UpdateHudTextClear();
  EXPECT_EQ(pool.CurrentBusyCount(), 2);  // neither has finished
  first->m_remove = true;
  HudFightTextManage::UpdateHudTextClear();
  EXPECT_EQ(pool.CurrentBusyCount(), 1);
  EXPECT_EQ(first->transform().position(), HudFightText::m_removeVector);  // parked
  HudFightTextManage::ClearHudTextManage();
  EXPECT_EQ(pool.CurrentBusyCount(), 0);
  EXPECT_EQ(second->transform().position(), HudFightText::m_removeVector);
}

}  // namespace
