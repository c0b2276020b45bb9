/*
 * Checks the window registry: one slot per id, filled by ShowUINodes and then emptied or cached by
 * HideUINode according to the remove time. A show can also make a background, raise the pop-up
 * count, switch the compact info bar and close the open one-at-a-time window, so many tests show a
 * window, hide it and look at these side results. Destruction and the first-show set-up happen in
 * the frame step, which is why Frame calls stand between the checks. Small window classes with
 * templates written at run time keep the cases simple.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIFixture.h"
#include "city/BuildTile.h"
#include "core/ViewMapNavigation.h"
#include "platform/engine/Animation.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIPanel.h"
#include "player/ViewRoleBaseInfo.h"
#include "ui/UIComponentTypes.h"
#include "ui/ViewBackground.h"
#include "ui/ViewMainOptionMenu.h"
#include "ui/ViewTipsPanel.h"

namespace {

using engine::Ref;
using M = UIMANAGE_MUTEX;

// Windows of the tests: an ordinary pop-up with a panel of depth 20, one of the main HUD, one
// without background and one without a panel of its own.
class PlainWindow : public PopupPanel {};
class HudWindow : public PopupPanel {};
class NoBakWindow : public PopupPanel {};
class BarePanelWindow : public PopupPanel {};

class UINodeManagerTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  // The types and templates have to be in place before the first Show. The name given to
  // RegisterWindowType, the prefab's file name and the component type in the XML are the same word
  // for each window.
  void SetUp() override {
    RegisterWindowType<PlainWindow>("PlainWindow");
    RegisterWindowType<HudWindow>("HudWindow");
    RegisterWindowType<NoBakWindow>("NoBakWindow");
    RegisterWindowType<BarePanelWindow>("BarePanelWindow");
    AddTemplate("Prefabs/UI/PlainWindow.prefab", Window("PlainWindow", "depth=\"20\"", ""));
    AddTemplate("Prefabs/UI/HudWindow.prefab", Window("HudWindow", "depth=\"5\"", "IsInMainRoot=\"true\""));
    AddTemplate("Prefabs/UI/NoBakWindow.prefab", Window("NoBakWindow", "depth=\"5\"", "DontPopBak=\"true\""));
    AddTemplate("Prefabs/UI/BarePanelWindow.prefab",
                "<Template><GameObject name=\"BarePanelWindow\"><Component type=\"BarePanelWindow\"/>"
                "</GameObject></Template>");
    StartUIRoot();
  }

  // Both extra strings go into the XML as raw attributes, panel on the UIPanel and flags on the
  // window component, so each has to be empty or written as name="value".
  static std::string Window(const std::string& type, const std::string& panel, const std::string& flags) {
    return "<Template><GameObject name=\"" + type + "\"><Component type=\"UIPanel\" " + panel +
           "/><Component type=\"" + type + "\" " + flags + "/></GameObject></Template>";
  }

  // The id picks the slot and T picks the window, so a test can put a PlainWindow under whichever
  // id it wants to check.
  template <class T = PlainWindow>
  Ref<T> Show(M id, float removeTime = 5.0f) {
    return registry->ShowUINodes<T>(id, Center(), removeTime);
  }
};

// ---- [SECTION] Remove time ----

TEST_F(UINodeManagerTest, RemoveTimeZeroDestroysTheWindowAndItsBackgroundOneFrameAfterItsClose) {
  auto window = Show(M::UIMANAGE_MUTEX_PopupPanel);
  ASSERT_TRUE(window);
  Ref<ViewBackground> background = window->Background;
  ASSERT_TRUE(background);
  Frame();

  // Zero works in two steps. The call switches window and background off while the slot still
  // returns the window; the next frame destroys both and empties the slot.
  registry->HideUINode(M::UIMANAGE_MUTEX_PopupPanel, 0.0f);
  EXPECT_TRUE(window);
  EXPECT_FALSE(window->gameObject().activeSelf());
  EXPECT_FALSE(background->gameObject().activeSelf());
  EXPECT_TRUE(registry->GetUINode<PlainWindow>(M::UIMANAGE_MUTEX_PopupPanel));

  Frame();
  EXPECT_FALSE(window);
  EXPECT_FALSE(background);
  EXPECT_FALSE(registry->GetUINode<PlainWindow>(M::UIMANAGE_MUTEX_PopupPanel));

  auto again = Show(M::UIMANAGE_MUTEX_PopupPanel);  // a new window and a new background
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->Background);
  EXPECT_TRUE(again->gameObject().activeSelf());
}

TEST_F(UINodeManagerTest, AnyOtherRemoveTimeKeepsTheWindowForTheNextShow) {
  for (float removeTime : {5.0f, -1.0f, 1.0f, 0.5f, 10.0f, 0.01f}) {
    auto window = Show(M::MessageBox);
    Ref<ViewBackground> background = window->Background;
    registry->HideUINode(M::MessageBox, removeTime);
    // 30 frames of one second, against a longest remove time of 10. The value does not act as a
    // delay: each one tried here keeps the window.
    for (int i = 0; i < 30; ++i) Frame(1.0);  // far past every remove time
    ASSERT_TRUE(window) << removeTime;
    EXPECT_FALSE(window->gameObject().activeSelf()) << removeTime;

    EXPECT_EQ(Show(M::MessageBox), window) << removeTime;
    EXPECT_TRUE(window->gameObject().activeSelf()) << removeTime;
    EXPECT_EQ(window->Background, background) << removeTime;  // made at the first show only
    EXPECT_TRUE(background->gameObject().activeSelf()) << removeTime;
  }
}

TEST_F(UINodeManagerTest, AWindowClosedWithZeroAndShownAgainBeforeTheFrameStepSurvives) {
  auto window = Show(M::MessageBox);
  registry->HideUINode(M::MessageBox, 0.0f);
  // Showing takes back the pending removal; the second Frame below would catch one that was merely
  // put off.
  EXPECT_EQ(Show(M::MessageBox), window);
  Frame();
  Frame();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->gameObject().activeSelf());
}

TEST_F(UINodeManagerTest, AShowWithoutParentKeepsACachedWindowsParentAndLeavesANewOneAtTheTop) {
  // A null parent means no change of parent: a new window stays at the top level, a cached one
  // stays under the centre anchor. The position is set in both cases, and UI_ADD_Postion keeps the
  // one last given.
  auto lone = registry->ShowUINodes<PlainWindow>(M::MessageBox, nullptr, 5.0f, 12.0f, -7.0f);
  ASSERT_TRUE(lone);
  EXPECT_EQ(lone->transform().parent(), nullptr);
  EXPECT_EQ(lone->transform().localPosition(), glm::vec3(12.0f, -7.0f, 0.0f));

  auto window = Show(M::GoodTips);
  registry->HideUINode(M::GoodTips, 5.0f);
  EXPECT_EQ(registry->ShowUINodes<PlainWindow>(M::GoodTips, nullptr, 5.0f, 3.0f, 4.0f), window);
  EXPECT_EQ(window->transform().parent(), Center());
  EXPECT_EQ(window->transform().localPosition(), glm::vec3(3.0f, 4.0f, 0.0f));
  EXPECT_EQ(registry->UI_ADD_Postion, glm::vec3(3.0f, 4.0f, 0.0f));
}

// ---- [SECTION] One-at-a-time windows ----

TEST_F(UINodeManagerTest, OneAtATimeWindowsReplaceEachOther) {
  const M a = M::UIMANAGE_MUTEX_BuildingUpgradeView;  // 0
  const M b = M::RpgHeroBag;                          // 15
  EXPECT_EQ(registry->MutexInOpenIndex(), -1);

  auto windowA = Show(a);
  auto windowB = Show(b);
  // The record went from -1 to 0 to 15: it holds the index of the latest one-at-a-time window,
  // with window 5 as an exception further down.
  EXPECT_EQ(registry->MutexInOpenIndex(), 15);
  EXPECT_FALSE(windowA->gameObject().activeSelf());  // hidden with remove time 5: cached
  EXPECT_TRUE(windowB->gameObject().activeSelf());

  EXPECT_EQ(Show(a), windowA);  // reused; B makes way
  EXPECT_EQ(registry->MutexInOpenIndex(), 0);
  EXPECT_FALSE(windowB->gameObject().activeSelf());
  EXPECT_EQ(Show(a), windowA);  // already the record: stays open
  EXPECT_TRUE(windowA->gameObject().activeSelf());

  // Window 5 changes neither the record nor the recorded window, but shows the compact bar.
  ui->_viewRoleBaseInfoSmall->gameObject().SetActive(false);
  // The bar was switched off by hand because window 0 had already opened it; otherwise this show
  // could not be seen to switch it on.
  auto stage = Show(M::UIMANAGE_MUTEX_ViewSelectStage);
  EXPECT_EQ(registry->MutexInOpenIndex(), 0);
  EXPECT_TRUE(windowA->gameObject().activeSelf());
  EXPECT_TRUE(stage->gameObject().activeSelf());
  EXPECT_TRUE(ui->_viewRoleBaseInfoSmall->gameObject().activeSelf());
  EXPECT_FALSE(ui->_viewRoleBaseInfo->gameObject().activeSelf());

  // A record of 0 is left open.
  registry->CloseCurrentMutexUI();
  EXPECT_EQ(registry->MutexInOpenIndex(), 0);
  EXPECT_TRUE(windowA->gameObject().activeSelf());

  // Any other record is closed with remove time 0 and marked -2.
  Show(b);
  // The record is 15 again here. Closing uses remove time 0, so B is destroyed in the next frame,
  // while A was hidden with 5 by the show of B and stays cached.
  registry->CloseCurrentMutexUI();
  EXPECT_EQ(registry->MutexInOpenIndex(), -2);
  EXPECT_FALSE(windowB->gameObject().activeSelf());
  Frame();
  EXPECT_FALSE(windowB);
  EXPECT_TRUE(windowA);  // the earlier one stays cached
}

TEST_F(UINodeManagerTest, TheCompactInfoBarFollowsTheOneAtATimeWindows) {
  struct Case {
    M id;
    bool showEnergy;
    bool hideChat;
  };
  // The two flags are independent: BuildingUpgradeView sets both, RpgHeroBag shows the energy and
  // keeps the chat, CityBattleResult hides the chat and shows no energy.
  const Case cases[] = {
      {M::RpgHeroBag, true, false},
      {M::UIMANAGE_MUTEX_BuildingUpgradeView, true, true},
      {M::CityBattleResult, false, true},
      {M::UIMANAGE_ViewCastleUpAward, false, true},
  };
  auto& small = *ui->_viewRoleBaseInfoSmall;
  for (const auto& c : cases) {
    Show(c.id);
    EXPECT_TRUE(small.gameObject().activeSelf()) << ToIndex(c.id);
    EXPECT_EQ(small.showEnery, c.showEnergy) << ToIndex(c.id);
    EXPECT_EQ(small.IsHideChat, c.hideChat) << ToIndex(c.id);
    EXPECT_FALSE(ui->_viewRoleBaseInfo->gameObject().activeSelf()) << ToIndex(c.id);
    registry->HideUINode(c.id, 5.0f);
    EXPECT_FALSE(small.gameObject().activeSelf()) << ToIndex(c.id);
    EXPECT_TRUE(ui->_viewRoleBaseInfo->gameObject().activeSelf()) << ToIndex(c.id);
  }
  // 25 and 184 are in the chat and energy sets but not one-at-a-time: no effect.
  small.IsHideChat = false;
  // The last case left IsHideChat true, so it was cleared first; still false at the end means that
  // neither show has set it.
  Show(M::CityBattleView);
  Show(M::UIMANAGE_ViewHeroLevelUp);
  EXPECT_FALSE(small.gameObject().activeSelf());
  EXPECT_FALSE(small.IsHideChat);
}

// ---- [SECTION] Pop-up count ----

TEST_F(UINodeManagerTest, ThePopupCountIsRaisedAfterEveryShowAndHideAndTheRootHidesTheMenuBar) {
  std::vector<int> counts;
  // The event is static and the handler holds a reference to the local list, so it has to be
  // removed before the test returns.
  auto token = UINodeManager::OnChgPopup().Add([&](int n) { counts.push_back(n); });
  auto menu = ui->_viewOptionMenu;
  auto navigation = ui->_viewMapNavigation;
  ASSERT_TRUE(menu && navigation);
  // With the mark set, the last close would reopen the lord window instead of bringing the menu
  // back.
  ViewNotifyOptionMenu::IsMenuOpen() = false;

  auto first = Show(M::MessageBox);
  EXPECT_FALSE(menu->gameObject().activeSelf());
  EXPECT_FALSE(navigation->gameObject().activeSelf());
  Show(M::GoodTips);
  registry->HideUINode(M::GoodTips, 5.0f);
  EXPECT_FALSE(menu->gameObject().activeSelf());
  first->Close();  // the hide raises, then Close raises again
  EXPECT_TRUE(menu->gameObject().activeSelf());
  EXPECT_TRUE(navigation->gameObject().activeSelf());
  first->Close();                                   // onClose was cleared: nothing
  registry->HideUINode(M::ZheDangSceneView, 5.0f);  // no window there: nothing raised

  // In order: MessageBox shown 1, GoodTips shown 2, GoodTips hidden 1, then 0 twice for the one
  // effective Close of the first window, from the hide and from Close itself.
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 1, 0, 0}));
  UINodeManager::OnChgPopup().Remove(token);
}

TEST_F(UINodeManagerTest, MainHudWindowsAreNotPopupsAndDontPopBakOnlyLosesTheBackground) {
  std::vector<int> counts;
  auto token = UINodeManager::OnChgPopup().Add([&](int n) { counts.push_back(n); });

  auto hud = Show<HudWindow>(M::UIMANAGE_ViewRoleBaseInfo);
  EXPECT_FALSE(hud->Background);
  EXPECT_TRUE(counts.empty());
  registry->HideUINode(M::UIMANAGE_ViewRoleBaseInfo, 5.0f);
  EXPECT_TRUE(counts.empty());

  auto noBak = Show<NoBakWindow>(M::UIMANAGE_ViewCalculator);
  EXPECT_FALSE(noBak->Background);
  EXPECT_EQ(counts, std::vector<int>{1});
  EXPECT_EQ(registry->CntPopupPanel(), 1);
  UINodeManager::OnChgPopup().Remove(token);
}

// ---- [SECTION] Background ----

TEST_F(UINodeManagerTest, APopupsBackgroundSitsOneDepthStepBelowItUnderTheCentreAnchor) {
  struct Case {
    M id;
    bool withPanel;
    int windowDepth;
  };
  for (const Case& c : {Case{M::MessageBox, true, 20}, Case{M::GoodTips, false, 0}}) {
    Ref<PopupPanel> window =
        c.withPanel ? Ref<PopupPanel>(Show<PlainWindow>(c.id)) : Ref<PopupPanel>(Show<BarePanelWindow>(c.id));
    ASSERT_TRUE(window && window->MPanel && window->Background) << ToIndex(c.id);
    // BarePanelWindow has no panel in its template, so the one found in MPanel was added on the
    // way, with depth 0. Its background then goes to 0 - 1 = -1, as the other goes to 20 - 1 = 19.
    EXPECT_EQ(window->MPanel, window->GetComponent<widgets::UIPanel>());
    EXPECT_EQ(window->MPanel->depth(), c.windowDepth);
    auto backgroundPanel = window->Background->GetComponent<widgets::UIPanel>();
    ASSERT_TRUE(backgroundPanel);
    EXPECT_EQ(backgroundPanel->depth(), c.windowDepth - 1);
    EXPECT_EQ(window->Background->transform().parent(), Center());
    EXPECT_EQ(window->Background->transform().localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(window->Background->ParentName, c.withPanel ? "PlainWindow" : "BarePanelWindow");
  }
}

TEST_F(UINodeManagerTest, TheBackgroundShowsTheCitysLook) {
  for (WeatherType look : {WeatherType::Day, WeatherType::Night}) {
    UIHooks::Current().CurrentDayNight = [look] { return look; };
    auto window = Show(M::MessageBox);
    ASSERT_TRUE(window->Background && window->Background->_tsDayLight && window->Background->_tsDayNight);
    EXPECT_EQ(window->Background->_tsDayLight->gameObject().activeSelf(), look == WeatherType::Day);
    EXPECT_EQ(window->Background->_tsDayNight->gameObject().activeSelf(), look != WeatherType::Day);
    // Remove time 5 keeps the window and its background, so the Night round checks that a second
    // show refreshes the look of an existing background.
    registry->HideUINode(M::MessageBox, 5.0f);
  }
}

// ---- [SECTION] Close button and first show ----

TEST_F(UINodeManagerTest, BtnCloseClosesAndDestroysTheWindowWhileItsOwnCloseKeepsItCached) {
  auto tips = registry->ShowUINodes<ViewTipsPanel>(M::UIMANAGE_ViewTipsPanel, Center(), 5.0f);
  ASSERT_TRUE(tips);
  Frame();  // the first-show set-up wires the button
  ASSERT_TRUE(tips->_btnClose);

  tips->Close();  // the feature's own close: remove time 5
  Frame();
  ASSERT_TRUE(tips);
  EXPECT_FALSE(tips->gameObject().activeSelf());

  registry->ShowUINodes<ViewTipsPanel>(M::UIMANAGE_ViewTipsPanel, Center(), 5.0f);
  // The button's way out differs from Close: it acts like remove time 0, so the window is gone
  // after the next frame and its slot is empty.
  ASSERT_TRUE(widgets::TouchDriver::Click(tips->transform(), "Btn_Close"));
  EXPECT_FALSE(tips->gameObject().activeSelf());
  Frame();
  EXPECT_FALSE(tips);
  EXPECT_FALSE(registry->GetUINode<ViewTipsPanel>(M::UIMANAGE_ViewTipsPanel));
}

TEST_F(UINodeManagerTest, TheFirstShowStepRunsOncePerWindowObject) {
  std::vector<M> opened;
  auto token = PopupPanel::OpenPanelCallBack().Add([&](M id) { opened.push_back(id); });

  auto window = Show(M::MessageBox);
  EXPECT_TRUE(opened.empty());  // before the window's first frame
  Frame();
  EXPECT_EQ(opened, std::vector<M>{M::MessageBox});
  auto animation = window->GetComponent<engine::Animation>();
  ASSERT_TRUE(animation);
  EXPECT_TRUE(animation->IsPlaying("open"));

  registry->HideUINode(M::MessageBox, 5.0f);
  Frame();
  Show(M::MessageBox);
  Frame();
  EXPECT_EQ(opened.size(), 1u);  // a cached window does not set up again

  // Remove time 0 destroys the object; the next show creates a new one, whose first frame runs the
  // set-up again and adds the second entry.
  registry->HideUINode(M::MessageBox, 0.0f);
  Frame();
  Show(M::MessageBox);
  Frame();
  EXPECT_EQ(opened, (std::vector<M>{M::MessageBox, M::MessageBox}));  // a new object
  PopupPanel::OpenPanelCallBack().Remove(token);
}

// ---- [SECTION] Look-ups, screen views, shared ids ----

TEST_F(UINodeManagerTest, EveryShowIsReportedAsAScreenViewNamedAfterItsWindowId) {
  std::vector<std::string> views;
  // The name arrives as a view, so it is copied into a string before the hook returns. Showing a
  // window that is already open is reported as well: MessageBox is listed twice.
  UIHooks::Current().ReportScreenView = [&](std::string_view name) { views.emplace_back(name); };
  Show(M::MessageBox);
  Show(M::MessageBox);
  Show(M::UIMANAGE_ViewLingzhu);
  Show(M::UIIMAAGE_MUTEX_BuildingDismantle);
  EXPECT_EQ(views, (std::vector<std::string>{"MessageBox", "MessageBox", "UIMANAGE_ViewLingzhu",
                                             "UIIMAAGE_MUTEX_BuildingDismantle"}));
}

TEST(UIMANAGE_MUTEXName, EachValueHasItsMemberNameAndAValueWithoutOneHasNone) {
  // Gaps inside the range (53, 159, 299) and values outside it (-1, 301) are handled alike: the
  // name is empty. Where two members share a value, one name is returned.
  const std::pair<int, std::string_view> cases[] = {
      {0, "UIMANAGE_MUTEX_BuildingUpgradeView"},
      {53, ""},
      {159, ""},
      {196, "UIMANAGE_ViewLingzhu"},  // the later of its two members
      {214, "UIMANAGE_BlankBackground"},
      {299, ""},
      {300, "UIMANAGE_MUTEX_MAX"},
      {301, ""},
      {-1, ""},
  };
  for (const auto& [value, name] : cases) EXPECT_EQ(UIMANAGE_MUTEXName(static_cast<M>(value)), name) << value;
}

TEST_F(UINodeManagerTest, GetUINodeIsEmptyBeyondTheSlotsForAnEmptySlotAndForAnotherClass) {
  auto window = Show(M::MessageBox);
  EXPECT_EQ(registry->GetUINode<PlainWindow>(M::MessageBox), window);
  // The class asked for may be a base of the stored window; a sibling class such as NoBakWindow
  // gives an empty reference.
  EXPECT_EQ(registry->GetUINode<PopupPanel>(M::MessageBox), Ref<PopupPanel>(window));
  EXPECT_FALSE(registry->GetUINode<NoBakWindow>(M::MessageBox));
  EXPECT_FALSE(registry->GetUINode<PlainWindow>(M::GoodTips));
  EXPECT_FALSE(registry->GetUINode<PlainWindow>(M::UIMANAGE_MUTEX_MAX));
  EXPECT_FALSE(registry->GetUINode<PlainWindow>(static_cast<M>(1000)));
}

TEST_F(UINodeManagerTest, ASharedIdHandsOutTheClassAskedFor) {
  auto first = Show<PlainWindow>(M::BattleResult);
  Ref<ViewBackground> firstBackground = first->Background;
  // A window of another class in the slot is not reused: the new one takes the slot at once, and
  // the old one is gone with its background after the frame step.
  auto second = Show<NoBakWindow>(M::BattleResult);
  ASSERT_TRUE(second);
  EXPECT_EQ(registry->GetUINode<NoBakWindow>(M::BattleResult), second);
  Frame();
  EXPECT_FALSE(first);
  EXPECT_FALSE(firstBackground);
}

TEST_F(UINodeManagerTest, EveryShowClosesTheBuildingRing) {
  auto ring = engine::GameObject::Create("BuildTile");
  BuildTile::Instance() = ring->AddComponent<BuildTile>();
  Show(M::MessageBox);
  // The show clears the static reference at once; the object itself goes with the next frame.
  EXPECT_FALSE(BuildTile::Instance());
  Frame();
  EXPECT_FALSE(ring);  // destroyed, not kept
}

TEST_F(UINodeManagerTest, TheRegistrysDestructionRemovesEveryWindow) {
  auto shown = Show(M::MessageBox);
  auto cached = Show(M::GoodTips);
  registry->HideUINode(M::GoodTips, 5.0f);
  Ref<ViewBackground> background = cached->Background;
  // The registry component is destroyed here, not the object that carries it, and it takes along
  // the shown window, the hidden cached one and that one's background. The second frame leaves
  // time for removals that the first one starts.
  engine::Object::Destroy(registry);
  Frame();
  Frame();
  EXPECT_FALSE(shown);
  EXPECT_FALSE(cached);
  EXPECT_FALSE(background);
}

}  // namespace
