// Tweens, the play-tween component and springs, driven by the engine's virtual clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/widgets/Widgets.h"

namespace {

using engine::GameObject;
using engine::Ref;
using widgets::TweenAlpha;
using widgets::UITweener;

// Time passes only in eng.Advance, so each expected value below follows exactly from the steps
// taken.
class TweenTest : public testing::Test {
 protected:
  engine::Engine eng;

  // A widget object with an alpha tween 1 -> 0, added (and so started) at the current time.
  Ref<TweenAlpha> MakeFade(float duration, float delay, UITweener::Style style = UITweener::Style::Once) {
    auto go = GameObject::Create("HudText");
    widget = go->AddComponent<widgets::UILabel>();
    // The object is off while the tween is added and set up, and goes on again only when all
    // fields are in place. Otherwise the tween could start with its default duration, delay and
    // style.
    go->SetActive(false);
    auto tween = go->AddComponent<TweenAlpha>();
    tween->from = 1.0f;
    tween->to = 0.0f;
    tween->duration = duration;
    tween->delay = delay;
    tween->style = style;
    go->SetActive(true);
    return tween;
  }
  // The label of the latest MakeFade call; each call replaces it.
  Ref<widgets::UILabel> widget;
};

TEST_F(TweenTest, OnceTweenWaitsItsDelayRunsItsDurationAndFinishesOnce) {
  auto tween = MakeFade(1.0f, 0.5f);
  int finished = 0;
  auto token = tween->onFinished.Add([&] {
    ++finished;
    EXPECT_EQ(UITweener::current(), tween);
  });
  // Frames of 0.25 s: nothing before 0.5 s, then a quarter per frame, finished at 1.5 s.
  const float expected[] = {1.0f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.0f};
  const int finishedBy[] = {0, 0, 0, 0, 0, 1, 1};
  // Frame i ends at 0.25 * (i + 1) s. Frame 2 ends at 0.75 s, which is 0.25 s past the delay, so
  // the factor is 0.25 and alpha 1 - 0.25 = 0.75. Frame 5 ends at 1.5 s and finishes; frame 6
  // shows that the finish is not reported again.
  for (size_t i = 0; i < std::size(expected); ++i) {
    eng.Advance(0.25);
    EXPECT_FLOAT_EQ(widget->alpha(), expected[i]) << "frame " << i;
    EXPECT_EQ(finished, finishedBy[i]) << "frame " << i;
  }
  EXPECT_FALSE(tween->enabled());
  EXPECT_FALSE(UITweener::current());
  (void)token;
}

TEST_F(TweenTest, LoopAndPingPongWrapAtTheEnds) {
  struct Case {
    const char* name;
    UITweener::Style style;
    std::vector<float> factors;  // after each 0.25 s frame, duration 1
  };
  const Case cases[] = {
      {"loop", UITweener::Style::Loop, {0.25f, 0.5f, 0.75f, 1.0f, 0.25f, 0.5f}},
      {"ping-pong", UITweener::Style::PingPong, {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.25f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto tween = MakeFade(1.0f, 0.0f, c.style);
    int finished = 0;
    auto token = tween->onFinished.Add([&] { ++finished; });
    // The end itself is shown for one frame before the wrap. At 1.25 s a loop carries the excess
    // over to 0.25, while ping-pong turns it back from the end to 0.75.
    for (size_t i = 0; i < c.factors.size(); ++i) {
      eng.Advance(0.25);
      EXPECT_FLOAT_EQ(tween->tweenFactor(), c.factors[i]) << "frame " << i;
    }
    // These styles have no end: passing either end neither notifies nor switches the tween off.
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(tween->enabled());
    engine::Object::Destroy(Ref<GameObject>(&tween->gameObject()));
    // Destruction takes effect with a frame. One of zero length removes the old tween without
    // moving the clock before the next case.
    eng.Advance(0.0);
    (void)token;
  }
}

TEST_F(TweenTest, ResetPlayForwardAndReverse) {
  auto tween = MakeFade(1.0f, 0.0f);
  int finished = 0;
  auto token = tween->onFinished.Add([&] { ++finished; });
  for (int i = 0; i < 4; ++i) eng.Advance(0.25);
  ASSERT_EQ(finished, 1);

  // The factor runs from 1 down to 0, so alpha climbs from 0 back to 1, and reaching the start
  // counts as a second finish.
  tween->PlayReverse();  // from 1 back to 0
  eng.Advance(0.5);
  EXPECT_FLOAT_EQ(widget->alpha(), 0.5f);
  eng.Advance(0.5);
  EXPECT_FLOAT_EQ(widget->alpha(), 1.0f);
  EXPECT_EQ(finished, 2);
  EXPECT_FALSE(tween->enabled());

  // Set only now, so the two runs above began without waiting.
  tween->delay = 0.5f;
  tween->ResetToBeginning();  // the start of the last direction: reverse starts at 1
  EXPECT_FLOAT_EQ(tween->tweenFactor(), 1.0f);
  // The first reset left the factor at 1, which is the end when going forward. The direction has
  // to change before the second reset for that one to land on 0.
  tween->PlayForward();
  tween->ResetToBeginning();  // forward starts at 0; the delay applies again
  EXPECT_TRUE(tween->enabled());
  EXPECT_FLOAT_EQ(widget->alpha(), 1.0f);
  // This half second is used up by the delay; the next one covers half of the duration.
  eng.Advance(0.5);
  EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.0f);
  eng.Advance(0.5);
  EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.5f);

  tween->Toggle();  // under way: turns round
  eng.Advance(0.25);
  // Half way forward, then 0.25 s in the other direction: 0.5 - 0.25.
  EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.25f);
  (void)token;
}

TEST_F(TweenTest, ScaledTimeStopsOnlyTweensThatFollowTheTimeScale) {
  auto free = MakeFade(1.0f, 0.0f);
  auto scaledWidget = widget;
  auto scaled = MakeFade(1.0f, 0.0f);
  // The first tween keeps the default, which ignores the time scale; only this one follows it.
  scaled->ignoreTimeScale = false;
  engine::Time::SetTimeScale(0.0f);
  // At scale 0 this half second exists only in unscaled time, so one tween reaches its middle and
  // the other stays at its start.
  eng.Advance(0.5);
  EXPECT_FLOAT_EQ(free->tweenFactor(), 0.5f);
  EXPECT_FLOAT_EQ(scaled->tweenFactor(), 0.0f);
  engine::Time::SetTimeScale(1.0f);
  eng.Advance(0.25);
  // The stopped half second is not made up later: the factor is 0.25, not 0.75.
  EXPECT_FLOAT_EQ(scaled->tweenFactor(), 0.25f);
}

TEST_F(TweenTest, DisabledTweenDoesNotCountTheTimeItWasOff) {
  auto tween = MakeFade(1.0f, 0.0f);
  eng.Advance(0.25);
  tween->SetEnabled(false);
  // Five times the whole duration, so the tween would be at its end after the next frame if this
  // time were counted.
  eng.Advance(5.0);
  tween->SetEnabled(true);
  eng.Advance(0.25);
  // The two quarters spent enabled, 0.25 before the pause and 0.25 after it.
  EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.5f);
}

TEST(TweenEasing, MethodsShapeTheFactor) {
  using M = UITweener::Method;
  struct Case {
    M method;
    // The eased value half way. For the sine curves 0.25 * pi is an eighth of a turn, giving about
    // 0.293 for EaseIn and 0.707 for EaseOut. Each In and Out pair adds up to 1, as 0.234375 +
    // 0.765625 does for the bounces.
    float atHalf;
  };
  const Case cases[] = {
      {M::Linear, 0.5f},
      {M::EaseIn, 1.0f - std::sin(0.25f * 3.14159265f)},
      {M::EaseOut, std::sin(0.25f * 3.14159265f)},
      {M::EaseInOut, 0.5f},
      {M::BounceIn, 0.234375f},
      {M::BounceOut, 0.765625f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(UITweener::Ease(c.method, 0.0f), 0.0f, 1e-6) << static_cast<int>(c.method);
    EXPECT_NEAR(UITweener::Ease(c.method, 1.0f), 1.0f, 1e-6) << static_cast<int>(c.method);
    EXPECT_NEAR(UITweener::Ease(c.method, 0.5f), c.atHalf, 1e-6) << static_cast<int>(c.method);
  }
  // At a quarter of the way the two curves lie on opposite sides of the straight line: easing in
  // lags behind it, easing out runs ahead.
  EXPECT_LT(UITweener::Ease(M::EaseIn, 0.25f), 0.25f);
  EXPECT_GT(UITweener::Ease(M::EaseOut, 0.25f), 0.25f);
}

TEST_F(TweenTest, BeginTweensPositionScaleAndColourFromTheCurrentValue) {
  auto go = GameObject::Create("Icon");
  auto sprite = go->AddComponent<widgets::UISprite>();
  go->transform().SetLocalPosition({10, 0, 0});
  auto move = widgets::TweenPosition::Begin(*go, 2.0f, {110, 50, 0});
  auto grow = widgets::TweenScale::Begin(*go, 1.0f, {2, 2, 1});
  auto tint = widgets::TweenColor::Begin(*go, 1.0f, {1, 0, 0, 0});
  // Linear is set on all three so that the values below follow by plain proportion.
  for (auto& t : std::vector<Ref<UITweener>>{move, grow, tint}) t->method = UITweener::Method::Linear;
  eng.Advance(0.5);
  // Half a second is a quarter of this tween's 2 s: 10 + 100 / 4 = 35 and 50 / 4 = 12.5. The other
  // two last 1 s and are half way, so scale 1 to 2 gives 1.5 and white's green, blue and alpha
  // fall to 0.5.
  EXPECT_EQ(go->transform().localPosition(), glm::vec3(35, 12.5f, 0));
  EXPECT_EQ(go->transform().localScale(), glm::vec3(1.5f, 1.5f, 1));
  EXPECT_EQ(sprite->color(), glm::vec4(1, 0.5f, 0.5f, 0.5f));
  eng.Advance(0.5);
  EXPECT_FALSE(grow->enabled());
  EXPECT_EQ(sprite->color(), glm::vec4(1, 0, 0, 0));
  eng.Advance(1.0);
  EXPECT_EQ(go->transform().localPosition(), glm::vec3(110, 50, 0));

  auto jump = widgets::TweenPosition::Begin(*go, 0.0f, {-5, -5, 0});  // no duration: at once
  EXPECT_EQ(go->transform().localPosition(), glm::vec3(-5, -5, 0));
  EXPECT_FALSE(jump->enabled());
}

// An alpha tween sets the first rect on its own object, else the first one below it (inactive
// objects included); a colour tween the same with widgets.
TEST_F(TweenTest, AlphaAndColourTweensSetTheFirstOwnTargetElseTheFirstBelow) {
  struct Case {
    const char* name;
    bool ownPanel, ownLabel, ownSprite, childSprite;
    const char* alphaTarget;   // "panel", "label", "child" or "" (none)
    // Differs from alphaTarget only for the object with a panel. A panel is a rect, so the fade
    // stops there, but it is no widget, so the tint goes on to the child.
    const char* colourTarget;  // "label", "sprite", "child" or ""
  };
  const Case cases[] = {
      {"own label", false, true, false, false, "label", "label"},
      {"own label then sprite", false, true, true, false, "label", "label"},
      {"own label and a child", false, true, false, true, "label", "label"},
      {"only a child", false, false, false, true, "child", "child"},
      {"own panel and a child", true, false, false, true, "panel", "child"},
      {"nothing", false, false, false, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto go = GameObject::Create("Tweened");
    auto below = GameObject::Create("Below");
    below->transform().SetParent(&go->transform(), false);
    // Inactive in each case, so a result of "child" also shows that the search covers inactive
    // objects.
    below->SetActive(false);
    Ref<widgets::UIPanel> panel;
    Ref<widgets::UILabel> label;
    Ref<widgets::UISprite> sprite, child;
    // The own components are added in the order panel, label, sprite, and that order decides which
    // is first.
    if (c.ownPanel) panel = go->AddComponent<widgets::UIPanel>();
    if (c.ownLabel) label = go->AddComponent<widgets::UILabel>();
    if (c.ownSprite) sprite = go->AddComponent<widgets::UISprite>();
    if (c.childSprite) child = below->AddComponent<widgets::UISprite>();
    const std::pair<const char*, Ref<widgets::UIRect>> rects[] = {
        {"panel", panel}, {"label", label}, {"sprite", sprite}, {"child", child}};
    // With no duration the end value is applied at once and the tween is off again, so the target
    // can be read without a frame.
    auto fade = TweenAlpha::Begin(*go, 0.0f, 0.25f);
    EXPECT_FALSE(fade->enabled());
    for (const auto& [which, rect] : rects) {
      // Components the case did not ask for are null references.
      if (!rect) continue;
      // Checks both sides: the expected target has the new alpha, and each other rect still has
      // its initial 1.
      EXPECT_EQ(rect->alpha(), std::string(which) == c.alphaTarget ? 0.25f : 1.0f) << which;
    }
    // An empty target name starts with the terminating zero, so the case without any rect expects
    // the tween to report 1.
    EXPECT_EQ(fade->value(), *c.alphaTarget ? 0.25f : 1.0f);

    const std::pair<const char*, Ref<widgets::UIWidget>> tints[] = {
        {"label", label}, {"sprite", sprite}, {"child", child}};
    widgets::TweenColor::Begin(*go, 0.0f, {0, 1, 0, 0.5f});
    for (const auto& [which, tinted] : tints) {
      if (!tinted) continue;
      if (std::string(which) == c.colourTarget) {
        EXPECT_EQ(tinted->color(), glm::vec4(0, 1, 0, 0.5f)) << which;
      } else {
        EXPECT_NE(tinted->color(), glm::vec4(0, 1, 0, 0.5f)) << which;
      }
    }
    engine::Object::Destroy(go);
    eng.Advance(0.0);
  }
}

// The target is found again at each step: a rect added to the tween's own object, the own one
// destroyed and a copy of the object each show at the next step.
TEST_F(TweenTest, AnAlphaTweensTargetFollowsAddedDestroyedAndCopiedRects) {
  auto go = GameObject::Create("Tweened");
  auto below = GameObject::Create("Below");
  below->transform().SetParent(&go->transform(), false);
  auto child = below->AddComponent<widgets::UISprite>();
  auto fade = go->AddComponent<TweenAlpha>();
  // SetValue writes to the target directly, so the lookups can be tested without running the
  // clock.
  fade->SetValue(0.5f);
  EXPECT_EQ(child->alpha(), 0.5f) << "none of its own: the one below";

  auto label = go->AddComponent<widgets::UILabel>();
  fade->SetValue(0.25f);
  EXPECT_EQ(label->alpha(), 0.25f) << "an own rect added";
  EXPECT_EQ(child->alpha(), 0.5f);
  auto second = go->AddComponent<widgets::UISprite>();
  fade->SetValue(0.75f);
  EXPECT_EQ(label->alpha(), 0.75f) << "still the first own one";
  EXPECT_EQ(second->alpha(), 1.0f);

  // Copied while the original has its own label, so a target remembered from the original would
  // show up as a change to that label.
  auto copy = engine::Object::Instantiate(go);
  auto copiedFade = copy->GetComponent<TweenAlpha>();
  auto copiedLabel = copy->GetComponent<widgets::UILabel>();
  ASSERT_TRUE(copiedFade && copiedLabel);
  copiedFade->SetValue(0.125f);
  EXPECT_EQ(copiedLabel->alpha(), 0.125f) << "the copy's own";
  EXPECT_EQ(label->alpha(), 0.75f);

  engine::Object::Destroy(label);
  fade->SetValue(0.375f);
  EXPECT_EQ(label->alpha(), 0.375f) << "destroyed with the frame's destroys: the first until then";
  // The frame carries out the destruction; after it the reference to the label tests as false.
  eng.Advance(0.02);
  EXPECT_FALSE(label);
  fade->SetValue(0.625f);
  EXPECT_EQ(second->alpha(), 0.625f) << "once it has gone, the second is the first";
  EXPECT_EQ(child->alpha(), 0.5f);
}

TEST_F(TweenTest, PlayTweenPlaysTheGroupAndFinishesWhenAllHaveFinished) {
  auto button = GameObject::Create("Btn");
  auto target = GameObject::Create("Panel");
  target->AddComponent<widgets::UIWidget>();
  // Starts inactive, so that playing it has to switch it on first.
  target->SetActive(false);
  auto fast = target->AddComponent<TweenAlpha>();
  // Half the length of the scale tween, so there is a moment when one of the group has finished
  // and the other has not.
  fast->duration = 0.5f;
  fast->from = 0.0f;
  // Switched off so that activating the target does not start it; only the play component may. The
  // same goes for the two tweens below.
  fast->SetEnabled(false);
  auto slow = target->AddComponent<widgets::TweenScale>();
  slow->duration = 1.0f;
  slow->from = glm::vec3(0.5f);
  slow->SetEnabled(false);
  auto other = target->AddComponent<widgets::TweenPosition>();
  other->tweenGroup = 2;  // another group: not played
  other->SetEnabled(false);

  auto play = button->AddComponent<widgets::UIPlayTween>();
  play->tweenTarget = target;
  play->ifDisabledOnPlay = widgets::UIPlayTween::EnableCondition::EnableThenPlay;
  play->disableWhenFinished = widgets::UIPlayTween::DisableCondition::DisableAfterForward;
  play->resetOnPlay = true;
  int finished = 0;
  auto token = play->onFinished.Add([&] { ++finished; });

  // The click goes to the button's object, and the play component on it acts on a different one,
  // its tweenTarget.
  ASSERT_TRUE(widgets::TouchDriver::Click(*button));
  EXPECT_TRUE(target->activeSelf());
  EXPECT_TRUE(fast->enabled());
  EXPECT_FALSE(other->enabled());
  eng.Advance(0.5);
  EXPECT_FALSE(fast->enabled());
  // The fast tween is done but the slow one is only half way, so the group has not finished.
  EXPECT_EQ(finished, 0);
  eng.Advance(0.5);
  EXPECT_EQ(finished, 1);
  // The target goes off together with the group's finish, as this was a forward play.
  EXPECT_FALSE(target->activeSelf());
  eng.Advance(1.0);
  EXPECT_EQ(finished, 1);
  (void)token;
}

TEST_F(TweenTest, SpringPositionAndSpringPanelReachTheirTargets) {
  auto row = GameObject::Create("Row");
  auto spring = widgets::SpringPosition::Begin(*row, {100, -40, 0}, 10.0f);
  int rowDone = 0;
  auto a = spring->onFinished.Add([&] { ++rowDone; });
  eng.Advance(0.1);
  const float afterOne = row->transform().localPosition().x;
  // The spring closes the gap exponentially, by strength times time: 10 * 0.1 = 1, which leaves
  // e^-1 of the way. The row has covered about 63.2 of its 100 units.
  EXPECT_NEAR(afterOne, 100.0f * (1.0f - std::exp(-1.0f)), 1e-3);

  auto panelObject = GameObject::Create("ScrollView");
  auto panel = panelObject->AddComponent<widgets::UIPanel>();
  auto panelSpring = widgets::SpringPanel::Begin(*panelObject, {0, 120, 0}, 8.0f);
  int panelDone = 0;
  auto b = panelSpring->onFinished.Add([&] { ++panelDone; });
  // Ten seconds in all, ample for both springs to come to rest and for a repeated finish to show
  // in the counters.
  for (int i = 0; i < 300; ++i) {
    eng.Advance(1.0 / 30);
    // The clipped area stays where it is on the screen while the panel moves.
    EXPECT_NEAR(panelObject->transform().localPosition().y + panel->clipOffset().y, 0.0f, 1e-3);
  }
  // Compared exactly, without a tolerance: a spring has to end on its target, not just close to
  // it.
  EXPECT_EQ(row->transform().localPosition(), glm::vec3(100, -40, 0));
  EXPECT_EQ(panelObject->transform().localPosition(), glm::vec3(0, 120, 0));
  EXPECT_EQ(panel->clipOffset(), glm::vec2(0, -120));
  EXPECT_EQ(rowDone, 1);
  EXPECT_EQ(panelDone, 1);
  (void)a, (void)b;
}

// Begin takes the object's first tween of the type outside any group, else adds one; a grouped
// tween before it is left as it is.
TEST_F(TweenTest, BeginTakesTheFirstUngroupedTweenOfTheObjectElseAddsOne) {
  struct Case {
    const char* name;
    std::vector<int> groups;  // the object's alpha tweens before Begin, by group
    int taken;                // which of them Begin takes; -1: a new one
  };
  const Case cases[] = {
      {"none", {}, -1},
      {"one ungrouped", {0}, 0},
      {"grouped only", {2}, -1},
      {"grouped first", {2, 0}, 1},
      {"two ungrouped", {0, 0}, 0},
      {"between groups", {1, 0, 3, 0}, 1},
  };
  for (const Case& k : cases) {
    auto go = GameObject::Create("Fade");
    auto label = go->AddComponent<widgets::UILabel>();
    std::vector<Ref<TweenAlpha>> before;
    for (int group : k.groups) {
      before.push_back(go->AddComponent<TweenAlpha>());
      before.back()->tweenGroup = group;
      // All are off beforehand, so the one found enabled afterwards is the one Begin took.
      before.back()->SetEnabled(false);
    }
    // Differs from the initial 1, so the check of from shows that Begin read the label's present
    // alpha.
    label->SetAlpha(0.5f);
    auto tween = TweenAlpha::Begin(*go, 1.0f, 0.0f);
    const auto all = go->GetComponents<TweenAlpha>();
    // The count grows by one only when there was no ungrouped tween to take; {2, 0} stays at two,
    // {2} becomes two.
    ASSERT_EQ(all.size(), k.groups.size() + (k.taken < 0 ? 1 : 0)) << k.name;
    if (k.taken >= 0) {
      EXPECT_EQ(tween.Get(), before[static_cast<std::size_t>(k.taken)].Get()) << k.name;
    } else {
      // A new component goes to the end of the object's list.
      EXPECT_EQ(tween.Get(), all.back().Get()) << k.name;
    }
    EXPECT_TRUE(tween->enabled()) << k.name;
    EXPECT_FLOAT_EQ(tween->from, 0.5f) << k.name;
    // The rest must still be off, a second ungrouped tween included.
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (static_cast<int>(i) != k.taken) {
        EXPECT_FALSE(before[i]->enabled()) << k.name << " " << i;
      }
    }
    tween->method = UITweener::Method::Linear;
    eng.Advance(0.5);
    // Half of the 1 s from 0.5 to 0. A grouped tween running as well would write its own alpha to
    // the same label.
    EXPECT_FLOAT_EQ(label->alpha(), 0.25f) << k.name;
    engine::Object::Destroy(Ref<GameObject>(go.Get()));
    eng.Advance(0.1);
  }
}

}  // namespace
