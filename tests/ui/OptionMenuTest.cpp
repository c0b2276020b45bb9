/*
 * Builds the fold-out option menu and the notification menu from bare game objects, then drives
 * them by calling click handlers and feed callbacks directly. The tests follow how the menu, the
 * window registry and the map navigation bar affect each other: the navigation comes to the front
 * while a one-at-a-time window is open and goes back when the menu folds. Outside effects pass
 * through shared hooks such as UIHooks, NotifyFeeds and OptionMenuActions, so a test fills the
 * ones it relies on before the step that uses them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "core/ViewMapNavigation.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Assets.h"
#include "platform/widgets/UIPanel.h"
#include "ui/CNotifyNodeMgr.h"
#include "ui/NotifyFeeds.h"
#include "ui/OptionMenuActions.h"
#include "ui/UIComponentTypes.h"
#include "ui/ViewMainOptionMenu.h"
#include "ui/ViewShowHeroModel.h"

namespace {

using engine::GameObject;
using engine::Ref;

Ref<GameObject> Child(engine::Transform& parent, const std::string& name) {
  auto child = GameObject::Create(name);
  child->transform().SetParent(&parent, false);
  return child;
}

// A one-at-a-time window of the tests.
class ExclusiveWindow : public PopupPanel {};

class OptionMenuTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  void SetUp() override {
    StartUIRoot();
    // The actions only note a word, so a test can compare which views were asked for and in which
    // order.
    OptionMenuActions::Current().ShowViewBackPack = [this] { opened.push_back("bag"); };
    OptionMenuActions::Current().ShowMailView = [this] { opened.push_back("mail"); };
    OptionMenuActions::Current().ShowSettingsView = [this] { opened.push_back("settings"); };
  }
  // A fold-out menu with its animation and two clips, six buttons, the mail and quest badges
  // and the background.
  Ref<ViewMainOptionMenu> Menu() {
    auto go = GameObject::Create("ViewMainOptionMenu");
    auto anim = go->AddComponent<engine::Animation>();
    for (const char* name : {"anim_menu_option_open", "anim_menu_option_close"}) {
      // The clips are kept in the fixture so that they live as long as the test that plays them.
      clips.push_back(engine::MakeObject<engine::AnimationClip>(name, 0.2f, "Once", ""));
      anim->AddClip(Ref<engine::AnimationClip>(clips.back()), name);
    }
    Child(go->transform(), "Btn_Toggle")->AddComponent<widgets::UIButton>();
    Child(go->transform(), "BGround")->AddComponent<widgets::UIButton>();
    auto btns = Child(go->transform(), "Btns");
    for (const char* name : {"BtnGuild", "BtnMail", "BtnSetting", "BtnQuest", "BtnBag", "BtnHeros"}) {
      auto button = Child(btns->transform(), name);
      button->AddComponent<widgets::UIButton>();
      auto tips = Child(button->transform(), "Tips");
      // Only the mail badge carries a number; the quest badge just shows or hides.
      if (std::string(name) == "BtnMail")
        Child(tips->transform(), "Count_Label")->AddComponent<widgets::UILabel>();
    }
    // The component comes last, when its children and clips are in place. Tests use its animation
    // and buttons as soon as this returns, without running a frame.
    return go->AddComponent<ViewMainOptionMenu>();
  }
  // The navigation counts as raised only at a panel depth of exactly 50; any other depth reads as
  // lowered.
  bool NavigationInFront() const {
    return ui->_viewMapNavigation->GetComponent<widgets::UIPanel>()->depth() == 50;
  }

  std::vector<engine::ObjectPtr<engine::AnimationClip>> clips;
  std::vector<std::string> opened;
};

TEST_F(OptionMenuTest, OpeningAndClosingPlayTheClipsAndRaiseTheNavigationWhileAWindowIsOpen) {
  auto menu = Menu();
  EXPECT_FALSE(menu->BackGroundShown());
  // Cleared by hand so that the first click unfolds the menu; each later click flips the state.
  menu->isShow = false;
  menu->MenuOnClick();  // opens, no window open
  EXPECT_TRUE(menu->_anim->IsPlaying("anim_menu_option_open"));
  EXPECT_FALSE(NavigationInFront());
  EXPECT_FALSE(menu->BackGroundShown());
  menu->MenuOnClick();  // closes
  EXPECT_TRUE(menu->_anim->IsPlaying("anim_menu_option_close"));

  // Only the index is set, with no real window behind it. Clicking the background puts it back to
  // -1, the value for none open.
  registry->SetMutexInOpenIndex(15);  // a one-at-a-time window is open
  menu->MenuOnClick();
  EXPECT_TRUE(NavigationInFront());
  EXPECT_TRUE(menu->BackGroundShown());
  menu->_background->onClick();  // closes the window and folds the menu
  EXPECT_FALSE(menu->isShow);
  EXPECT_FALSE(NavigationInFront());
  EXPECT_EQ(registry->MutexInOpenIndex(), -1);
}

// Through the subsystems' own registration: the test fills no scene service.
TEST_F(OptionMenuTest, TheKingdomButtonClosesTheMenuItsWindowAndTheHeroModelWhileAWindowIsOpen) {
  // The name must match the component type written in the template, so that loading the prefab can
  // create this class.
  RegisterWindowType<ExclusiveWindow>("ExclusiveWindow");
  AddTemplate("Prefabs/UI/ExclusiveWindow.prefab",
              "<Template><GameObject name=\"ExclusiveWindow\"><Component type=\"UIPanel\"/>"
              "<Component type=\"ExclusiveWindow\"/></GameObject></Template>");
  std::vector<std::string> loads;
  // Recording the map names tells the two outcomes of the button apart: an empty list means it
  // closed things instead of loading.
  UIHooks::Current().LoadScene = [&](const std::string& map, EmSceneState, bool) { loads.push_back(map); };
  auto menu = Menu();
  Frame();  // the navigation bar starts: its buttons are bound
  auto model = ViewShowHeroModel::ShowModel();
  ASSERT_TRUE(model);
  auto window = registry->ShowUINodes<ExclusiveWindow>(UIMANAGE_MUTEX::RpgHeroBag, Center(), 5.0f);
  ASSERT_TRUE(window);
  ASSERT_EQ(registry->MutexInOpenIndex(), static_cast<int>(UIMANAGE_MUTEX::RpgHeroBag));
  ASSERT_TRUE(menu->isShow);
  auto navigation = ui->_viewMapNavigation;
  ASSERT_TRUE(navigation && navigation->btnToKindom);

  navigation->btnToKindom->onClick();
  EXPECT_TRUE(loads.empty());                       // no reload of the map
  EXPECT_FALSE(window->gameObject().activeSelf());  // the window closed
  EXPECT_EQ(registry->MutexInOpenIndex(), -1);
  EXPECT_FALSE(menu->isShow);  // the menu folded
  EXPECT_TRUE(menu->_anim->IsPlaying("anim_menu_option_close"));
  EXPECT_FALSE(ViewShowHeroModel::Instance());  // the hero model closed
  // Right after the click the window was only switched off. Its object and the hero model's are
  // gone after this frame, when both handles test false.
  Frame();
  EXPECT_FALSE(model);
  EXPECT_FALSE(window);

  // The first click left the open index at -1, so the same button now takes its other path.
  navigation->btnToKindom->onClick();  // no window open: the map loads
  EXPECT_EQ(loads, std::vector<std::string>({"Kindom"}));
}

TEST_F(OptionMenuTest, ClosingInTheStageChoiceLowersTheNavigation) {
  auto menu = Menu();
  UIHooks::Current().CurrentSceneState = [] { return EmSceneState::PVESelect; };
  // Raised by hand first, so the final check sees a real change and not the starting state. With
  // isShow true, the click below is a closing one.
  ui->showFrontNavigation(true);
  menu->isShow = true;
  menu->MenuOnClick();
  EXPECT_FALSE(NavigationInFront());
}

TEST_F(OptionMenuTest, TheBadgesFollowTheMailAndQuestFeeds) {
  auto& feeds = NotifyFeeds::Current();
  int unread = 0;
  bool complete = false;
  // Only category 1 answers, so the 4 expected on the label is the whole unread total.
  feeds.UnReadCount = [&](int category) { return category == 1 ? unread : 0; };
  feeds.HasCompleteMission = [&] { return complete; };
  auto menu = Menu();
  // The label is written even while its badge is hidden, hence the text 0 on an inactive object.
  menu->RefreshMailTips();
  EXPECT_FALSE(menu->m_mailTips->activeSelf());
  EXPECT_EQ(menu->m_unReadLabel->text(), "0");
  EXPECT_FALSE(menu->m_questTips->activeSelf());
  unread = 4;
  complete = true;
  feeds.MailChangeCallBack();
  feeds.ReceiveMissionCallBack();
  EXPECT_TRUE(menu->m_mailTips->activeSelf());
  EXPECT_EQ(menu->m_unReadLabel->text(), "4");
  EXPECT_TRUE(menu->m_questTips->activeSelf());
  menu->gameObject().SetActive(false);  // no longer subscribed
  // A refresh would now write 0, so a label still at 4 shows that the event no longer reaches the
  // menu.
  unread = 0;
  feeds.MailChangeCallBack();
  EXPECT_EQ(menu->m_unReadLabel->text(), "4");
  // The handler is called directly, so it runs although the menu's object is inactive.
  menu->_btnMail->onClick();
  EXPECT_EQ(opened, std::vector<std::string>({"mail"}));
}

TEST_F(OptionMenuTest, TheMainNotificationMenuCollectsTheButtonsWithSomethingToShow) {
  NotifyFeeds::Current().UnReadCount = [](int category) { return category == 4 ? 2 : 0; };
  // The mail list asked for arrives at once and raises the mail event.
  NotifyFeeds::Current().SendMailInfo = [] { NotifyFeeds::Current().MailChangeCallBack(); };
  auto go = GameObject::Create("ViewNotifyOptionMenu");
  auto btns = Child(go->transform(), "Btns");
  btns->AddComponent<widgets::UIGrid>();
  for (const char* name : {"BtnGuild", "BtnMail", "BtnQuest", "BtnSetting", "BtnBag", "BtnHeros"}) {
    auto button = Child(btns->transform(), name);
    button->AddComponent<widgets::UIButton>();
    button->AddComponent<ViewNotifyNodeMenu>();
  }
  // Switched off while the component is added, so that IsMain is already set when the menu becomes
  // active and starts as the main one.
  go->SetActive(false);
  auto menu = go->AddComponent<ViewNotifyOptionMenu>();
  menu->IsMain = true;
  go->SetActive(true);
  Frame();  // starts: a new tree, the buttons bound, the feeds asked
  EXPECT_EQ(CNotifyNodeMgr::GetNode(EmNotifyIds::Mail)->localValue, 2);
  // Mail holds 2 and is the one button listed; Guild, at 0, hid its button when it was bound.
  EXPECT_EQ(menu->CntNode(), 1);
  ASSERT_EQ(menu->_lstNotifyIcon.size(), 1u);
  EXPECT_EQ(menu->_lstNotifyIcon[0].Get(), &menu->_btnMail->transform());
  EXPECT_FALSE(menu->_btnGuild->gameObject().activeSelf());  // nothing to show

  // A button that turns on twice enters once; icons are placed one cell further each.
  auto& quest = menu->_btnQuest->transform();
  menu->OnChange(quest, true);
  menu->OnChange(quest, true);
  EXPECT_EQ(menu->CntNode(), 2);
  // Read after the repeated call, so it also shows that the repeat did not move quest on to a
  // third cell.
  EXPECT_EQ(quest.localPosition(), glm::vec3(-200, -100, 0));
  menu->OnChange(quest, false);
  // The repeat finds nothing left to remove, so the count goes from 2 to 1 and mail stays listed.
  menu->OnChange(quest, false);
  EXPECT_EQ(menu->CntNode(), 1);

  EXPECT_FALSE(ViewNotifyOptionMenu::IsMenuOpen());
  menu->_btnSetting->OnClick();
  EXPECT_FALSE(ViewNotifyOptionMenu::IsMenuOpen());  // settings leave the mark alone
  // The open mark is static and this click sets it, so the settings click, which needs the mark
  // still clear, has to come first.
  menu->_btnBag->OnClick();
  EXPECT_TRUE(ViewNotifyOptionMenu::IsMenuOpen());
  EXPECT_EQ(opened, std::vector<std::string>({"settings", "bag"}));
}

}  // namespace
