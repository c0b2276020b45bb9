// The public page, the message board and the functions menu, through the fake server's
// alliance, directory and office answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alliance/QyrAlianceController.h"
#include "alliance/QyrAlianceDiplomatic.h"
#include "alliance/QyrAlianceFunction.h"
#include "alliance/QyrAliancePublic.h"
#include "alliance/ViewLeague.h"
#include "city/CBuildingManage.h"
#include "city/CObjectType.h"
#include "core/Global.h"
#include "core/StringUtils.h"
#include "data/BuildingId.h"
#include "data/LanguageString.h"
#include "net/proto/response.pb.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "tests/alliance/AllianceWindowsFixture.h"
#include "tests/support/AllianceDirectoryAnswers.h"
#include "tests/support/AllianceOfficeAnswers.h"
#include "ui/ViewInputStr.h"

namespace {

using namespace alliancetest;

// Runs the alliance windows against the fake server as the logged-in player of alliance 12, whose
// rank starts at 5 and is changed with Keep. The tests drive a window through its buttons or
// callbacks, wait with Answered for the packet and its reply, then compare the labels with the own
// alliance record.
class AllianceOfficeTest : public AllianceWindowsFixture {
 protected:
  void SetUp() override {
    AllianceWindowsFixture::SetUp();
    directory.SetAlliances(support::SampleDirectory());
    Keep(5);
  }
  // The player is of that rank in alliance 12, here and on the server.
  void Keep(int rank) {
    SetOwnRank(rank);
    // The server gets the record that SetOwnRank has just written, so this must come second. That
    // record is a new one on every call, which drops edits made in an earlier round of a test.
    alliances.SetAlliance(*GlobalData::RoleData()->my_AllianceUserInfo);
  }
  // Clears the client's side only. A test that needs the server to agree also calls
  // alliances.SetAlliance(std::nullopt).
  static void Leave() { GlobalData::RoleData()->my_AllianceUserInfo = nullptr; }
  static const std::shared_ptr<alliance::AllianceInfo>& Own() {
    return GlobalData::RoleData()->my_AllianceUserInfo;
  }
  // Puts a citadel of that level on position 1. The level travels inside the item id, together
  // with the building type.
  static void Citadel(int level) {
    response::UserBuilding citadel;
    citadel.set_position(1);
    citadel.set_itemid(BuildingId::Of(CObjectType_Citadel, level));
    CBuildingManage::UpdateAddBuilding(citadel);
  }
  // The public page of that alliance once its record has arrived.
  engine::Ref<QyrAliancePublic> Page(int allianceId, int type) {
    engine::Ref<QyrAliancePublic> page;
    // An empty reference means that packet 344 was not sent, so callers assert the page before
    // they read its labels.
    if (!Answered(344, [&] { page = QyrAliancePublic::ShowPublic(allianceId, type); })) return {};
    return page;
  }
  // A dialog that exists but is hidden counts as none, so the result can be read as "the text
  // dialog is open".
  engine::Ref<ViewInputStr> Input() const {
    const auto input = registry->GetUINode<ViewInputStr>(M::UIMANAGE_ViewInPut);
    return input && input->gameObject().activeInHierarchy() ? input : engine::Ref<ViewInputStr>();
  }
  // Types into the open text dialog and confirms it.
  void Type(const std::string& text) {
    const auto input = Input();
    // A failed assertion here ends Type alone; the calling test goes on and notices it through the
    // packet that does not come.
    ASSERT_TRUE(input);
    input->_input->SetValue(text);
    input->_btnSure->onClick.Invoke();
  }
  // A foreign alliance for the public page. Name, leader and slogan carry square brackets, so a
  // label that takes them for markup would not print them as given. The language is a row id in
  // string form, and joinType is 0 for joining at once or 1 for applying.
  static alliance::AllianceInfo Outsider(int id, int joinType) {
    alliance::AllianceInfo info;
    info.set_allianceid(id);
    info.mutable_basic()->set_name("Red [ff0000]Team");
    info.mutable_basic()->set_tag("RT");
    info.mutable_basic()->set_language("1");
    info.mutable_basic()->set_logobase(2);
    info.mutable_basic()->set_logocolor(3);
    info.mutable_basic()->set_logototem(15);
    info.set_leadername("Bo[b]");
    info.set_slogan("We [i]hold");
    info.set_manifesto("Come in");
    info.set_power(1234);
    info.set_membercount(7);
    info.set_membermax(40);
    info.set_giftlevel(3);
    info.set_jointype(joinType);
    return info;
  }
  static std::string Lang(const char* key) { return LanguageString::GetLang(key); }
  // Collects the rows in child order, so index 0 is the first message. Children without the cell
  // component are skipped, and a board without a grid gives an empty list.
  std::vector<engine::Ref<QyrAlianceDiplomaticCell>> BoardRows(const QyrAlianceDiplomatic& board) const {
    std::vector<engine::Ref<QyrAlianceDiplomaticCell>> rows;
    for (int i = 0; board.m_gridTr && i < board.m_gridTr->childCount(); ++i)
      if (const auto row = board.m_gridTr->GetChild(i)->gameObject().GetComponent<QyrAlianceDiplomaticCell>())
        rows.push_back(row);
    return rows;
  }

  // Both answer sets are built on the base fixture's server and alliances, which exist before the
  // members of this class and outlive them.
  support::AllianceDirectoryAnswers directory{server, alliances};
  support::AllianceOfficeAnswers office{server, alliances, "Ada"};
};

TEST_F(AllianceOfficeTest, APublicPageShowsTheAllianceEscapedWithItsJoinButton) {
  office.SetPublic(Outsider(40, 1));
  const auto page = Page(40, 0);
  ASSERT_TRUE(page);
  // The tag is put in brackets before the name, and the name's own [ff0000] has to stay visible as
  // text.
  EXPECT_EQ(page->Aliance_Name_Suoxie->printedText(), "[RT]Red [ff0000]Team");
  EXPECT_EQ(page->Label_GunDun->printedText(), "We [i]hold");
  EXPECT_EQ(page->Label_JoinType->text(), Lang("alliance_join_030"));
  EXPECT_EQ(page->Public_Lable->printedText(), "Come in");
  EXPECT_EQ(page->main_langue->text(), StringUtils::Format(Lang("alliance_info_006"), "English"));
  // Logo base 2 selects the sprite numbered 003, one higher than the field.
  EXPECT_EQ(page->AlianceIcon->spriteName(), "league_dunpai_003");
  EXPECT_TRUE(page->ApplyBtn->gameObject().activeSelf());
  EXPECT_EQ(page->m_ApplyLabel->text(), Lang("alliance_join_012"));
  // A language that is no row id shows as empty.
  auto odd = Outsider(41, 0);
  odd.mutable_basic()->set_language("English");
  office.SetPublic(odd);
  ASSERT_TRUE(Page(41, 0));
  // The handle of the first page is read again: showing alliance 41 refills the same window, and
  // join type 0 gives the button another caption than type 1 did.
  EXPECT_EQ(page->main_langue->text(), StringUtils::Format(Lang("alliance_info_006"), ""));
  EXPECT_EQ(page->m_ApplyLabel->text(), Lang("alliance_join_014"));
}

TEST_F(AllianceOfficeTest, OnlyRanksFourAndFiveOfTheShownAllianceEditItsDescription) {
  struct Case {
    int rank;
    bool edits;
  };
  // Rank 3 goes first, so no dialog opened by an earlier round can be taken for its own. The last
  // round leaves the player at rank 5 for the refused edit below.
  for (const Case c : {Case{3, false}, Case{4, true}, Case{5, true}}) {
    SCOPED_TRACE(c.rank);
    Keep(c.rank);
    const auto page = Page(kAlliance, 1);
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->ApplyBtn->gameObject().activeSelf());  // the own alliance: no join button
    page->ChangePublicBtn->onClick.Invoke();
    ASSERT_EQ(static_cast<bool>(Input()), c.edits);
    if (!c.edits) continue;
    const std::string text = "Rank " + std::to_string(c.rank) + " [b]says";
    ASSERT_TRUE(Answered(319, [&] { Type(text); }));
    // An accepted edit has to reach both the open page and the own record, with [b] kept as plain
    // text.
    EXPECT_EQ(page->Public_Lable->printedText(), text);
    EXPECT_EQ(Own()->manifesto(), text);
  }
  // A refused description changes nothing.
  office.SetStatus(319, 4);
  const auto page = Page(kAlliance, 1);
  page->ChangePublicBtn->onClick.Invoke();
  // A refusal is still a reply, so Answered succeeds here and the unchanged texts are what shows
  // the refusal.
  ASSERT_TRUE(Answered(319, [&] { Type("Refused"); }));
  EXPECT_EQ(Own()->manifesto(), "Rank 5 [b]says");
  EXPECT_EQ(page->Public_Lable->printedText(), "Rank 5 [b]says");
}

TEST_F(AllianceOfficeTest, JoinTypeZeroJoinsAtOnceAndOneRecordsTheApplication) {
  Leave();
  // The player must be without an alliance on both sides: the client's record was dropped above,
  // and this drops the server's.
  alliances.SetAlliance(std::nullopt);
  office.SetPublic(Outsider(22, 1));  // Wolves approve their members
  auto page = Page(22, 0);
  ASSERT_TRUE(page);
  // Join type 1 sends an application, packet 312. The player stays outside, and the controller
  // remembers the alliance id, which changes the button's caption and sprite.
  ASSERT_TRUE(Answered(312, [&] { page->ApplyBtn->onClick.Invoke(); }));
  EXPECT_TRUE(QyrAlianceController::Player().GetApplyById(22));
  EXPECT_EQ(page->m_ApplyLabel->text(), Lang("alliance_join_013"));
  EXPECT_EQ(page->ApplyBtn->normalSprite, "lianmeng_img_btn3");
  page->ApplyBtn->onClick.Invoke();  // applied: the tap does nothing
  Settle();
  // Settle has given a second application time to go out, so a count of one proves that the tap
  // was ignored.
  EXPECT_EQ(Packets(312).size(), 1u);
  EXPECT_FALSE(Own());
  office.SetPublic(Outsider(21, 0));  // Open Gate takes anyone
  page = Page(21, 0);
  // Join type 0 sends packet 305 instead. The new record and the alliance main window are awaited
  // together, since both belong to a completed join.
  ASSERT_TRUE(Answered(305, [&] { page->ApplyBtn->onClick.Invoke(); }));
  ASSERT_TRUE(StepUntil([&] { return Own() && Active(M::UIMANAGE_ViewLeague); }));
  EXPECT_EQ(Own()->allianceid(), 21);
}

TEST_F(AllianceOfficeTest, TheBoardListsMessagesAndPostsFromACitadelOfTheCreationLevel) {
  // The levels 5 and 6 below lie on either side of this limit, so a changed sample table stops the
  // test here instead of making the cases meaningless.
  ASSERT_EQ(Global::getIntConstantConfigParam("league_create_level"), 6);
  office.SetComments(40, {support::Comment("Cy", "Hello [b]there", 0, 9, "WLF", "Wolves"),
                          support::Comment("Dee", "Lonely", 86400)});
  struct Case {
    int level;
    bool posts;
  };
  for (const Case c : {Case{5, false}, Case{6, true}}) {
    SCOPED_TRACE(c.level);
    Citadel(c.level);
    registry->HideUINode(M::UIMANAGE_QyrAlianceDiplomatic, 0.0f);  // created afresh below
    Settle();
    engine::Ref<QyrAlianceDiplomatic> board;
    ASSERT_TRUE(Answered(351, [&] { board = QyrAlianceDiplomatic::ShowBoard(40); }));
    const auto rows = BoardRows(*board);
    // Guards the two indexed reads that follow.
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Lab_AlianceName->printedText(), "[WLF]Wolves");
    EXPECT_EQ(rows[0]->Lab_AlianceMain->printedText(), "Hello [b]there");
    EXPECT_EQ(rows[1]->Lab_AlianceName->text(), "");  // a poster without alliance
    // The second row lies 116 units below the grid's origin.
    EXPECT_EQ(rows[1]->transform().localPosition().y, -116.0f);
    // Only the length, 16 characters, is compared, because the hour shown for a timestamp can
    // depend on the time zone.
    EXPECT_EQ(rows[0]->Lab_Time->text().size(), std::string("1970/01/01 08:00").size());
    board->m_InPut->onClick.Invoke();
    ASSERT_EQ(static_cast<bool>(Input()), c.posts);
    // Below the level the tap opens no dialog; the input label gives the reason and the send
    // button has its other sprite.
    if (!c.posts) {
      EXPECT_EQ(board->m_LabInPut->text(), Lang("城堡低于8级不能发送"));
      EXPECT_EQ(board->m_OkChangCliack->normalSprite, "Btn_16");
      continue;
    }
    // Confirming empty posts nothing; confirming a text posts it without the send button.
    Type("");
    Settle();
    EXPECT_TRUE(Packets(352).empty());
    board->m_InPut->onClick.Invoke();
    ASSERT_TRUE(Answered(352, [&] { Type("Peace?"); }));
    // Two messages were there before, so the player's own post makes three and is appended as the
    // last row, index 2.
    ASSERT_TRUE(StepUntil([&] { return BoardRows(*board).size() == 3; }));
    EXPECT_EQ(BoardRows(*board)[2]->Lab_AlianceMain->printedText(), "Peace?");
    EXPECT_EQ(board->m_LabInPut->text(), "");
    // A refused post keeps its text.
    office.SetStatus(352, 5);
    board->m_InPut->onClick.Invoke();
    Type("Again");
    // Confirming "Again" has already posted it once. That refusal must be over before the send
    // button is tapped, so that Answered waits for the second packet, which posts the kept text
    // again.
    Settle();
    ASSERT_TRUE(Answered(352, [&] { board->m_OkChangCliack->onClick.Invoke(); }));
    EXPECT_EQ(board->m_LabInPut->printedText(), "Again");
  }
}

TEST_F(AllianceOfficeTest, TheMenuShowsTheRanksPanelAndTheRecruitButtonFlipsItsCaption) {
  const auto menu = QyrAlianceFunction::ShowFunctions(3);
  ASSERT_TRUE(menu);
  // Rank r shows the panel with index r - 1, so rank 3 shows index 2 and hides the other four.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(menu->Panels[i]->activeSelf(), i == 2) << i;
  // Rank 0 has no panel; the call leaves the one already shown.
  menu->SetAlianceLeve(0);
  EXPECT_TRUE(menu->Panels[2]->activeSelf());
  menu->SetAlianceLeve(5);
  EXPECT_EQ(menu->m_zhaomu_type->text(), Lang("alliance_join_029"));
  struct Case {
    int sent;
    const char* caption;
  };
  // The order matters, as each tap flips the join type left by the one before: the menu starts at
  // 0, the first tap sends 1 and the second sends 0. The packet carries the new value, not the old
  // one.
  for (const Case c : {Case{1, "alliance_join_030"}, Case{0, "alliance_join_029"}}) {
    ASSERT_TRUE(Answered(324, [&] { menu->AlianceZhaomu->onClick.Invoke(); }));
    EXPECT_EQ(Decode<alliance::AllianceReq>(Packets(324).back()).intparam(), c.sent);
    EXPECT_EQ(menu->m_zhaomu_type->text(), Lang(c.caption));
    EXPECT_EQ(Own()->jointype(), c.sent);
  }
}

TEST_F(AllianceOfficeTest, TheLeadersEditsApplyOnlyWhenTheServerAgrees) {
  const auto menu = QyrAlianceFunction::ShowFunctions(5);
  ASSERT_TRUE(menu);
  // The badge code is read from the right: two digits of totem, one of base, and what remains is
  // the colour. "2315" gives totem 15, base 3, colour 2, while "315" has no digit left for the
  // colour and gives 0.
  ASSERT_TRUE(Answered(347, [&] { menu->OnBgChangeCallBack("2315"); }));
  const auto badge = Decode<alliance::AllianceReq>(Packets(347).back());
  EXPECT_EQ(badge.logocolor(), 2);
  EXPECT_EQ(badge.logobase(), 3);
  EXPECT_EQ(badge.logototem(), 15);
  EXPECT_EQ(Own()->basic().logototem(), 15);
  ASSERT_TRUE(Answered(347, [&] { menu->OnBgChangeCallBack("315"); }));
  EXPECT_EQ(Decode<alliance::AllianceReq>(Packets(347).back()).logocolor(), 0);
  menu->OnBgChangeCallBack("12a");  // no badge code: nothing sent
  ASSERT_TRUE(Answered(320, [&] { menu->InputNameCallBack("Hold [b]fast"); }));
  EXPECT_EQ(Own()->slogan(), "Hold [b]fast");
  ASSERT_TRUE(Answered(346, [&] { menu->OnCallBack("2"); }));
  EXPECT_EQ(Own()->basic().language(), "2");
  // Two packets for three codes: "12a" was dropped before sending.
  EXPECT_EQ(Packets(347).size(), 2u);
  // Both badge changes and the slogan report the same text; the language has its own.
  EXPECT_EQ(HudTexts(),
            (std::vector<std::string>{Lang("alliance_slogansuccess"), Lang("alliance_slogansuccess"),
                                      Lang("alliance_slogansuccess"), Lang("alliance_languagesuccess")}));
  for (const int cmd : {320, 346, 347}) office.SetStatus(cmd, 9);
  ASSERT_TRUE(Answered(320, [&] { menu->InputNameCallBack("Refused"); }));
  ASSERT_TRUE(Answered(346, [&] { menu->OnCallBack("3"); }));
  // "1864" would set base 8, so the base still being 3 below shows that the refused badge was not
  // applied.
  ASSERT_TRUE(Answered(347, [&] { menu->OnBgChangeCallBack("1864"); }));
  EXPECT_EQ(Own()->slogan(), "Hold [b]fast");
  EXPECT_EQ(Own()->basic().language(), "2");
  EXPECT_EQ(Own()->basic().logobase(), 3);
}

TEST_F(AllianceOfficeTest, LeavingAsksTwiceAndARefusedLeaveKeepsTheAlliance) {
  Keep(3);
  const auto menu = QyrAlianceFunction::ShowFunctions(3);
  ASSERT_TRUE(menu);
  // Cancelling either question sends nothing.
  for (int cancelAt = 0; cancelAt < 2; ++cancelAt) {
    menu->m_OutAliance_Btn3->onClick.Invoke();
    if (cancelAt == 1) Confirm();
    ASSERT_TRUE(Dialog());
    Dialog()->CancelOnClick();
  }
  Settle();
  EXPECT_TRUE(Packets(306).empty());
  directory.SetStatus(306, 8);
  menu->m_OutAliance_Btn3->onClick.Invoke();
  Confirm();
  // The first confirmation only brings up the second question, so it stays outside Answered;
  // packet 306 goes out with this one.
  ASSERT_TRUE(Answered(306, [&] { Confirm(); }));
  ASSERT_TRUE(Own());
  EXPECT_TRUE(SystemLines().empty());
  // Status 0 makes the server agree again. The menu is shown once more before the next attempt,
  // and the earlier handle still serves it.
  directory.SetStatus(306, 0);
  QyrAlianceFunction::ShowFunctions(3);
  menu->m_OutAliance_Btn3->onClick.Invoke();
  Confirm();
  ASSERT_TRUE(Answered(306, [&] { Confirm(); }));
  EXPECT_FALSE(Own());
  // The line tells the alliance chat who left, and it is sent only for the accepted leave: the
  // refused one above produced none.
  EXPECT_EQ(SystemLines(), std::vector<std::string>{Sys("1_Ada")});
  EXPECT_FALSE(Active(M::UIMANAGE_QyrAlianceFunction));
  ASSERT_TRUE(Dialog());
  EXPECT_EQ(Dialog()->m_contentLabel->text(), Lang("alliance_info_019"));
}

TEST_F(AllianceOfficeTest, DisbandingDropsTheAllianceOnlyWhenTheServerAgrees) {
  const auto menu = QyrAlianceFunction::ShowFunctions(5);
  ASSERT_TRUE(menu);
  office.SetStatus(301, 2);
  menu->m_ClearAliance_Btn->onClick.Invoke();
  // Disbanding asks once, unlike leaving, so a single confirmation sends packet 301.
  ASSERT_TRUE(Answered(301, [&] { Confirm(); }));
  EXPECT_TRUE(Own());
  // The menu closes even when the server refuses, which is why it is shown again for the second
  // attempt.
  EXPECT_FALSE(Active(M::UIMANAGE_QyrAlianceFunction));
  office.SetStatus(301, 0);
  QyrAlianceFunction::ShowFunctions(5);
  menu->m_ClearAliance_Btn->onClick.Invoke();
  ASSERT_TRUE(Answered(301, [&] { Confirm(); }));
  EXPECT_FALSE(Own());
}

}  // namespace
