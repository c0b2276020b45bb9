/*
 * Starts the whole UI root for each UIManager test, drives the manager through its public calls
 * and reads which HUD objects are switched on. Scene states, the pop-up count of the window
 * registry and the static menu mark act on the same few views, so the tests set the starting state
 * themselves where it matters. Scene loads, logout reports and the current scene are replaced
 * through UIHooks. The last test needs no UI root and builds UIManager3D on a bare tree.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "account/ViewLingzhu.h"
#include "account/ViewLogin.h"
#include "core/ViewMapNavigation.h"
#include "march/ViewMarchQue.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIPanel.h"
#include "player/UpgradeProcessManageView.h"
#include "player/ViewRoleBaseInfo.h"
#include "quest/TutorialManage.h"
#include "social/QyrChatBtn.h"
#include "ui/UIManager.h"
#include "ui/UIManager3D.h"
#include "ui/ViewBlankBackground.h"
#include "ui/ViewMainOptionMenu.h"
#include "ui/ViewTipsPanel.h"

namespace {

using engine::Ref;
using M = UIMANAGE_MUTEX;
using S = EmSceneState;

class UIManagerTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  void SetUp() override { StartUIRoot(); }
  // Reads the object's own switch; a switched-off parent such as "Panels" does not change the
  // answer.
  bool Active(const engine::Behaviour& view) const { return view.gameObject().activeSelf(); }
};

TEST_F(UIManagerTest, StartUpFindsTheAnchorsAndTheHudViews) {
  ASSERT_TRUE(ui->_tsPanels);
  EXPECT_EQ(ui->_tsPanels->gameObject().name(), "Panels");
  for (const auto* anchor : {&ui->m_anchorBottomLeft, &ui->m_anchorBottomCenter, &ui->m_anchorCenter,
                             &ui->m_anchorTopLeft, &ui->m_anchorTopRight, &ui->m_anchorBottomRight})
    ASSERT_TRUE(*anchor);
  EXPECT_EQ(ui->m_anchorCenter->name(), "Anchor_Center");
  EXPECT_EQ(ui->_anchorBottomLeft.Get(), &ui->m_anchorBottomLeft->transform());
  ASSERT_TRUE(ui->_viewMapNavigation && ui->_viewOptionMenu && ui->_viewMarchQue && ui->_viewLogin);
  EXPECT_EQ(ui->_viewOptionMenu->transform().localScale(), glm::vec3(0.0f));  // until its own animation
  ASSERT_TRUE(ui->_viewRoleBaseInfo && ui->_viewRoleBaseInfoSmall);
  EXPECT_TRUE(Active(*ui->_viewRoleBaseInfo));
  EXPECT_FALSE(Active(*ui->_viewRoleBaseInfoSmall));
  EXPECT_TRUE(ui->m_hudTextPanel);

  // The tutorial object is loaded by its own call; it hangs below the UI root itself, not below
  // "Panels", and starts switched off.
  ui->LoadTutorialManage();
  ASSERT_TRUE(ui->_tutorialManage);
  EXPECT_EQ(ui->_tutorialManage->transform().parent(), &root->transform());
  EXPECT_FALSE(Active(*ui->_tutorialManage));
}

TEST_F(UIManagerTest, EachSceneStateSwitchesItsHudViews) {
  struct Case {
    S state;
    bool login, navigation, menu;
    int navState;
  };
  // Starting from everything shown, navigation set for state 0.
  const Case cases[] = {
      {S::Login, true, true, true, 0},       {S::Battle, true, false, false, 5},
      {S::CityBattle, true, true, false, 6}, {S::Film, false, true, true, 0},
      {S::Castle, true, true, true, 0},      {S::PVESelect, true, true, true, 0},
  };
  int battleViews = 0;
  UIHooks::Current().ShowBattleScene = [&] { ++battleViews; };
  for (const auto& c : cases) {
    // The element type is spelled out because the three pointers have different classes and a
    // plain braced list could not deduce one.
    for (engine::Behaviour* view : std::initializer_list<engine::Behaviour*>{
             ui->_viewLogin.Get(), ui->_viewMapNavigation.Get(), ui->_viewOptionMenu.Get()})
      view->gameObject().SetActive(true);
    // Without this the 6 set by CityBattle would carry over into the Film case, which expects 0.
    ui->_viewMapNavigation->ChangeNavTog(0);

    ui->SetUiState(c.state);
    const int state = static_cast<int>(c.state);
    EXPECT_EQ(ui->UiState(), c.state);
    EXPECT_EQ(Active(*ui->_viewLogin), c.login) << state;
    EXPECT_EQ(Active(*ui->_viewMapNavigation), c.navigation) << state;
    EXPECT_EQ(Active(*ui->_viewOptionMenu), c.menu) << state;
    EXPECT_EQ(ui->_viewMapNavigation->NavState(), c.navState) << state;
  }
  // Read before the second Battle below, so the count covers one run of each listed state.
  EXPECT_EQ(battleViews, 1);

  // The battle also closes the all-queues window (kept for reuse).
  auto queues = registry->ShowUINodes<ViewTipsPanel>(M::UIMANAGE_MUTEX_AllProcessView, Center(), 5.0f);
  ui->SetUiState(S::Battle);
  ASSERT_TRUE(queues);
  EXPECT_FALSE(Active(*queues));
}

TEST_F(UIManagerTest, TheHudsChatButtonIsSwitchedOffExactlyInTheBattleScenes) {
  auto button = QyrChatBtn::Instance();
  ASSERT_TRUE(button);
  EXPECT_EQ(button->transform().parent()->gameObject().name(), "Anchor_BottomCenter");
  std::vector<std::string> loads;
  // The hook takes the place of the real scene load and records the map name, so the ten changes
  // below can run one after another.
  UIHooks::Current().LoadScene = [&](const std::string& map, S, bool) { loads.push_back(map); };
  for (int s = 0; s <= 9; ++s) {
    const auto state = static_cast<S>(s);
    ui->ChangeToMap("Map" + std::to_string(s), state, true);
    // PVESelect counts here, although its SetUiState case above leaves the three HUD views shown.
    const bool off = state == S::Battle || state == S::CityBattle || state == S::PVESelect;
    EXPECT_EQ(button->ChatSwitch(), !off) << s;
    EXPECT_EQ(button->gameObject().activeSelf(), !off) << s;
  }
  EXPECT_EQ(loads.size(), 10u);
  EXPECT_EQ(loads.front(), "Map0");
}

TEST_F(UIManagerTest, TheFullPlayerInfoStaysHiddenInTheCityAreaBattle) {
  for (S scene : {S::Castle, S::CityBattle}) {
    UIHooks::Current().CurrentSceneState = [scene] { return scene; };
    ui->ShowRoleSmallBaseInfo(true, true, false);
    EXPECT_FALSE(Active(*ui->_viewRoleBaseInfo));
    EXPECT_TRUE(Active(*ui->_viewRoleBaseInfoSmall));
    // The flags are stored on the small bar even while it is being hidden, which the last two
    // checks rely on. Hiding the small bar brings the full one back in Castle, while in CityBattle
    // both end up hidden.
    ui->ShowRoleSmallBaseInfo(false, false, true);
    EXPECT_EQ(Active(*ui->_viewRoleBaseInfo), scene != S::CityBattle);
    EXPECT_FALSE(Active(*ui->_viewRoleBaseInfoSmall));
    EXPECT_TRUE(ui->_viewRoleBaseInfoSmall->IsHideChat);
    EXPECT_FALSE(ui->_viewRoleBaseInfoSmall->showEnery);
  }
}

TEST_F(UIManagerTest, NavigationMenusAndTopLeftViews) {
  // With a pop-up open the navigation stays hidden.
  registry->ShowUINodes<ViewTipsPanel>(M::MessageBox, Center(), 5.0f);
  ui->MapNavigation(true);
  EXPECT_FALSE(Active(*ui->_viewMapNavigation));
  // The count goes from 1 back to 0 here, which lifts the block on the navigation.
  registry->HideUINode(M::MessageBox, 5.0f);
  ui->MapNavigation(true);
  EXPECT_TRUE(Active(*ui->_viewMapNavigation));

  // The navigation comes to the front with the menu's click-catching background.
  auto panel = ui->_viewMapNavigation->GetComponent<widgets::UIPanel>();
  auto background = ui->_viewOptionMenu->transform().Find("BGround");
  ui->showFrontNavigation(true);
  EXPECT_EQ(panel->depth(), 50);
  EXPECT_TRUE(background->gameObject().activeSelf());
  ui->showFrontNavigation(false);
  EXPECT_EQ(panel->depth(), 0);
  EXPECT_FALSE(background->gameObject().activeSelf());

  // ShowTopLeft hides the march queue either way.
  auto queues = engine::GameObject::Create("Queues")->AddComponent<UpgradeProcessManageView>();
  for (bool show : {true, false}) {
    // Switched on again each round, since the round before has hidden it and the check would hold
    // by itself.
    ui->_viewMarchQue->gameObject().SetActive(true);
    ui->ShowTopLeft(show);
    EXPECT_FALSE(Active(*ui->_viewMarchQue));
    EXPECT_EQ(Active(*ui->_viewRoleBaseInfo), show);
    EXPECT_EQ(Active(*queues), show);
  }

  ui->ShowMainPanel(false);
  EXPECT_FALSE(ui->TSPanels()->activeSelf());
  EXPECT_FALSE(ui->MainPanelActive);
}

TEST_F(UIManagerTest, WithTheMenuMarkSetClosingTheLastPopupReopensTheLordWindow) {
  // The mark is static state, not tied to one window. With it set, the last pop-up to close leads
  // back to the lord window; with it clear, the menu bar comes back.
  ViewNotifyOptionMenu::IsMenuOpen() = true;
  auto lord = ViewLingzhu::ShowView();
  ASSERT_TRUE(lord);
  EXPECT_FALSE(Active(*ui->_viewOptionMenu));
  Frame();
  registry->HideUINode(M::UIMANAGE_ViewLingzhu, 5.0f);  // count 0, mark set, lord hidden: shown again
  EXPECT_TRUE(Active(*lord));

  lord->Close();  // its own close clears the mark and brings the menu back
  EXPECT_FALSE(ViewNotifyOptionMenu::IsMenuOpen());
  EXPECT_FALSE(Active(*lord));
  EXPECT_TRUE(Active(*ui->_viewOptionMenu));
  EXPECT_TRUE(Active(*ui->_viewMapNavigation));
}

TEST_F(UIManagerTest, TheBlankBackgroundIsAPlainBlockingWindow) {
  ui->PopBlankBackground();
  auto blank = registry->GetUINode<ViewBlankBackground>(M::UIMANAGE_BlankBackground);
  ASSERT_TRUE(blank);
  // It has no background of its own, yet it counts as a pop-up: showing it raises the count to 1.
  EXPECT_FALSE(blank->Background);
  EXPECT_EQ(registry->CntPopupPanel(), 1);
  ui->HideBlankBackground();
  Frame();
  ASSERT_TRUE(blank);  // hidden with remove time 5
  EXPECT_FALSE(Active(*blank));
}

TEST_F(UIManagerTest, TheUiCameraIsFoundAtItsPathAndKept) {
  EXPECT_FALSE(ui->UiCamera());
  auto chain = [](const char* cameraName) {
    auto top = engine::GameObject::Create("DontDestory");
    auto uiRoot = engine::GameObject::Create("UIRoot");
    uiRoot->transform().SetParent(&top->transform(), false);
    auto camera = engine::GameObject::Create(cameraName);
    camera->transform().SetParent(&uiRoot->transform(), false);
    return camera->AddComponent<widgets::UICamera>();
  };
  // This chain shares "DontDestory" and "UIRoot" with the wanted path and stays in place, so the
  // look-up has to get past it to reach the second chain. Empty results are not kept: once the
  // right chain exists, the next call finds it.
  chain("OtherCamera");
  EXPECT_FALSE(ui->UiCamera());  // only the object at the path counts
  auto camera = chain("Camera");
  EXPECT_EQ(ui->UiCamera(), camera);
  // The path no longer matches after this, so a fresh look-up would not find this camera.
  camera->gameObject().SetName("Moved");
  EXPECT_EQ(ui->UiCamera(), camera);  // cached once found
}

TEST_F(UIManagerTest, QuittingReportsTheLogoutAndAFailingReportIsOnlyLogged) {
  engine::LogCapture log;
  // The exception must not leave Shutdown: it ends up in the log as an Exception entry, and the
  // instance is cleared all the same.
  UIHooks::Current().ReportLogout = [] { throw std::runtime_error("no network"); };
  eng.Shutdown();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "no network"));
  EXPECT_FALSE(UIManager::Instance());
}

}  // namespace

namespace {

TEST(UIManager3D, FindsItsCameraAndBuildingHeadPanelAndLetsGoWhenDestroyed) {
  engine::Engine eng;
  auto root = engine::GameObject::Create("UI3DRoot");
  auto camera = engine::GameObject::Create("Camera");
  camera->transform().SetParent(&root->transform(), false);
  auto uiCamera = camera->AddComponent<widgets::UICamera>();
  auto heads = engine::GameObject::Create("BuildHeadPanel");
  heads->transform().SetParent(&camera->transform(), false);

  auto holder = root->AddComponent<UIManager3D>();
  EXPECT_EQ(UIManager3D::Instance(), holder);
  EXPECT_EQ(holder->Get3DUICamera(), uiCamera);
  EXPECT_EQ(holder->BuildHead().Get(), &heads->transform());
  engine::Object::Destroy(root);
  // The destruction asked for above is carried out by the time this step ends, so the instance is
  // checked after it.
  eng.Step();
  EXPECT_FALSE(UIManager3D::Instance());
}

}  // namespace
