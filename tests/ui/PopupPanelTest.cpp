/*
 * Opens windows through the node registry and checks what a popup does when it is first shown: its
 * opening sound, the shared opening animation and the place of its background. Showing a window
 * creates it at once, but that set-up runs on the next frame, so the tests call Frame before
 * checking it. The three empty window classes use one template layout and differ in type, flags
 * and sound.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIFixture.h"
#include "platform/engine/Animation.h"
#include "ui/UIComponentTypes.h"
#include "ui/ViewBackground.h"

namespace {

using engine::Ref;
using M = UIMANAGE_MUTEX;

class SoundWindow : public PopupPanel {};
class HudSoundWindow : public PopupPanel {};
class ViewExpedHero : public PopupPanel {};

class PopupPanelTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  void SetUp() override {
    RegisterWindowType<SoundWindow>("SoundWindow");
    RegisterWindowType<HudSoundWindow>("HudSoundWindow");
    RegisterWindowType<ViewExpedHero>("ViewExpedHero");
    AddTemplate("Prefabs/UI/SoundWindow.prefab", Window("SoundWindow", "", "window_open"));
    AddTemplate("Prefabs/UI/HudSoundWindow.prefab",
                Window("HudSoundWindow", "IsInMainRoot=\"true\"", "hud_open"));
    AddTemplate("Prefabs/UI/ViewExpedHero.prefab", Window("ViewExpedHero", "", "expedition_open"));
    StartUIRoot();
    UIHooks::Current().PlaySound = [this](const std::string& clip) { played.push_back(clip); };
  }

  // The flags text is pasted unchanged into the window's own component, so it must be empty or
  // consist of whole attributes.
  static std::string Window(const std::string& type, const std::string& flags, const std::string& sound) {
    return "<Template><GameObject name=\"" + type + "\"><Component type=\"UIPanel\" depth=\"10\"/>" +
           "<Component type=\"QyrPlaySound\" OpenClip=\"" + sound + "\"/><Component type=\"" + type + "\" " +
           flags + "/></GameObject></Template>";
  }

  std::vector<std::string> played;
};

TEST_F(PopupPanelTest, MainHudWindowsPlayNoOpeningSoundAndTheirCloseRaisesNoPopupCount) {
  std::vector<int> counts;
  // The event is static and the handler refers to a local list, so the token is removed before the
  // test returns.
  auto token = UINodeManager::OnChgPopup().Add([&](int n) { counts.push_back(n); });
  auto hud = registry->ShowUINodes<HudSoundWindow>(M::UIMANAGE_ViewRoleBaseInfo, Center(), 5.0f);
  auto window = registry->ShowUINodes<SoundWindow>(M::MessageBox, Center(), 5.0f);
  ASSERT_TRUE(hud && window);
  EXPECT_TRUE(played.empty());  // the sound belongs to the first-show set-up
  Frame();
  EXPECT_EQ(played, std::vector<std::string>{"window_open"});

  // Drops what opening the two windows raised, leaving only the counts from the closes to compare.
  counts.clear();
  hud->Close();
  EXPECT_TRUE(counts.empty());
  EXPECT_FALSE(hud->gameObject().activeSelf());
  window->Close();
  EXPECT_EQ(counts, (std::vector<int>{0, 0}));  // the hide, then the close
  UINodeManager::OnChgPopup().Remove(token);
}

TEST_F(PopupPanelTest, AWindowWithItsOwnAnimationDoesNotPlayTheSharedOpening) {
  auto plain = registry->ShowUINodes<SoundWindow>(M::MessageBox, Center(), 5.0f);
  auto own = registry->ShowUINodes<ViewExpedHero>(M::UIMANAGE_MUTEX_ViewExpedHero, Center(), 5.0f);
  ASSERT_TRUE(plain && own);
  // Added between the show and the first frame, so the set-up finds an animation already on the
  // window. It keeps that one, adds no shared clip and starts nothing.
  auto animation = own->gameObject().AddComponent<engine::Animation>();
  Frame();
  // Without a shared clip the checks on the second window would pass for the wrong reason.
  ASSERT_TRUE(PopupPanel::_clip_open());
  EXPECT_TRUE(plain->GetComponent<engine::Animation>()->IsPlaying("open"));
  EXPECT_EQ(own->_anim_open, animation);
  EXPECT_FALSE(animation->GetClip("open"));
  EXPECT_FALSE(animation->isPlaying());
}

TEST_F(PopupPanelTest, TheBackgroundOfTheExpeditionWindowSitsFurtherAlongZ) {
  auto expedition = registry->ShowUINodes<ViewExpedHero>(M::UIMANAGE_MUTEX_ViewExpedHero, Center(), 5.0f);
  auto other = registry->ShowUINodes<SoundWindow>(M::MessageBox, Center(), 5.0f);
  ASSERT_TRUE(expedition && expedition->Background && other && other->Background);
  Frame();
  EXPECT_EQ(expedition->Background->transform().localPosition(), glm::vec3(0.0f, 0.0f, 1000.0f));
  EXPECT_EQ(other->Background->transform().localPosition(), glm::vec3(0.0f));
  // Shown again from the cache, it is not moved a second time.
  registry->HideUINode(M::UIMANAGE_MUTEX_ViewExpedHero, 5.0f);
  Frame();
  // The registry brings back the same object, so a shift applied on top of the first would leave
  // the background at 2000.
  registry->ShowUINodes<ViewExpedHero>(M::UIMANAGE_MUTEX_ViewExpedHero, Center(), 5.0f);
  Frame();
  EXPECT_EQ(expedition->Background->transform().localPosition(), glm::vec3(0.0f, 0.0f, 1000.0f));
}

}  // namespace
