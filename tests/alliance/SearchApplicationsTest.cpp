// The search list and its rows, the player's applications, the officer's request list and the
// tips window, through the fake server's alliance directory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alliance/AlianceJoiinView.h"
#include "alliance/AllPopTips.h"
#include "alliance/AllianceScreens.h"
#include "alliance/ApplyAliance.h"
#include "alliance/QyrAlianceApply.h"
#include "alliance/QyrAlianceIcon.h"
#include "alliance/ViewJoinOrCreatAllianc.h"
#include "alliance/ViewLeague.h"
#include "data/LanguageString.h"
#include "net/TCPGameServerCmds.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "tests/alliance/JoinFixture.h"
#include "ui/ViewSureOption.h"

namespace {

using namespace jointest;
using support::ListedAlliance;

constexpr int kSearch = 322;

// Works the search tab, the player's own applications and, through a derived fixture, an officer's
// request list. Search opens the tab and waits for the search it starts by itself; tests then
// press row buttons and compare the packets with what the rows show. New results bring new rows,
// so tests fetch the rows again after a search or a reload.
class SearchApplicationsTest : public testing::Test, public JoinFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(LogIn()); }

  // The search tab, once its first search is listed.
  engine::Ref<AlianceJoiinView> Search() {
    // The tab sends its first search on opening, so the count has to be taken before that.
    const std::size_t before = Packets(kSearch).size();
    const auto view = OpenTab(JoingCreateApply::Type_JoingAliance);
    if (!view) return {};
    auto search = view->Panels[0]->GetComponent<AlianceJoiinView>();
    // EXPECT and not ASSERT, because GoogleTest's fatal assertions work only in functions that
    // return void.
    EXPECT_TRUE(StepUntil([&] { return Packets(kSearch).size() > before; }));
    Settle();
    return search;
  }
  std::vector<engine::Ref<QyrAlianceViewCell>> SearchRows(const AlianceJoiinView& search) const {
    return Rows<QyrAlianceViewCell>(search.m_gridTr);
  }
  // Needs at least one search on the server, which Search has seen to.
  alliance::AllianceReq LastSearch() const { return Decode<alliance::AllianceReq>(Packets(kSearch).back()); }
};

TEST_F(SearchApplicationsTest, TheListShowsTheBiggestFirstAndEqualCountsInArrivalOrder) {
  std::vector<alliance::AllianceSimpleInfo> list = support::SampleDirectory();
  // Checks the sort alone first and the window after it. The resulting order gives the row numbers
  // used by the other tests: 0 Big Camp, 1 Wolves, 2 Iron Hand, 3 Open Gate.
  AlianceJoiinView::BubbleSort(list);
  std::vector<int> ids;
  for (const auto& a : list) ids.push_back(a.allianceid());
  EXPECT_EQ(ids, (std::vector{24, 22, 23, 21}));
  auto search = Search();
  ASSERT_TRUE(search);
  const auto rows = SearchRows(*search);
  EXPECT_EQ(Names(rows), (std::vector<std::string>{"[BIG] Big Camp", "[WLF] Wolves", "[IRN] Iron Hand",
                                                   "[OPN] Open Gate"}));
  EXPECT_FALSE(search->m_NoSeaaachIttem->gameObject().activeSelf());
  // Rows are 96 apart downwards, so the fourth is at -288.
  for (std::size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(rows[i]->transform().localPosition().y, -96.0f * static_cast<float>(i));
  const QyrAlianceViewCell& big = *rows[0];
  EXPECT_EQ(big.Label_PeopleNumber->text(), "50/50");
  EXPECT_EQ(big.Lab_Power->text(), "5000000");
  EXPECT_EQ(big.Label_Langune->text(), "English");
  EXPECT_EQ(big.AlianceIcon->spriteName(), "league_dunpai_003");
  // A badge is two sprites: the icon itself is the base and its first child is the emblem,
  // numbered with three digits.
  EXPECT_EQ(
      big.AlianceIcon->transform().GetChild(0)->gameObject().GetComponent<widgets::UISprite>()->spriteName(),
      "league_totem_015");
}

TEST_F(SearchApplicationsTest, TheFilterSendsTheNameAndLanguageAndFindsNothingVisibly) {
  auto search = Search();
  ASSERT_TRUE(search);
  // The opening search has no name but is already limited to language "1".
  EXPECT_EQ(LastSearch().strparam(), "");
  EXPECT_EQ(LastSearch().language(), "1");
  struct Case {
    const char* name;
    bool clearLanguage;
    std::string sentName, sentLanguage;
    bool nothing;
  };
  const std::string placeholder = LanguageString::GetLang("alliance_create_003");
  // The cases build on each other. The third clears the language and nothing sets it again, so the
  // fourth sends an empty one as well. The second shows that the input's placeholder text counts
  // as no name.
  const Case cases[] = {
      {"Wol", false, "Wol", "1", false},
      {placeholder.c_str(), false, "", "1", false},
      {"", true, "", "", false},
      {"Nobody", false, "Nobody", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    search->m_AlianceName->SetValue(c.name);
    if (c.clearLanguage) search->Clear_langue->onClick.Invoke();
    ASSERT_TRUE(Sent(kSearch, [&] { search->m_Find_Btn->onClick.Invoke(); }));
    Settle();
    EXPECT_EQ(LastSearch().strparam(), c.sentName);
    EXPECT_EQ(LastSearch().language(), c.sentLanguage);
    EXPECT_EQ(search->m_NoSeaaachIttem->gameObject().activeSelf(), c.nothing);
    EXPECT_EQ(SearchRows(*search).empty(), c.nothing);
  }
  EXPECT_EQ(search->m_Lable_AlianceLangue->text(), LanguageString::GetLang("alliance_join_011"));
  // Stands in for the language picker's answer: the label shows the language and the button to
  // clear it comes back.
  search->CallBackLeange("2");
  EXPECT_EQ(search->m_Lable_AlianceLangue->text(), "中文");
  EXPECT_TRUE(search->Clear_langue->gameObject().activeSelf());
  ASSERT_TRUE(Sent(kSearch, [&] { search->m_Find_Btn->onClick.Invoke(); }));
  EXPECT_EQ(LastSearch().language(), "2");
}

TEST_F(SearchApplicationsTest, RowTextsFromOutsideAreShownLiterallyAndAnUnknownLanguageKeepsTheTemplates) {
  // The tag is itself "[b]" and the row puts brackets round it, which is why the expected text
  // begins with "[[b]]".
  auto odd = ListedAlliance(31, "[b]", "Red [ff0000]Team", 5, 7);
  odd.mutable_basic()->set_language("7");
  odd.mutable_basic()->set_logobase(9);
  // Replaces the sample directory before the tab opens, so this is the only alliance a search can
  // find.
  directory.SetAlliances({odd});
  auto search = Search();
  ASSERT_TRUE(search);
  search->Clear_langue->onClick.Invoke();  // its language is none of the table's
  ASSERT_TRUE(Sent(kSearch, [&] { search->m_Find_Btn->onClick.Invoke(); }));
  Settle();
  const auto rows = SearchRows(*search);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->Lab_AlianceName->printedText(), "[[b]] Red [ff0000]Team");
  EXPECT_EQ(rows[0]->Label_Langune->text(), "");
  // The table has no sprite for base 9, so the icon falls back to a fixed one.
  EXPECT_EQ(rows[0]->AlianceIcon->spriteName(), QyrAlianceIcon::kFallbackBase);
  // A join type of neither kind offers no action.
  rows[0]->m_ApplyAliance_btn->onClick.Invoke();
  // Time for a wrongly sent request to arrive; without it the empty checks below could pass too
  // early.
  Settle();
  EXPECT_TRUE(Packets(305).empty());
  EXPECT_TRUE(Packets(312).empty());
}

TEST_F(SearchApplicationsTest, ApplyingSwitchesTheRowAndAnAppliedRowIgnoresTaps) {
  auto search = Search();
  ASSERT_TRUE(search);
  auto rows = SearchRows(*search);
  const auto wolves = rows[1], big = rows[0];
  EXPECT_EQ(wolves->m_Btn_lable->text(), LanguageString::GetLang("alliance_join_012"));
  EXPECT_EQ(wolves->m_ApplyAliance_btn->normalSprite, "Btn_13");
  EXPECT_EQ(rows[2]->m_Btn_lable->text(), LanguageString::GetLang("alliance_join_014"));
  // A refused application changes nothing.
  directory.SetStatus(312, 3);
  ASSERT_TRUE(Sent(312, [&] { wolves->m_ApplyAliance_btn->onClick.Invoke(); }));
  Settle();
  EXPECT_EQ(wolves->m_Btn_lable->text(), LanguageString::GetLang("alliance_join_012"));
  EXPECT_TRUE(QyrAlianceController::Player().m_Apply_list.empty());
  // Back to success, because a scripted status would refuse the next applications too.
  directory.SetStatus(312, 0);
  // Two applications in flight: each reply reaches its own row.
  wolves->m_ApplyAliance_btn->onClick.Invoke();
  big->m_ApplyAliance_btn->onClick.Invoke();
  ASSERT_TRUE(StepUntil([&] { return QyrAlianceController::Player().m_Apply_list.size() == 2; }));
  for (const auto& row : {wolves, big}) {
    EXPECT_EQ(row->m_Btn_lable->text(), LanguageString::GetLang("alliance_join_013"));
    EXPECT_EQ(row->m_ApplyAliance_btn->normalSprite, "lianmeng_img_btn3");
  }
  // One refused application and two accepted ones. The tap that follows must leave the number at
  // 3.
  EXPECT_EQ(Packets(312).size(), 3u);
  wolves->m_ApplyAliance_btn->onClick.Invoke();
  Settle();
  EXPECT_EQ(Packets(312).size(), 3u);
  // A new search shows the pending state too.
  ASSERT_TRUE(Sent(kSearch, [&] { search->m_Find_Btn->onClick.Invoke(); }));
  Settle();
  EXPECT_EQ(SearchRows(*search)[1]->m_Btn_lable->text(), LanguageString::GetLang("alliance_join_013"));
}

TEST_F(SearchApplicationsTest, JoiningAnOpenAllianceMakesThePlayerAMemberAndOpensTheMainWindow) {
  auto search = Search();
  ASSERT_TRUE(search);
  // Row 3 is the open alliance. Its button joins at once with 305, where the others apply with
  // 312.
  const auto open = SearchRows(*search)[3];
  ASSERT_TRUE(Sent(305, [&] { open->m_ApplyAliance_btn->onClick.Invoke(); }));
  // The request arriving says nothing about membership, so the test waits for the player's own
  // record.
  ASSERT_TRUE(StepUntil([&] { return Own() != nullptr; }));
  EXPECT_EQ(Own()->allianceid(), 21);
  EXPECT_TRUE(Active(M::UIMANAGE_ViewLeague));
  EXPECT_EQ(registry->GetUINode<ViewLeague>(M::UIMANAGE_ViewLeague)->currentPanelType,
            LeaguePanelType::Type_Information);
  EXPECT_FALSE(Active(M::UIMANAGE_AlianceJoiinCreatView));
}

TEST_F(SearchApplicationsTest, WithdrawingAsksFirstAndReloadsTheApplications) {
  alliances.SetApplications({support::SampleDirectory()[1], support::SampleDirectory()[3]});
  // Two application lists in flight, the tab's and the entry's: each reaches its own handler.
  const std::size_t before = Packets(315).size();
  auto view = OpenTab(JoingCreateApply::Type_Apply);
  QyrAlianceController::Player().OpenAlianceView();
  ASSERT_TRUE(StepUntil([&] { return Packets(315).size() >= before + 2; }));
  Settle();
  ASSERT_TRUE(view && Active(M::UIMANAGE_AlianceJoiinCreatView));
  // The entry point finds applications and goes to this same window, which has to stay on its tab.
  EXPECT_EQ(view->currentPanelType, JoingCreateApply::Type_Apply);
  auto panel = view->Panels[2]->GetComponent<ApplyAliance>();
  auto rows = Rows<QyrAlianceViewCell>(panel->m_gridTr);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_FALSE(panel->Lab_Nothing->gameObject().activeSelf());
  EXPECT_EQ(rows[0]->m_Btn_lable->text(), LanguageString::GetLang("alliance_join_020"));
  EXPECT_EQ(QyrAlianceController::Player().m_Apply_list.size(), 2u);
  // Cancel: nothing sent, the application stays.
  rows[0]->m_ApplyAliance_btn->onClick.Invoke();
  // This reference serves the second question too; the dialog is the same window shown again.
  auto dialog = registry->GetUINode<ViewSureOption>(M::SureOption);
  ASSERT_TRUE(dialog && Active(M::SureOption));
  EXPECT_EQ(dialog->_labCancle->text(), LanguageString::GetLang("JZui_006"));
  dialog->CancelOnClick();
  Settle();
  EXPECT_TRUE(Packets(313).empty());
  EXPECT_EQ(QyrAlianceController::Player().m_Apply_list.size(), 2u);
  // Confirm: withdrawn, the list reloads.
  rows[0]->m_ApplyAliance_btn->onClick.Invoke();
  ASSERT_TRUE(Sent(313, [&] { dialog->SureOnClick(); }));
  // Confirm: withdrawn, the list reloads.
  ASSERT_TRUE(StepUntil([&] { return Rows<QyrAlianceViewCell>(panel->m_gridTr).size() == 1; }));
  // The first row was sample entry 1, alliance 22; the confirmed withdrawal has to name that one.
  EXPECT_EQ(Decode<alliance::AllianceReq>(Packets(313).back()).allianceid(), 22);
  EXPECT_EQ(QyrAlianceController::Player().m_Apply_list.size(), 1u);
  // Calls the confirmation handler directly, skipping the question. Withdrawing the last
  // application has to bring up the label for an empty list.
  ASSERT_TRUE(Sent(313, [&] { Rows<QyrAlianceViewCell>(panel->m_gridTr)[0]->SureCallBack(); }));
  ASSERT_TRUE(StepUntil([&] { return panel->Lab_Nothing->gameObject().activeSelf(); }));
  EXPECT_TRUE(Rows<QyrAlianceViewCell>(panel->m_gridTr).empty());
}

TEST_F(SearchApplicationsTest, AnAcceptedApplicationReplacesTheJoinWindowsByTheMainWindow) {
  alliances.SetApplications({support::SampleDirectory()[1]});
  QyrAlianceController::IsLoadingFinish() = true;
  // With an application pending, the entry point opens the join window and not the welcome popup.
  QyrAlianceController::Player().OpenAlianceView();
  ASSERT_TRUE(StepUntil([&] { return Active(M::UIMANAGE_AlianceJoiinCreatView); }));
  // The approval happens on the server's side; the client sends nothing and learns of it from what
  // the server sends.
  ASSERT_TRUE(directory.Approve(22));
  ASSERT_TRUE(StepUntil([&] { return Own() && Active(M::UIMANAGE_ViewLeague); }));
  EXPECT_EQ(Own()->allianceid(), 22);
  EXPECT_FALSE(Active(M::UIMANAGE_AlianceJoiinCreatView));
}

// Turns the logged-in player into a member of alliance 22 by writing the record straight into the
// role data, then gives the server two applicants for that alliance. The base SetUp has to run
// first, since it logs in. Open shows the request list and returns it once its 314 request was
// seen and the reply had time to fill the rows.
class RequestListTest : public SearchApplicationsTest {
 protected:
  void SetUp() override {
    SearchApplicationsTest::SetUp();
    GlobalData::RoleData()->my_AllianceUserInfo =
        std::make_shared<alliance::AllianceInfo>(support::Alliance(22, 4));
    directory.SetApplicants(22, {support::Applicant(7001, "Cy [b]"), support::Applicant(7002, "Di")});
  }
  engine::Ref<QyrAlianceApply> Open() {
    const std::size_t before = Packets(314).size();
    const auto window = AllianceScreens::Current().ShowApplications();
    EXPECT_TRUE(StepUntil([&] { return Packets(314).size() > before; }));
    Settle();
    return registry->GetUINode<QyrAlianceApply>(M::UIMANAGE_QyrAlianceApply);
  }
  std::vector<engine::Ref<QyrAlianceApplyCell>> Applicants(const QyrAlianceApply& window) const {
    return Rows<QyrAlianceApplyCell>(window.m_gridTr);
  }
};

TEST_F(RequestListTest, TheApplicantsListInOrderWithTheirNamesShownLiterally) {
  auto window = Open();
  ASSERT_TRUE(window);
  EXPECT_EQ(Decode<alliance::AllianceReq>(Packets(314).back()).allianceid(), 22);
  const auto rows = Applicants(*window);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->Lab_Members_name->printedText(), "Cy [b]");
  EXPECT_EQ(rows[0]->Lab_Members_power->text(), "5000");
  EXPECT_EQ(rows[0]->Lab_Members_kill->text(), "120");
  EXPECT_EQ(rows[0]->Sprit_Touxiang->spriteName(), "Character_1001");
  EXPECT_EQ(rows[1]->Lab_Members_name->printedText(), "Di");
}

TEST_F(RequestListTest, AnAcceptReloadsWhateverTheAnswerARefusalOnlyWhenAgreed) {
  auto window = Open();
  ASSERT_TRUE(window);
  struct Case {
    int cmd;
    int32_t status;
    bool reloads;
    std::size_t left;
  };
  // The rows run in sequence on one list: 317 refuses and 316 accepts an applicant. Two answers
  // with status 2 leave both applicants, then one acceptance and one refusal take the list to 1
  // and to 0. With status 2 the accept still reloads and the refusal does not.
  const Case cases[] = {{317, 2, false, 2}, {316, 2, true, 2}, {316, 0, true, 1}, {317, 0, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cmd) + " " + std::to_string(c.status));
    directory.SetStatus(c.cmd, c.status);
    const std::size_t lists = Packets(314).size();
    // The first row is fetched again each time, because a reload replaces the rows.
    const auto row = Applicants(*window)[0];
    ASSERT_TRUE(Sent(c.cmd, [&] { (c.cmd == 316 ? row->Sure_btn : row->Cancel_btn)->onClick.Invoke(); }));
    const auto request = Decode<alliance::AllianceReq>(Packets(c.cmd).back());
    EXPECT_EQ(request.targetuid(), row->m_data.uid());
    EXPECT_EQ(request.allianceid(), 22);
    if (c.reloads) {
      ASSERT_TRUE(StepUntil([&] { return Packets(314).size() > lists; }));
    }
    // Waiting for a reload proves at least one; after settling, the exact count also catches a
    // second one.
    Settle();
    EXPECT_EQ(Packets(314).size(), lists + (c.reloads ? 1 : 0));
    EXPECT_EQ(Applicants(*window).size(), c.left);
  }
}

TEST_F(RequestListTest, TheApplicationListPushReloadsTheShownListOnly) {
  // The push carries an empty message. It tells the client that the list changed, and the client
  // has to ask for the content itself.
  const auto push = ServerPacket::Of(Network::ToInt(Network::TcpServerGameCmds::CHANGE_APPLY_LIST),
                                     alliance::AllianceApplyInfo());
  auto window = Open();
  ASSERT_TRUE(window);
  // The server's list changes before the push, so the new single row can come only from a fresh
  // request.
  directory.SetApplicants(22, {support::Applicant(7003, "Ed")});
  server.Push(push);
  ASSERT_TRUE(StepUntil([&] {
    const auto rows = Applicants(*window);
    return rows.size() == 1 && rows[0]->m_data.uid() == 7003;
  }));
  window->Close();
  Settle();
  // Counted after closing; the same push must now send no 314.
  const std::size_t lists = Packets(314).size();
  server.Push(push);
  Settle();
  EXPECT_EQ(Packets(314).size(), lists);
}

TEST_F(RequestListTest, TheTipsWindowShowsOnlyThePanelOfItsType) {
  auto window = Open();
  ASSERT_TRUE(window);
  window->PopTips();
  auto tips = registry->GetUINode<AllPopTips>(M::UIMANAGE_AllPopTips);
  ASSERT_TRUE(tips && Active(M::UIMANAGE_AllPopTips));
  struct Case {
    AllPopTips_type type;
    int shown;  // slot, -1 none
  };
  // The last value is cast from 2, whose slot holds no panel, so nothing may be shown for it.
  for (const Case& c : {Case{AllPopTips_type::Alaince_Apply, 3}, Case{AllPopTips_type::Aliance_Help, 0},
                        Case{AllPopTips_type::Alaince_Gift, 1}, Case{static_cast<AllPopTips_type>(2), -1}}) {
    SCOPED_TRACE(c.shown);
    tips->SetType(c.type);
    // Slot 2 is left out of the loop because its reference is empty, as checked below; calling
    // through it would fail.
    for (int slot : {0, 1, 3}) EXPECT_EQ(tips->Panels[slot]->activeSelf(), slot == c.shown);
  }
  EXPECT_FALSE(tips->Panels[2]);
  window->Close();
  EXPECT_FALSE(Active(M::UIMANAGE_QyrAlianceApply));
}

}  // namespace
