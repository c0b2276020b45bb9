// Inputs, sliders and progress bars, toggles.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Widgets.h"

namespace {

using engine::GameObject;
using engine::Ref;
using widgets::TouchDriver;
using widgets::UIInput;
using widgets::UILabel;
using widgets::UISlider;

class ControlsTest : public testing::Test {
 protected:
  engine::Engine eng;

  Ref<UIInput> MakeInput(int limit) {
    auto go = GameObject::Create("Input");
    auto labelObject = GameObject::Create("Label");
    labelObject->transform().SetParent(&go->transform());
    auto label = labelObject->AddComponent<UILabel>();
    label->SetText("Enter a name");
    auto input = go->AddComponent<UIInput>();
    input->characterLimit = limit;
    return input;
  }

  // A slider whose foreground is a filled sprite, both in the scene.
  struct Slider {
    Ref<widgets::UISprite> fill;
    Ref<UISlider> slider;
  };
  Slider MakeSlider() {
    auto go = GameObject::Create("Slider");
    auto fg = GameObject::Create("Foreground");
    fg->transform().SetParent(&go->transform());
    auto fill = fg->AddComponent<widgets::UISprite>();
    fill->SetType(widgets::UISprite::Type::Filled);
    auto slider = go->AddComponent<UISlider>();
    slider->foregroundWidget = fill;
    return {fill, slider};
  }
};

// The limit counts UTF-16 units: a character beyond U+FFFF takes two, and is never cut in half.
TEST_F(ControlsTest, InputCharacterLimitCountsUtf16Units) {
  struct Case {
    const char* name;
    int limit;
    const char* typed;
    const char* value;  // after typing: keys that do not fit are refused one by one
    const char* cut;    // after code sets the whole text: cut where the limit is reached
  };
  const Case cases[] = {
      {"ascii cut", 5, "abcdefg", "abcde", "abcde"},
      {"cjk counts one each", 3, "领主名字", "领主名", "领主名"},
      {"astral counts two", 3, "a😀b", "a😀", "a😀"},
      {"astral that does not fit", 2, "a😀b", "ab", "a"},
      {"no limit", 0, "a😀领主", "a😀领主", "a😀领主"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto input = MakeInput(c.limit);
    std::vector<std::string> changes;
    auto token = input->onChange.Add([&] { changes.push_back(UIInput::current()->value()); });
    ASSERT_TRUE(TouchDriver::Type(*input, c.typed));
    EXPECT_EQ(input->value(), c.value);
    EXPECT_LE(UIInput::Utf16Length(input->value()), c.limit > 0 ? c.limit : 100);
    EXPECT_EQ(input->label->text(), c.value);
    // Each accepted key is one change; a refused key changes nothing.
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), c.value);

    input->SetValue(c.typed);  // code is held to the limit too
    EXPECT_EQ(input->value(), c.cut);
    (void)token;
  }
}

TEST_F(ControlsTest, InputNotifiesChangeAndSubmitAndShowsTheDefaultTextWhenEmpty) {
  auto input = MakeInput(0);
  EXPECT_EQ(input->defaultText, "Enter a name");
  int changes = 0;
  int submits = 0;
  auto a = input->onChange.Add([&] { ++changes; });
  auto b = input->onSubmit.Add([&] {
    ++submits;
    EXPECT_EQ(UIInput::current(), input);
  });
  TouchDriver::Type(*input, "ab", true);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(submits, 1);

  input->SetValue("ab");  // the same value: no change
  EXPECT_EQ(changes, 2);
  input->Set("xyz", false);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(input->label->text(), "xyz");
  input->SetValue("");
  EXPECT_EQ(changes, 3);
  widgets::UICamera::SetSelection(nullptr);
  EXPECT_EQ(input->label->text(), "Enter a name");

  input->gameObject().SetActive(false);
  EXPECT_FALSE(TouchDriver::Type(*input, "q"));
  EXPECT_EQ(input->value(), "");
  (void)a, (void)b;
}

// A slider notifies whenever its value changes once it has started (shown for a frame), also
// when code sets it; before that, for the same value, or without notify it stays silent.
TEST_F(ControlsTest, SliderNotificationRules) {
  const auto [fill, slider] = MakeSlider();
  std::vector<float> heard;
  auto token = slider->onChange.Add([&] { heard.push_back(widgets::UIProgressBar::current()->value()); });

  slider->SetValue(0.3f);  // not yet shown
  EXPECT_TRUE(heard.empty());
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.3f);

  eng.Advance(0.02);  // first frame: the slider starts
  ASSERT_TRUE(slider->started());
  EXPECT_TRUE(heard.empty());

  struct Step {
    float set;
    bool notify;
    std::vector<float> heardAfter;
  };
  const Step steps[] = {
      {0.3f, true, {}},            // same value
      {0.6f, true, {0.6f}},        // code sets it: notifies
      {0.8f, false, {0.6f}},       // set without notifying
      {1.5f, true, {0.6f, 1.0f}},  // clamped to 1
  };
  for (const auto& s : steps) {
    slider->Set(s.set, s.notify);
    EXPECT_EQ(heard, s.heardAfter) << s.set;
  }
  ASSERT_TRUE(TouchDriver::SlideTo(*slider, 0.25f));
  EXPECT_EQ(heard.back(), 0.25f);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);

  slider->numberOfSteps = 5;  // 0, 0.25, 0.5, 0.75, 1
  slider->SetValue(0.6f);
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  (void)token;
}

// A started slider moves its fill whether anyone listens or not; a listener added hears each
// change with the slider current, and no slider is current outside a raise, before, between and
// after listeners.
TEST_F(ControlsTest, ASliderRaisesItsChangeOnlyToItsListeners) {
  // Named, not a structured binding: clang lets no lambda capture one.
  const Slider made = MakeSlider();
  const Ref<widgets::UISprite>& fill = made.fill;
  const Ref<UISlider>& slider = made.slider;
  eng.Advance(0.02);  // the slider starts
  ASSERT_TRUE(slider->started());
  std::vector<float> heard;
  std::vector<bool> current;
  engine::Subscription token;
  struct Step {
    const char* what;
    float set;
    std::function<void()> before;
    std::vector<float> heardAfter;
  };
  const Step steps[] = {
      {"no listener", 0.4f, [] {}, {}},
      {"a listener added",
       0.5f,
       [&] {
         token = slider->onChange.Add([&] {
           heard.push_back(slider->value());
           current.push_back(widgets::UIProgressBar::current().Get() == slider.Get());
         });
       },
       {0.5f}},
      {"the listener removed", 0.7f, [&] { token.Reset(); }, {0.5f}},
      {"none again", 0.2f, [] {}, {0.5f}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.before();
    slider->Set(step.set, true);
    EXPECT_FLOAT_EQ(slider->value(), step.set);
    EXPECT_FLOAT_EQ(fill->fillAmount(), step.set);
    EXPECT_EQ(heard, step.heardAfter);
    EXPECT_FALSE(widgets::UIProgressBar::current());
  }
  EXPECT_EQ(current, std::vector<bool>{true});
}

// SetValue answers a value the slider already shows without setting it, and notifies and
// redraws every other as Set does: clamped, and snapped to the steps when it has them.
TEST_F(ControlsTest, SetValueNotifiesAsSetDoes) {
  const auto [fill, slider] = MakeSlider();
  int heard = 0;
  auto token = slider->onChange.Add([&] { ++heard; });
  eng.Advance(0.02);  // started: a change notifies
  ASSERT_TRUE(slider->started());
  struct Step {
    int steps;
    float set;
    float shown;
    int heardAfter;
  };
  const Step steps[] = {
      {0, 1.0f, 1.0f, 0},    // the value it starts with
      {0, 1.5f, 1.0f, 0},    // clamped to the same
      {0, 0.4f, 0.4f, 1},    // another
      {0, 0.4f, 0.4f, 1},    // the same again
      {0, -2.0f, 0.0f, 2},   // clamped to 0
      {0, -0.5f, 0.0f, 2},   // clamped to the same
      {5, 0.1f, 0.0f, 2},    // snapped to the same step
      {5, 0.4f, 0.5f, 3},    // snapped to another
      {5, 0.55f, 0.5f, 3},   // snapped to the same
      {0, 0.55f, 0.55f, 4},  // no steps any more
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.set);
    slider->numberOfSteps = s.steps;
    slider->SetValue(s.set);
    EXPECT_FLOAT_EQ(slider->value(), s.shown);
    EXPECT_FLOAT_EQ(fill->fillAmount(), s.shown);
    EXPECT_EQ(heard, s.heardAfter);
  }
  (void)token;
}

TEST_F(ControlsTest, PlainForegroundTakesItsShareOfTheFullWidth) {
  auto go = GameObject::Create("Bar");
  auto fg = GameObject::Create("Fg");
  fg->transform().SetParent(&go->transform());
  auto widget = fg->AddComponent<widgets::UIWidget>();
  widget->SetDimensions(300, 20);
  go->SetActive(false);
  auto bar = go->AddComponent<widgets::UIProgressBar>();
  bar->foregroundWidget = widget;
  go->SetActive(true);  // wakes with the foreground at its full size
  bar->SetValue(0.5f);
  EXPECT_EQ(widget->width(), 150);
  EXPECT_EQ(widget->height(), 20);
}

// Three tabs of one group, the first on.
class ToggleGroupTest : public ControlsTest {
 protected:
  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      auto go = GameObject::Create("Tab" + std::to_string(i));
      auto mark = GameObject::Create("Mark");
      mark->transform().SetParent(&go->transform());
      auto sprite = mark->AddComponent<widgets::UISprite>();
      go->SetActive(false);
      auto toggle = go->AddComponent<widgets::UIToggle>();
      toggle->group = 7;
      toggle->startsActive = i == 0;
      toggle->activeSprite = sprite;
      toggle->TabType = 51 + i;
      go->SetActive(true);
      toggle->onChange
          .Add([this, i] {
            heard.push_back(std::to_string(i) + (widgets::UIToggle::current()->value() ? ":on" : ":off"));
          })
          .Release();
      tabs.push_back(toggle);
    }
  }
  std::vector<Ref<widgets::UIToggle>> tabs;
  std::vector<std::string> heard;
};

TEST_F(ToggleGroupTest, EachToggleAnnouncesItsStartingState) {
  EXPECT_TRUE(heard.empty());
  eng.Advance(0.02);
  EXPECT_THAT(heard, testing::ElementsAre("0:on", "1:off", "2:off"));
  EXPECT_EQ(widgets::UIToggle::GetActiveToggle(7), tabs[0]);
  EXPECT_FLOAT_EQ(tabs[0]->activeSprite->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(tabs[1]->activeSprite->alpha(), 0.0f);
}

TEST_F(ToggleGroupTest, SwitchingNotifiesTheOneTurningOffThenTheOneTurningOn) {
  eng.Advance(0.02);
  heard.clear();
  ASSERT_TRUE(TouchDriver::Click(tabs[2]->gameObject()));
  EXPECT_THAT(heard, testing::ElementsAre("0:off", "2:on"));
  EXPECT_FALSE(tabs[0]->value());
  EXPECT_TRUE(tabs[2]->value());
  EXPECT_EQ(tabs[2]->TabType, 53);

  heard.clear();
  TouchDriver::Click(tabs[2]->gameObject());  // the one that is on: a group keeps one on
  tabs[2]->SetValue(false);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(tabs[2]->value());

  tabs[1]->Set(true, false);  // without notification: states change, nobody hears
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(tabs[1]->value());
  EXPECT_FALSE(tabs[2]->value());

  tabs[1]->optionCanBeNone = true;
  TouchDriver::Click(tabs[1]->gameObject());
  EXPECT_THAT(heard, testing::ElementsAre("1:off"));
  EXPECT_FALSE(widgets::UIToggle::GetActiveToggle(7));
}

TEST_F(ToggleGroupTest, BeforeTheStartAValueIsOnlyTheStartingState) {
  tabs[1]->Set(true, true);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(tabs[1]->startsActive);
  eng.Advance(0.02);
  // Tab 0 starts on, then tab 1 starts on and turns it off.
  EXPECT_THAT(heard, testing::ElementsAre("0:on", "0:off", "1:on", "2:off"));
  EXPECT_EQ(widgets::UIToggle::GetActiveToggle(7), tabs[1]);
}

TEST_F(ToggleGroupTest, InactiveTogglesAreNotTurnedOffByTheGroup) {
  eng.Advance(0.02);
  tabs[0]->gameObject().SetActive(false);
  heard.clear();
  TouchDriver::Click(tabs[1]->gameObject());
  EXPECT_THAT(heard, testing::ElementsAre("1:on"));
  EXPECT_TRUE(tabs[0]->value());
}

}  // namespace
