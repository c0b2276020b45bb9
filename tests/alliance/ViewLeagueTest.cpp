// The alliance main window: its tabs and counters, the information tab's texts, its buttons and
// the notice edit through the loopback fake server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "alliance/AllianceScreens.h"
#include "alliance/FriendPanel.h"
#include "alliance/InformationPanel.h"
#include "alliance/QyrAlianceController.h"
#include "alliance/ViewLeague.h"
#include "city/CBuildingManage.h"
#include "data/BuildingId.h"
#include "data/LanguageString.h"
#include "net/proto/alliance.pb.h"
#include "net/proto/response.pb.h"
#include "platform/widgets/UIInput.h"
#include "player/BackpackerPanel.h"
#include "player/RoleInfo.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/AllianceAnswers.h"
#include "ui/UINodeManager.h"
#include "ui/ViewInputStr.h"

namespace {

using namespace logintest;
using M = UIMANAGE_MUTEX;

// Stands in for the screens the alliance window leads to: each hook in SetUp adds a line to
// `opened` instead of showing a window, so a test checks navigation by comparing strings. The
// member `alliance` is only a template. The record the game code reads is the copy made by Member,
// and Own() edits that copy in place.
class ViewLeagueTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    AllianceScreens& screens = AllianceScreens::Current();
    screens.ShowApplications = [this] { return Record("applications"); };
    screens.ShowAllianceMail = [this] { Record("alliance mail"); };
    // The mode is recorded as its number and the id after it, so mode 2 for alliance 12 becomes
    // "members 2 of 12".
    screens.ShowMembers = [this](QyrAlianceMembers_ViewType mode, int allianceId) {
      return Record("members " + std::to_string(static_cast<int>(mode)) + " of " +
                    std::to_string(allianceId));
    };
    screens.ShowWelcome = [this] { return Record("welcome"); };
    screens.SetBattlePage = [this](engine::GameObject& view, int page) {
      Record(view.name() + " page " + std::to_string(page));
    };
    // Runs before each test body, so the player already belongs to an alliance. A test that then
    // edits `alliance` has to call Member again before opening the window.
    Member(alliance);
  }

  // The empty Ref tells the caller that no panel was made; the entry in `opened` is the only
  // trace.
  engine::Ref<PopupPanel> Record(const std::string& what) {
    opened.push_back(what);
    return {};
  }
  // Replaces the whole record with a new copy, so a reference obtained from Own() earlier must not
  // be used afterwards.
  static void Member(const alliance::AllianceInfo& info) {
    GlobalData::RoleData()->my_AllianceUserInfo = std::make_shared<alliance::AllianceInfo>(info);
  }
  // Dereferences without a check: valid only while a record is set, so not after the reset in the
  // last test.
  static alliance::AllianceInfo& Own() { return *GlobalData::RoleData()->my_AllianceUserInfo; }
  // Opens through the controller as the game does, then fetches the window from the registry. The
  // result is empty if no window was registered, which is why the tests assert it before use.
  engine::Ref<ViewLeague> Open(LeaguePanelType tab = LeaguePanelType::Type_Information) {
    QyrAlianceController::Player().OpenAlianceView();
    auto league = registry->GetUINode<ViewLeague>(M::UIMANAGE_ViewLeague);
    if (league) league->SetViewLeague(tab);
    return league;
  }
  // Panels are indexed by the tab's enum value; 0 is the information tab.
  engine::Ref<InformationPanel> Information(const ViewLeague& league) const {
    return league.Panels[0] ? league.Panels[0]->GetComponent<InformationPanel>()
                            : engine::Ref<InformationPanel>();
  }
  // False both for a window that was never registered and for one that is hidden, itself or
  // through a parent.
  bool Active(M id) const {
    const auto window = registry->GetUINode<PopupPanel>(id);
    return window && window->gameObject().activeInHierarchy();
  }

  alliance::AllianceInfo alliance = support::DemoAlliance(880001, "Ada");
  // `server` comes from the fixture base, which is constructed before this member.
  support::AllianceAnswers alliances{server};
  std::vector<std::string> opened;
};

TEST_F(ViewLeagueTest, TheTabCountersFollowTheRecordWhenATabIsSelected) {
  // The friends counter is the sum of applications, comments and helps: 2 + 1 + 0 gives "3", 0 + 0
  // + 5 gives "5". The badges differ at zero: the battle badge stays for 0 and goes for -1, while
  // the friends badge goes for 0. A hidden badge's label is still written.
  struct Case {
    const char* name;
    int rallies, applications, comments, helps;
    bool battleShown;
    std::string battle;
    bool friendsShown;
    std::string friends;
  };
  const Case cases[] = {
      {"no rallies still shows the badge", 0, 0, 0, 0, true, "0", false, "0"},
      {"a negative rally count hides it", -1, 2, 1, 0, false, "-1", true, "3"},
      {"pending things are added", 4, 0, 0, 5, true, "4", true, "5"},
  };
  auto league = Open();
  ASSERT_TRUE(league);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Own().set_rallycount(c.rallies);
    Own().set_applycount(c.applications);
    Own().set_commentcount(c.comments);
    Own().set_helpcount(c.helps);
    league->Type_Information_Click();  // the selected tab again: only the counters
    EXPECT_EQ(league->BattleTipsObj->activeSelf(), c.battleShown);
    EXPECT_EQ(league->BattleTipsLabel->text(), c.battle);
    EXPECT_EQ(league->FriendTipsObj->activeSelf(), c.friendsShown);
    EXPECT_EQ(league->FriendTipsLabel->text(), c.friends);
    EXPECT_FALSE(league->InformationTipsObj->activeSelf());
  }
}

TEST_F(ViewLeagueTest, SelectingATabShowsItsPanelTitleAndLook) {
  auto league = Open();
  ASSERT_TRUE(league);
  struct Case {
    LeaguePanelType tab;
    const char* title;
  };
  // Open() has already selected the information tab, so it comes last here and every pass is a
  // real change of tab.
  for (const Case& c : {Case{LeaguePanelType::Type_Battle, "combat_rally_009"},
                        Case{LeaguePanelType::Type_Friends, "alliance_info_029"},
                        Case{LeaguePanelType::Type_Information, "alliance_info_028"}}) {
    SCOPED_TRACE(c.title);
    league->OpenViewLeague(c.tab);
    EXPECT_EQ(league->titleLabel->text(), LanguageString::GetLang(c.title));
    for (int i = 0; i < 3; ++i) {
      const bool selected = i == static_cast<int>(c.tab);
      EXPECT_EQ(league->Panels[i]->activeSelf(), selected);
      EXPECT_EQ(league->optionsBtn[i]->normalSprite, selected ? "btn_yeqian1_on" : "btn_yeqian1");
      // The button's first child works opposite to the "_on" sprite: it shows on the unselected
      // tabs only.
      EXPECT_EQ(league->optionsBtn[i]->transform().GetChild(0)->gameObject().activeSelf(), !selected);
    }
  }
}

TEST_F(ViewLeagueTest, TheInformationTabShowsTheRecordAndTextsFromOutsideLiterally) {
  alliance.mutable_basic()->set_tag("sub");
  alliance.mutable_basic()->set_name("Wolves");
  alliance.set_notice("[ff0000]red");
  alliance.set_slogan("");
  Member(alliance);
  auto league = Open();
  ASSERT_TRUE(league);
  auto info = Information(*league);
  ASSERT_TRUE(info);
  // The printed text is compared, so bracketed codes typed by players must come out as characters
  // and not be taken as colour markup.
  EXPECT_EQ(info->nameLabel->printedText(), "[sub]Wolves");
  EXPECT_EQ(info->leagueDesLabel->printedText(), "[ff0000]red");
  EXPECT_NE(info->shiliLabel->text().find("123,456,789"), std::string::npos) << info->shiliLabel->text();
  EXPECT_NE(info->membersLabel->text().find("23/50"), std::string::npos) << info->membersLabel->text();
  EXPECT_NE(info->mengzhuLabel->text().find("Ada"), std::string::npos) << info->mengzhuLabel->text();
  EXPECT_FALSE(info->QYR_biaoyu->gameObject().activeSelf());

  Own().set_slogan("Hold the line");
  QyrAlianceController::OnRefreshMainViewCallBack().Invoke();
  EXPECT_TRUE(info->QYR_biaoyu->gameObject().activeSelf());
  EXPECT_EQ(info->QYR_biaoyu->printedText(), "Hold the line");

  league->OpenViewLeague(LeaguePanelType::Type_Friends);  // inactive: no more refreshes
  Own().set_slogan("");
  QyrAlianceController::OnRefreshMainViewCallBack().Invoke();
  // activeSelf is the label's own flag, unaffected by its hidden panel. Had the panel still
  // listened, the empty slogan would have cleared it, as it did on opening.
  EXPECT_TRUE(info->QYR_biaoyu->gameObject().activeSelf());
}

TEST_F(ViewLeagueTest, TheApplicationsAndTheNoticeNeedRankFour) {
  // Has to be set before Open(), because the notice button is hooked when the panel is made.
  alliance.set_rank(3);
  Member(alliance);
  auto league = Open();
  ASSERT_TRUE(league);
  auto info = Information(*league);
  ASSERT_TRUE(info);
  info->requestBtn->onClick.Invoke();
  EXPECT_EQ(HudTexts().back(), "alliance_function_042");
  EXPECT_TRUE(opened.empty());
  Own().set_rank(4);  // a promotion does not hook the notice of a panel made before it
  info->leagueDesLabel_btn->onClick.Invoke();
  EXPECT_FALSE(Active(M::UIMANAGE_ViewInPut));
  // The applications button checks the rank at each press, so the same panel now lets the player
  // through.
  info->requestBtn->onClick.Invoke();
  EXPECT_EQ(opened, (std::vector<std::string>{"applications"}));
}

TEST_F(ViewLeagueTest, TheNoticeChangesOnlyOnASuccessfulReply) {
  server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));
  ASSERT_TRUE(LogIn());
  auto league = Open();
  ASSERT_TRUE(league);
  auto info = Information(*league);
  ASSERT_TRUE(info);
  // The failing status goes first: after a success the notice would already hold the new text, and
  // a wrongly applied failure could not be told apart.
  for (const int status : {7, 0}) {
    SCOPED_TRACE(status);
    alliances.SetStatus(318, status);
    info->leagueDesLabel_btn->onClick.Invoke();
    auto input = registry->GetUINode<ViewInputStr>(M::UIMANAGE_ViewInPut);
    ASSERT_TRUE(input && input->gameObject().activeInHierarchy());
    EXPECT_EQ(input->_labTittle->text(), "alliance_function_007");
    input->_input->SetValue("New [b]notice");
    // Counted before the press, since packets from the earlier pass remain in the list.
    const std::size_t before = Packets(318).size();
    input->_btnSure->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return Packets(318).size() > before; }));
    // The wait above ends once the request has arrived at the server; the reply still has to
    // travel back and be handled before the notice is compared.
    Settle();
    const std::string expected = status == 0 ? "New [b]notice" : "Gather at the east gate";
    EXPECT_EQ(Own().notice(), expected);
    EXPECT_EQ(info->leagueDesLabel->printedText(), expected);
  }
  EXPECT_EQ(Decode<alliance::AllianceReq>(Packets(318).back()).allianceid(), 12);
}

TEST_F(ViewLeagueTest, AllianceMailNeedsACitadelOfLevelEight) {
  auto league = Open();
  ASSERT_TRUE(league);
  auto info = Information(*league);
  ASSERT_TRUE(info);
  response::UserBuilding citadel;
  citadel.set_position(1);
  // The level is part of the item id. 7 and 8 lie on either side of the limit, and the second
  // update reuses position 1, so it raises this citadel.
  citadel.set_itemid(BuildingId::Of(CObjectType_Citadel, 7));
  CBuildingManage::UpdateAddBuilding(citadel);
  info->leagueMessageBtn->onClick.Invoke();
  EXPECT_EQ(HudTexts().back(), "chat_basic_013");
  EXPECT_TRUE(opened.empty());
  citadel.set_itemid(BuildingId::Of(CObjectType_Citadel, 8));
  CBuildingManage::UpdateAddBuilding(citadel);
  info->leagueMessageBtn->onClick.Invoke();
  EXPECT_EQ(opened, (std::vector<std::string>{"alliance mail"}));
}

TEST_F(ViewLeagueTest, ClosingTheBagOpenedFromTheInformationTabReopensTheMainWindow) {
  auto league = Open();
  ASSERT_TRUE(league);
  Information(*league)->leagueShopBtn->onClick.Invoke();
  auto bag = registry->GetUINode<BackpackerPanel>(M::UIMANAGE_MUTEX_BackPackPanel);
  ASSERT_TRUE(bag);
  EXPECT_EQ(BackpackerPanel::DefaultCategory(), 1);
  EXPECT_FALSE(Active(M::UIMANAGE_ViewLeague));
  bag->Close();
  // The bag's Close brings the main window back, on the tab it was left on.
  EXPECT_TRUE(Active(M::UIMANAGE_ViewLeague));
  EXPECT_EQ(league->currentPanelType, LeaguePanelType::Type_Information);
}

TEST_F(ViewLeagueTest, OpeningOnAPageSelectsTheTabAndItsPage) {
  ViewLeague::OpenAllianceView(LeaguePanelType::Type_Battle, static_cast<EmTabType>(17));
  auto league = registry->GetUINode<ViewLeague>(M::UIMANAGE_ViewLeague);
  ASSERT_TRUE(league);
  EXPECT_EQ(league->currentPanelType, LeaguePanelType::Type_Battle);
  ViewLeague::OpenAllianceView(LeaguePanelType::Type_Friends, QyrAlianceMembers_ViewType::helpFriends);
  EXPECT_EQ(league->currentPanelType, LeaguePanelType::Type_Friends);
  league->Panels[2]->GetComponent<FriendPanel>()->SetPageType(QyrAlianceMembers_ViewType::abdicate);
  // An exact comparison: the three calls above must leave these two entries and no others.
  EXPECT_EQ(opened, (std::vector<std::string>{"ViewLianMengBattle page 17", "members 2 of 12"}));

  // Closed first, so that the final check shows the window was not reopened rather than left over
  // from above.
  ViewLeague::CloseLeague();
  EXPECT_FALSE(Active(M::UIMANAGE_ViewLeague));
  GlobalData::RoleData()->my_AllianceUserInfo.reset();
  ViewLeague::OpenAllianceView(LeaguePanelType::Type_Battle, static_cast<EmTabType>(16));
  EXPECT_EQ(opened.back(), "welcome");
  EXPECT_FALSE(Active(M::UIMANAGE_ViewLeague));
}

}  // namespace
