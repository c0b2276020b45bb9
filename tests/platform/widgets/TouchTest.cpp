// Touch delivery: buttons, event listeners, the global click notification, the touch driver.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Widgets.h"

namespace {

using engine::GameObject;
using engine::Ref;
using widgets::TouchDriver;
using widgets::UIButton;
using widgets::UICamera;
using widgets::UIEventListener;

// The engine is a fixture member, so it exists before a test body creates its first object and
// outlives the body's local references.
class TouchTest : public testing::Test {
 protected:
  engine::Engine eng;
};

// A click reaches the button's list only when its object is active in the hierarchy, the
// component is enabled and the button is enabled.
TEST_F(TouchTest, ButtonClickListRunsOnlyWhenActiveAndEnabled) {
  struct Case {
    const char* name;
    bool parentActive;
    bool selfActive;
    bool componentEnabled;
    bool isEnabled;
    bool delivered;  // the touch reached the object
    bool clicked;    // the click list ran
  };
  const Case cases[] = {
      {"all on", true, true, true, true, true, true},
      {"parent inactive", false, true, true, true, false, false},
      {"object inactive", true, false, true, true, false, false},
      {"component disabled", true, true, false, true, true, false},
      {"isEnabled false", true, true, true, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto parent = GameObject::Create("Window");
    auto go = GameObject::Create("Btn_Sure");
    go->transform().SetParent(&parent->transform());
    auto button = go->AddComponent<UIButton>();
    int clicks = 0;
    int globalClicks = 0;
    auto token = button->onClick.Add([&] { ++clicks; });
    auto global = UICamera::onClick.Add([&](GameObject&) { ++globalClicks; });
    // Both handlers are added while everything is still on, and the four switches are set
    // afterwards, so the cases differ only in their flags.
    parent->SetActive(c.parentActive);
    go->SetActive(c.selfActive);
    button->SetEnabled(c.componentEnabled);
    // The two switches act at different points. With the component disabled the touch still
    // arrives and only the button's list stays quiet; with isEnabled false the touch does not
    // reach the object at all.
    button->SetIsEnabled(c.isEnabled);

    // The result tells whether the touch was delivered, not whether a handler ran: the disabled
    // component gives true with no clicks.
    EXPECT_EQ(TouchDriver::Click(*go), c.delivered);
    EXPECT_EQ(clicks, c.clicked ? 1 : 0);
    EXPECT_EQ(globalClicks, c.delivered ? 1 : 0);
    // The notification is static and its handler refers to this pass's globalClicks. Left
    // subscribed, it would write to a dead variable on the next case's click.
    UICamera::onClick.Remove(global);
    (void)token;
  }
}

TEST_F(TouchTest, GlobalNotificationRunsBeforeTheObjectsHandlers) {
  auto go = GameObject::Create("Btn");
  auto button = go->AddComponent<UIButton>();
  auto listener = UIEventListener::Get(*go);
  std::vector<std::string> order;
  std::vector<engine::Subscription> global;  // the notification is static: unsubscribed below
  global.push_back(
      UICamera::onClick.Add([&](GameObject& clicked) { order.push_back("global:" + clicked.name()); }));
  auto own = button->onClick.Add([&] {
    order.push_back("button");
    // A handler that subscribes to the notification (a tip opening) is not called for the click
    // that opened it.
    global.push_back(UICamera::onClick.Add([&](GameObject&) { order.push_back("late"); }));
  });
  auto heard = listener->onClick.Add([&](GameObject&) { order.push_back("listener"); });

  ASSERT_TRUE(TouchDriver::Click(*go));
  EXPECT_THAT(order, testing::ElementsAre("global:Btn", "button", "listener"));
  order.clear();
  button->onClick.Clear();
  // This object has no handlers of its own, so the second click is heard by the global list alone:
  // the first subscriber, then the one added during the earlier click.
  auto other = GameObject::Create("Elsewhere");
  TouchDriver::Click(*other);
  EXPECT_THAT(order, testing::ElementsAre("global:Elsewhere", "late"));
  // The vector holds two tokens by now, the second pushed from inside the button's handler. Both
  // must go, or handlers referring to this test's locals would stay in the static list.
  for (const auto& token : global) UICamera::onClick.Remove(token);
  EXPECT_TRUE(UICamera::onClick.IsEmpty());
  (void)own, (void)heard;
}

TEST_F(TouchTest, ClickSetsCurrentButtonAndHandlerFailuresAreLoggedNotThrown) {
  auto go = GameObject::Create("Btn");
  auto button = go->AddComponent<UIButton>();
  auto listener = UIEventListener::Get(*go);
  Ref<UIButton> seen;
  auto first = button->onClick.Add([&] {
    // Stored before the throw, since nothing after it in this handler runs.
    seen = UIButton::current();
    throw engine::NullReferenceException();
  });
  int listenerCalls = 0;
  auto second = listener->onClick.Add([&](GameObject&) { ++listenerCalls; });
  // Capturing has to start before the click, because the exception is logged while the click is
  // being delivered.
  engine::LogCapture log;
  EXPECT_TRUE(TouchDriver::Click(*go));
  EXPECT_EQ(seen, button);
  // The current button is cleared even when its handler ended by throwing.
  EXPECT_FALSE(UIButton::current());
  EXPECT_EQ(listenerCalls, 1);  // the next component still hears the click
  EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "Object reference not set"));
  (void)first, (void)second;
}

TEST_F(TouchTest, PressShowsStateOnTheTargetAndDisabledButtonIsGrey) {
  auto go = GameObject::Create("Btn");
  auto sprite = go->AddComponent<widgets::UISprite>();
  sprite->SetSpriteName("btn_normal");
  auto button = go->AddComponent<UIButton>();
  button->pressedSprite = "btn_down";
  button->disabledSprite = "btn_grey";

  std::vector<std::string> duringPress;
  auto listener = UIEventListener::Get(*go);
  // The sprite name is read inside the press, since the release has already put the normal sprite
  // back by the time Click returns.
  auto token = listener->onPress.Add([&](GameObject&, bool down) {
    if (down) duringPress.push_back(sprite->spriteName());
  });
  TouchDriver::Click(*go);
  EXPECT_THAT(duringPress, testing::ElementsAre("btn_down"));
  EXPECT_EQ(sprite->spriteName(), "btn_normal");

  button->SetIsEnabled(false);
  EXPECT_EQ(sprite->spriteName(), "btn_grey");
  EXPECT_EQ(sprite->color(), button->disabledColor);
  button->SetIsEnabled(true);
  EXPECT_EQ(sprite->spriteName(), "btn_normal");
  // Enabling undoes both parts of the grey look, the sprite name and the tint.
  EXPECT_EQ(sprite->color(), widgets::kWhite);
  (void)token;
}

TEST_F(TouchTest, DragDeliversStartMovesEndAndNoClick) {
  auto go = GameObject::Create("Area");
  auto listener = UIEventListener::Get(*go);
  std::vector<std::string> events;
  glm::vec2 total{0.0f};
  auto a =
      listener->onPress.Add([&](GameObject&, bool down) { events.push_back(down ? "press" : "release"); });
  auto b = listener->onDragStart.Add([&](GameObject&) { events.push_back("start"); });
  auto c = listener->onDrag.Add([&](GameObject&, const glm::vec2& d) {
    events.push_back("drag");
    // Summed because the test fixes only the number of steps and their total, not the size of each
    // one.
    total += d;
  });
  auto d = listener->onDragEnd.Add([&](GameObject&) { events.push_back("end"); });
  auto e = listener->onClick.Add([&](GameObject&) { events.push_back("click"); });

  ASSERT_TRUE(TouchDriver::Drag(*go, {30.0f, -60.0f}, 3));
  EXPECT_THAT(events, testing::ElementsAre("press", "start", "drag", "drag", "drag", "end", "release"));
  EXPECT_FLOAT_EQ(total.x, 30.0f);
  EXPECT_FLOAT_EQ(total.y, -60.0f);
  // This flag is static, so a value left true would carry over into whatever touch comes next.
  EXPECT_FALSE(UICamera::isDragging);
  (void)a, (void)b, (void)c, (void)d, (void)e;
}

TEST_F(TouchTest, CopiesKeepButtonListsButNotListenerHooks) {
  auto original = GameObject::Create("Cell");
  auto child = GameObject::Create("Icon");
  child->transform().SetParent(&original->transform());
  child->AddComponent<widgets::UISprite>();
  auto button = original->AddComponent<UIButton>();
  // Points at a child inside the hierarchy being copied, so the copy's reference can be checked as
  // well as its handlers.
  button->tweenTarget = child;
  int buttonClicks = 0;
  int listenerClicks = 0;
  auto a = button->onClick.Add([&] { ++buttonClicks; });
  auto b = UIEventListener::Get(*original)->onClick.Add([&](GameObject&) { ++listenerClicks; });

  auto copy = engine::Object::Instantiate(original);
  TouchDriver::Click(*copy);
  // The copied handler still refers to the same counter, so a click on the copy raises it. The
  // listener's counter stays at 0 because its hook did not come along.
  EXPECT_EQ(buttonClicks, 1);
  EXPECT_EQ(listenerClicks, 0);
  // The reference must lead to the copy's own Icon; otherwise pressing the copy would change the
  // original's look.
  EXPECT_EQ(copy->GetComponent<UIButton>()->tweenTarget.Get(), &copy->transform().GetChild(0)->gameObject());
  (void)a, (void)b;
}

TEST_F(TouchTest, DraggingOverASpinAreaTurnsItsTarget) {
  auto area = GameObject::Create("DragHero");
  auto model = GameObject::Create("HeroModel");
  auto spin = area->AddComponent<widgets::SpinWithMouse>();
  // With a target set the rotation goes to the model, and the dragged area keeps its own angles.
  spin->target = &model->transform();
  TouchDriver::Drag(*area, {-60.0f, 0.0f}, 3);  // 60 pixels left: 30 degrees about up
  EXPECT_NEAR(model->transform().eulerAngles().y, 30.0f, 1e-3);
  EXPECT_EQ(area->transform().eulerAngles(), glm::vec3(0.0f));
}

}  // namespace
