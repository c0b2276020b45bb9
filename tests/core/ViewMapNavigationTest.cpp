/*
 * Checks which navigation buttons show for a scene state and what the kingdom button does when
 * clicked. Both depend on whether an exclusive window is open, which the tests set through
 * UINodeManager. Scene loading goes through a UIHooks callback, so a click can be observed without
 * loading anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ViewMapNavigation.h"
#include "platform/engine/Engine.h"
#include "ui/UIHooks.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

using engine::Ref;

class ViewMapNavigationTest : public testing::Test {
 protected:
  void SetUp() override {
    auto root = engine::GameObject::Create("UIRoot");
    registry = root->AddComponent<UINodeManager>();
    root->AddComponent<UIManager>();
    auto bar = engine::GameObject::Create("ViewMapNavigation");
    // The buttons are created by name under the bar before ViewMapNavigation is added, so they are
    // in place when it starts.
    for (const char* name :
         {"Btn_To_City", "Btn_To_World", "Btn_To_Kindom", "Btn_ToggleUI", "Btn_WorldInfo", "Btn_To_Server"}) {
      auto button = engine::GameObject::Create(name);
      button->transform().SetParent(&bar->transform());
      button->AddComponent<widgets::UIButton>();
    }
    nav = bar->AddComponent<ViewMapNavigation>();
    eng.Step();
  }
  // Joins the visible buttons in a fixed order. The first two words carry a trailing space, so the
  // expected texts need it too.
  std::string Shown() const {
    return std::string(nav->btnToKindom->gameObject().activeSelf() ? "kingdom " : "") +
           (nav->btnToCastle->gameObject().activeSelf() ? "city " : "") +
           (nav->btnToServer->gameObject().activeSelf() ? "server" : "");
  }
  engine::Engine eng;
  Ref<UINodeManager> registry;
  Ref<ViewMapNavigation> nav;
};

TEST_F(ViewMapNavigationTest, TheButtonsShowByStateAndByTheExclusiveWindow) {
  EXPECT_FALSE(nav->btnToCastle->gameObject().activeSelf());  // hidden when the bar is made
  struct Case {
    EmSceneState state;
    bool exclusive;
    const char* shown;
  };
  // An exclusive window swaps the two buttons: Castle shows the kingdom button without one and the
  // city button with one. Battle behaves like Kindom, and World shows neither.
  const Case cases[] = {
      {EmSceneState::Castle, false, "kingdom "}, {EmSceneState::Kindom, false, "city "},
      {EmSceneState::Battle, false, "city "},    {EmSceneState::World, false, ""},
      {EmSceneState::Castle, true, "city "},     {EmSceneState::Kindom, true, "kingdom "},
      {EmSceneState::Battle, true, "kingdom "},
  };
  for (const auto& c : cases) {
    // 3 stands for some open window and -1 for none. It has to be set before ChangeNavTog, whose
    // result depends on it.
    registry->SetMutexInOpenIndex(c.exclusive ? 3 : -1);
    nav->ChangeNavTog(static_cast<int>(c.state));
    EXPECT_EQ(Shown(), c.shown) << static_cast<int>(c.state) << " " << c.exclusive;
  }
}

// What the button closes instead is held by the option menu's tests, through the UI framework's
// registration.
TEST_F(ViewMapNavigationTest, TheKingdomButtonDoesNotReloadWhileAnExclusiveWindowIsOpen) {
  std::vector<std::string> calls;
  UIHooks::Current().LoadScene = [&](const std::string& map, EmSceneState, bool) { calls.push_back(map); };
  registry->SetMutexInOpenIndex(3);
  nav->btnToKindom->onClick.Invoke();
  EXPECT_TRUE(calls.empty());
  registry->SetMutexInOpenIndex(-1);
  // The same click now loads the scene, so the empty list above was due to the window and not to
  // an unconnected button.
  nav->btnToKindom->onClick.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"Kindom"}));
}

}  // namespace
