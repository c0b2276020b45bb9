// The member list, the ranking, the rank privileges, the member actions and the rank change,
// against the loopback fake server's members.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "alliance/AllianceScreens.h"
#include "alliance/QyrAlianceMembers.h"
#include "alliance/QyrAllianceMemberControl.h"
#include "alliance/QyrRankLeve.h"
#include "alliance/QyrRankList.h"
#include "data/LanguageString.h"
#include "net/proto/alliance.pb.h"
#include "player/RoleInfo.h"
#include "tests/alliance/AllianceWindowsFixture.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace {

using namespace alliancetest;
using Mode = QyrAlianceMembers_ViewType;
using support::Member;

// Opens the member windows against a scripted member list and checks both ends: the rows, dialogs
// and toasts on the client, and the requests the server received. SetMembers comes before a window
// is shown, because the window asks for the list (323) when it opens. Fixture and server are
// shared by all the cases of a table, so the loops compare counts taken beforehand or reset what
// the previous case left.
class MemberWindowsTest : public alliancetest::AllianceWindowsFixture {
 protected:
  void SetUp() override {
    AllianceWindowsFixture::SetUp();
    // Replaces the mail screen by a recorder, so that a test can see which member's name was
    // passed on.
    AllianceScreens::Current().ShowMemberMail = [this](const std::string& name) { mails.push_back(name); };
  }

  // The member list shown in that mode once its rows are built.
  engine::Ref<QyrAlianceMembers> List(Mode mode = Mode::Manger) {
    // Counted before opening, so that a request from an earlier call in the same test is not taken
    // for this one.
    const std::size_t before = Packets(323).size();
    auto list = QyrAlianceMembers::ShowMembers(mode, kAlliance);
    if (!list || !StepUntil([&] { return Packets(323).size() > before; })) return {};
    // The count proves only that the request reached the server; settling gives the reply time to
    // arrive and fill the rows.
    Settle();
    return list;
  }
  // The rows as "T<rank>:<count>" for titles and member names, in grid order.
  static std::vector<std::string> Rows(const QyrAlianceMembers& list) {
    std::vector<std::string> out;
    for (const QyrAlianceMembersCell* cell : Cells(list))
      out.push_back(cell->m_IsTitle ? "T" + std::to_string(cell->m_Member_leve) + ":" +
                                          std::to_string(cell->m_Members_number)
                                    : cell->AlianceData.name());
    return out;
  }
  // Each child of the grid is a holder with the cell on its first child. Hidden or empty holders
  // are passed over. The pointers are borrowed from the list's rows, so fetch them again after a
  // reload.
  static std::vector<QyrAlianceMembersCell*> Cells(const QyrAlianceMembers& list) {
    std::vector<QyrAlianceMembersCell*> out;
    const engine::Transform& grid = list.m_gridTr->transform();
    for (int i = 0; i < grid.childCount(); ++i) {
      const auto holder = grid.GetChild(i);
      if (!holder->gameObject().activeSelf() || holder->childCount() == 0) continue;
      if (auto cell = holder->GetChild(0)->gameObject().GetComponent<QyrAlianceMembersCell>())
        out.push_back(cell.Get());
    }
    return out;
  }
  // Looks at member rows only and gives null for a name that is not listed. A folded group's
  // members are not listed either.
  static QyrAlianceMembersCell* CellOf(const QyrAlianceMembers& list, const std::string& name) {
    for (QyrAlianceMembersCell* cell : Cells(list))
      if (!cell->m_IsTitle && cell->AlianceData.name() == name) return cell;
    return nullptr;
  }
  // Finds the title by rank. Titles exist for empty groups too, but a list without members has
  // none, and the result is then null.
  static QyrAlianceMembersCell* TitleOf(const QyrAlianceMembers& list, int rank) {
    for (QyrAlianceMembersCell* cell : Cells(list))
      if (cell->m_IsTitle && cell->m_Member_leve == rank) return cell;
    return nullptr;
  }
  std::vector<std::string> mails;
};

// ---- The member list ----

TEST_F(MemberWindowsTest, TheListGroupsByRankLeaderFirstInTheRepliesOrder) {
  struct Case {
    const char* name;
    std::vector<alliance::AllianceMemberInfo> members;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"no members: no rows, not even titles", {}, {}},
      {"only rank 1: five titles, four empty",
       {Member(11, "Ann", 1), Member(12, "Bo", 1)},
       {"T5:0", "T4:0", "T3:0", "T2:0", "T1:2", "Ann", "Bo"}},
      {"every rank, a member of rank 7 left out",
       {Member(kPlayer, "Ada", 5), Member(21, "Zed", 2), Member(22, "Cy", 4), Member(23, "Al", 2),
        Member(24, "Odd", 7)},
       {"T5:1", "Ada", "T4:1", "Cy", "T3:0", "T2:2", "Zed", "Al", "T1:0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    members.SetMembers(c.members);
    auto list = List();
    ASSERT_TRUE(list);
    // In the last case Zed comes before Al in the rank 2 group because the reply names him first;
    // the names themselves are not sorted. Rank 7 has no title, so Odd appears nowhere and adds to
    // no count.
    EXPECT_EQ(Rows(*list), c.rows);
    for (QyrAlianceMembersCell* cell : Cells(*list))
      if (cell->m_IsTitle) {
        // An angle of 0 marks an open group; folding turns the arrow to 90.
        EXPECT_EQ(cell->Sprit_Isopen->transform().localEulerAngles().z, 0.0f);
      }
  }
}

TEST_F(MemberWindowsTest, FoldingRemovesExactlyTheGroupsRowsAndUnfoldingPutsThemBackInOrder) {
  members.SetMembers(
      {Member(kPlayer, "Ada", 5), Member(21, "Zed", 2), Member(22, "Al", 2), Member(23, "Cy", 1)});
  auto list = List();
  ASSERT_TRUE(list);
  const std::vector<std::string> all = {"T5:1", "Ada", "T4:0", "T3:0", "T2:2", "Zed", "Al", "T1:1", "Cy"};
  ASSERT_EQ(Rows(*list), all);
  TitleOf(*list, 4)->OnBtnClick();  // an empty group does nothing
  EXPECT_EQ(Rows(*list), all);
  // The same title pointer is used for folding and unfolding, so the title row has to survive
  // both; only the member rows come and go.
  QyrAlianceMembersCell* title = TitleOf(*list, 2);
  title->OnBtnClick();
  EXPECT_EQ(Rows(*list), (std::vector<std::string>{"T5:1", "Ada", "T4:0", "T3:0", "T2:2", "T1:1", "Cy"}));
  EXPECT_FLOAT_EQ(title->Sprit_Isopen->transform().localEulerAngles().z, 90.0f);
  // The titles keep their special height at their new places.
  EXPECT_EQ(list->m_gridTr->SpecialCellHeithtDic,
            (std::map<int, float>{{0, 50.0f}, {2, 50.0f}, {3, 50.0f}, {4, 50.0f}, {5, 50.0f}}));
  Settle();
  title->OnBtnClick();
  EXPECT_EQ(Rows(*list), all);
  EXPECT_FLOAT_EQ(title->Sprit_Isopen->transform().localEulerAngles().z, 0.0f);
}

TEST_F(MemberWindowsTest, TheRowButtonByModeAndNoneOnTheOwnRow) {
  members.SetMembers({Member(kPlayer, "Ada", 5), Member(21, "Zed", 2)});
  for (const Mode mode :
       {Mode::Manger, Mode::stay, Mode::helpFriends, Mode::translateRes, Mode::abdicate, Mode::check}) {
    SCOPED_TRACE(static_cast<int>(mode));
    auto list = List(mode);
    ASSERT_TRUE(list);
    // The player's own row has no button in any of the modes.
    EXPECT_FALSE(CellOf(*list, "Ada")->Funstion_btn->gameObject().activeSelf());
    QyrAlianceMembersCell* other = CellOf(*list, "Zed");
    EXPECT_TRUE(other->Funstion_btn->gameObject().activeSelf());
    // The mode's numeric value is the index into the captions, so the enum and the array have to
    // keep the same order.
    EXPECT_EQ(other->Lab_FunctionTitle->text(),
              QyrAlianceMembersCell::functionTitleArr[static_cast<std::size_t>(mode)]);
    EXPECT_EQ(other->manageLable->text(),
              mode == Mode::abdicate ? "mail_subtitle_4009" : "alliance_rally_001");
  }
}

TEST_F(MemberWindowsTest, InModeCheckTheButtonsDoNothing) {
  members.SetMembers({Member(kPlayer, "Ada", 5), Member(21, "Zed", 2)});
  auto list = List(Mode::check);
  ASSERT_TRUE(list);
  // Counts packets of every command, so any request at all would show up, not just the ones a row
  // button is known to send.
  const std::size_t sent = server.Received().size();
  CellOf(*list, "Zed")->OnBtnClick();
  Settle();
  EXPECT_EQ(server.Received().size(), sent);
  EXPECT_FALSE(Active(M::UIMANAGE_QyrAllianceMemberControl));
  // The dialog may not have been created yet; a missing one and a hidden one both pass.
  EXPECT_FALSE(Dialog() && Dialog()->gameObject().activeInHierarchy());
}

TEST_F(MemberWindowsTest, NamesFromOutsideAreShownLiterally) {
  auto member = Member(21, "[ff0000]Zed", 2);
  // The brackets look like label markup. The checks read the printed text, where a tag taken as
  // markup would be missing.
  member.set_nickname("[b]z");
  members.SetMembers({member});
  auto list = List();
  ASSERT_TRUE(list);
  QyrAlianceMembersCell* cell = CellOf(*list, "[ff0000]Zed");
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->Lab_Members_name->printedText(), "[ff0000]Zed");
  EXPECT_EQ(cell->Lab_NickName->printedText(), "[b]z");
}

TEST_F(MemberWindowsTest, AHandOverFromTheListAsksTwiceAndOnSuccessClosesTheListAndTheMenu) {
  members.SetMembers({Member(kPlayer, "Ada", 5), Member(21, "Zed", 2)});
  auto list = List(Mode::abdicate);
  ASSERT_TRUE(list);
  CellOf(*list, "Zed")->OnBtnClick();
  EXPECT_EQ(Dialog()->m_contentLabel->text(), "alliance_info_025");
  // Answers the first question, which leads to the second one. Nothing may go to the server in
  // between, hence the check for an empty 311 list.
  Confirm();
  EXPECT_EQ(Dialog()->m_contentLabel->text(), "alliance_info_026");
  EXPECT_TRUE(Packets(311).empty());
  ASSERT_TRUE(Answered(311, [&] { Confirm(); }));
  EXPECT_EQ(Decode<alliance::AllianceReq>(Packets(311).back()).targetuid(), 21);
  // A successful hand-over takes the player from rank 5 to rank 4 at once, without the list being
  // loaded again.
  EXPECT_EQ(OwnRank(), 4);
  // The posted line begins with a number for its kind, here 3 for a hand-over, followed by the new
  // leader's name.
  EXPECT_EQ(SystemLines(), (std::vector<std::string>{Sys("3_Zed")}));
  EXPECT_FALSE(Active(M::UIMANAGE_QyrAlianceMember));
  EXPECT_FALSE(Active(M::UIMANAGE_QyrAlianceFunction));
}

TEST_F(MemberWindowsTest, ARefusedHandOverChangesNothing) {
  members.SetMembers({Member(kPlayer, "Ada", 5), Member(21, "Zed", 2)});
  // Makes the server refuse although both questions are confirmed, so whatever the client changes
  // before the answer would show below.
  members.SetStatus(311, 1);
  auto list = List(Mode::abdicate);
  ASSERT_TRUE(list);
  CellOf(*list, "Zed")->OnBtnClick();
  Confirm();
  ASSERT_TRUE(Answered(311, [&] { Confirm(); }));
  EXPECT_EQ(OwnRank(), 5);
  EXPECT_TRUE(SystemLines().empty());
  EXPECT_TRUE(Active(M::UIMANAGE_QyrAlianceMember));
}

TEST_F(MemberWindowsTest, TheListAndTheRankingAskingTogetherEachGetTheirOwnReply) {
  members.SetMembers({Member(kPlayer, "Ada", 5, 100), Member(21, "Zed", 2, 900)});
  // Both windows send 323 and neither reply is awaited in between. If the second request took over
  // the first one's handler, the list would stay without rows.
  auto list = QyrAlianceMembers::ShowMembers(Mode::Manger, kAlliance);
  auto ranking = QyrRankList::ShowRankList(kAlliance);
  ASSERT_TRUE(list && ranking);
  // Two requests on the server are not enough to go on; the ranking's rows show that replies have
  // begun to arrive, and settling covers the rest.
  ASSERT_TRUE(StepUntil([&] { return Packets(323).size() == 2 && !ranking->m_rows.empty(); }));
  Settle();
  EXPECT_EQ(Rows(*list), (std::vector<std::string>{"T5:1", "Ada", "T4:0", "T3:0", "T2:1", "Zed", "T1:0"}));
  EXPECT_EQ(ranking->m_rows.size(), 2u);
}

// ---- The ranking and the privileges ----

TEST_F(MemberWindowsTest, TheRankingSortsByPowerKeepingTheOrderOfEqualPowers) {
  // Two members share the power 900. The reply has first900 ahead of Ada and the ranking has to
  // keep them so, which a sort that is not stable could break.
  members.SetMembers({Member(31, "p500", 2, 500), Member(32, "first900", 2, 900),
                      Member(kPlayer, "Ada", 5, 900), Member(34, "p100", 1, 100)});
  auto ranking = QyrRankList::ShowRankList(kAlliance);
  ASSERT_TRUE(ranking);
  ASSERT_TRUE(StepUntil([&] { return ranking->m_rows.size() == 4; }));
  std::vector<std::string> names;
  std::vector<float> ys;
  for (const auto& row : ranking->m_rows) {
    const auto cell = row->gameObject().GetComponent<QyrRankListCell>();
    // Builds one string from a row's place, name and power, with a star where the selection sprite
    // shows. Only the player's own row should have it.
    names.push_back(cell->Lab_RankNumber->text() + " " + cell->Lab_PlayerName->text() + " " +
                    cell->Lab_PlayerPower->text() +
                    (cell->Spr_Select->gameObject().activeSelf() ? " *" : ""));
    ys.push_back(row->localPosition().y);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"1 first900 900", "2 Ada 900 *", "3 p500 500", "4 p100 100"}));
  // Rows are 60 apart and grow downwards from 0, so the fourth is at -180.
  EXPECT_EQ(ys, (std::vector<float>{0.0f, -60.0f, -120.0f, -180.0f}));
  EXPECT_EQ(ranking->Lab_RankLeve->text(), "alliance_info_0092");
  // The header repeats the player's own power, 900, and not the top or the total.
  EXPECT_EQ(ranking->Lab_PlayerPower->text(), LanguageString::GetLang("TS_tip_018") + ":900");
}

TEST_F(MemberWindowsTest, APrivilegeRowShowsAStarForEachRankHoldingIt) {
  auto window = QyrRankLeve::ShowRankLeve();
  ASSERT_TRUE(window);
  ASSERT_EQ(window->m_rows.size(), 2u);  // the sample table's two rights
  struct Case {
    std::string desc;
    std::vector<bool> stars;  // ranks 1 to 5
  };
  const Case cases[] = {{"league_right_invite", {false, false, true, true, true}},
                        {"league_right_disband", {false, false, false, false, true}}};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(cases[i].desc);
    // The stars are stored from rank 1 upwards, so the invite right with stars at indices 2 to 4
    // belongs to ranks 3, 4 and 5.
    const auto cell = window->m_rows[i]->gameObject().GetComponent<QyrRankLeveCell>();
    EXPECT_EQ(cell->Lab_AlianceName->text(), cases[i].desc);
    std::vector<bool> shown;
    for (const auto& star : cell->Spr_Star) shown.push_back(star->gameObject().activeSelf());
    EXPECT_EQ(shown, cases[i].stars);
  }
}

// ---- Member management ----

TEST_F(MemberWindowsTest, TheRankTestsOfTheActionsWindow) {
  struct Case {
    int own, target;
    bool allowed;
  };
  // Outranking the member is needed but not enough: 3 may act on 2, while 2 may not act on 1. An
  // equal rank is refused, as 3 on 3 shows.
  const Case cases[] = {{3, 2, true}, {3, 3, false}, {3, 4, false}, {2, 1, false}, {5, 4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.own) + " on " + std::to_string(c.target));
    SetOwnRank(c.own);
    auto control = QyrAllianceMemberControl::ShowMemberControl();
    ASSERT_TRUE(control);
    control->InitData(Member(21, "Zed", c.target), {});
    // Taken before both attempts. A refused case adds one text for the rank change and one for the
    // kick, hence the 2 below.
    const std::size_t toasts = HudTexts().size();
    control->OnUpORDownBtnClick();
    EXPECT_EQ(Active(M::UIMANAGE_QyrMemberLeveUpDown), c.allowed);
    if (!c.allowed) {
      EXPECT_EQ(HudTexts().back(), "alliance_function_042");
    }
    // Put away by hand, or an allowed case would leave the window open and the next case's check
    // would find it.
    registry->HideUINode(M::UIMANAGE_QyrMemberLeveUpDown, 5.0f);
    // The window is shown and filled anew, so that the kick does not depend on what the rank
    // change did to it.
    control = QyrAllianceMemberControl::ShowMemberControl();
    control->InitData(Member(21, "Zed", c.target), {});
    control->OnGoOutAlianceBtnClick();
    const bool asked = Dialog() && Dialog()->gameObject().activeInHierarchy();
    EXPECT_EQ(asked, c.allowed);
    if (!c.allowed) {
      EXPECT_EQ(HudTexts().size(), toasts + 2);
    }
    // Cancelled so that no kick is sent and the question is closed when the next case looks for
    // one.
    if (asked) Dialog()->CancelOnClick();
  }
}

TEST_F(MemberWindowsTest, AKickPostsItsLineAndReloadsOnlyWhenTheServerAgrees) {
  struct Case {
    const char* name;
    int status;  // scripted; -1: the server's rank rule (allowed here)
    bool kicked;
  };
  for (const Case& c : {Case{"refused", 1, false}, Case{"accepted", -1, true}}) {
    SCOPED_TRACE(c.name);
    members.SetMembers({Member(kPlayer, "Ada", 5), Member(21, "Zed", 2)});
    // With -1 no status is scripted and the fake server decides by its own rank rule, which lets
    // rank 5 remove rank 2.
    if (c.status >= 0) members.SetStatus(309, c.status);
    auto list = List();
    ASSERT_TRUE(list);
    CellOf(*list, "Zed")->OnBtnClick();
    ASSERT_TRUE(Active(M::UIMANAGE_QyrAllianceMemberControl));
    auto control = registry->GetUINode<QyrAllianceMemberControl>(M::UIMANAGE_QyrAllianceMemberControl);
    control->OnGoOutAlianceBtnClick();
    EXPECT_EQ(Dialog()->m_contentLabel->text(), "alliance_function_046");
    // Taken after the list has loaded, so the difference below is the reload alone: 0 when
    // refused, 1 when accepted.
    const std::size_t lists = Packets(323).size();
    ASSERT_TRUE(Answered(309, [&] { Confirm(); }));
    const auto req = Decode<alliance::AllianceReq>(Packets(309).back());
    EXPECT_EQ(req.allianceid(), kAlliance);
    EXPECT_EQ(req.targetuid(), 21);
    // The kick's line has the kind number 4 and the member's name. It may be posted only after the
    // server has agreed.
    EXPECT_EQ(SystemLines(), c.kicked ? std::vector<std::string>{Sys("4_Zed")} : std::vector<std::string>{});
    EXPECT_EQ(Packets(323).size(), lists + (c.kicked ? 1 : 0));
    EXPECT_EQ(Active(M::UIMANAGE_QyrAllianceMemberControl), !c.kicked);
    if (c.kicked) {
      // The list opened before the kick has refreshed itself: Zed is gone and his group's title
      // stays with a count of 0.
      EXPECT_EQ(Rows(*list), (std::vector<std::string>{"T5:1", "Ada", "T4:0", "T3:0", "T2:0", "T1:0"}));
    }
    // A scripted status stays until cleared, and the accepted case would otherwise be refused as
    // well.
    members.ClearStatus(309);
    // Moves the starting point for SystemLines past the calls recorded so far, so the next case
    // sees only its own lines.
    lines = java->calls().size();
  }
}

TEST_F(MemberWindowsTest, TheRankChangeDialogAsATable) {
  struct Case {
    const char* name;
    int own;
    int chosen;
    int status;  // scripted; -1: the server's rank rule
    bool sent;
    bool posted;
  };
  // The chosen rank has to be below the player's own: with own rank 4, rank 3 is sent and rank 4
  // is stopped on the client with a toast. The member's current rank 2 is no special case and goes
  // out like any other.
  const Case cases[] = {
      {"a rank equal to the own one", 4, 4, -1, false, false},
      {"a rank above it", 3, 4, -1, false, false},
      {"a lower rank is sent", 4, 3, -1, true, true},
      {"the current rank may be sent again", 4, 2, -1, true, true},
      {"a refusal posts nothing and reloads nothing", 4, 3, 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lines = java->calls().size();
    SetOwnRank(c.own);
    // The own rank is set twice, in the player's record and in the server's member list, so that
    // the client's test and the server's rank rule work with the same number.
    members.SetMembers({Member(kPlayer, "Ada", c.own), Member(21, "Zed", 2)});
    members.ClearStatus(326);
    if (c.status >= 0) members.SetStatus(326, c.status);
    int reloads = 0;
    auto dialog = QyrMemberLeveUpDown::ShowLeveUpDown();
    ASSERT_TRUE(dialog);
    dialog->Init(Member(21, "Zed", 2), [&] { ++reloads; });
    Settle();  // the toggles start
    // The dialog starts on the member's current rank. Toggles are indexed from 0, so rank 2 is
    // toggle 1 and the chosen rank below is reduced by one.
    EXPECT_EQ(dialog->m_nowSelectLeve, 2);
    EXPECT_TRUE(dialog->TOG_leve[1]->value());
    EXPECT_EQ(dialog->Now_Aliance_leve->text(), "alliance_function_035");
    dialog->TOG_leve[static_cast<std::size_t>(c.chosen - 1)]->Set(true);
    EXPECT_EQ(dialog->m_nowSelectLeve, c.chosen);
    // Earlier cases have already sent 326, so only growth from here counts.
    const std::size_t before = Packets(326).size();
    if (c.sent) {
      ASSERT_TRUE(Answered(326, [&] { dialog->OnChangeBtnClick(); }));
      EXPECT_EQ(Decode<alliance::AllianceReq>(Packets(326).back()).intparam(), c.chosen);
      EXPECT_EQ(Decode<alliance::AllianceReq>(Packets(326).back()).targetuid(), 21);
    } else {
      dialog->OnChangeBtnClick();
      Settle();
      EXPECT_EQ(Packets(326).size(), before);
      EXPECT_EQ(HudTexts().back(), "alliance_join_023");
    }
    // This line names the kind 2, the member, the player who acted and the new rank: choosing 3
    // gives "2_Zed_Ada_3".
    EXPECT_EQ(SystemLines(), c.posted ? std::vector<std::string>{Sys("2_Zed_Ada_" + std::to_string(c.chosen))}
                                      : std::vector<std::string>{});
    // The callback given to Init runs once after an accepted change, and not at all after a
    // refusal or a choice that was never sent.
    EXPECT_EQ(reloads, c.posted ? 1 : 0);
    EXPECT_EQ(Active(M::UIMANAGE_QyrMemberLeveUpDown), !c.posted);
    // A case that changed nothing leaves the dialog open, so it is hidden before the next one
    // starts.
    registry->HideUINode(M::UIMANAGE_QyrMemberLeveUpDown, 5.0f);
  }
}

TEST_F(MemberWindowsTest, TheFifthButtonHandsOverForTheLeaderAndTakesOverOnTheLeadersRow) {
  struct Case {
    const char* name;
    int own, target;
    bool shown;
    const char* caption;
  };
  // Two conditions show the button: an own rank of 5, or a target of rank 5. With 4 on 3 neither
  // holds, and the caption is then not compared.
  const Case cases[] = {{"the leader on any row", 5, 1, true, "mail_subtitle_4009"},
                        {"a member on the leader's row", 2, 5, true, "alliance_function_028"},
                        {"a member on another row", 4, 3, false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetOwnRank(c.own);
    auto control = QyrAllianceMemberControl::ShowMemberControl();
    control->InitData(Member(21, "Zed", c.target), {});
    EXPECT_EQ(control->m_KillTheMger_Btn->gameObject().activeSelf(), c.shown);
    // The caption is a label on the button's first child.
    const auto caption =
        control->m_KillTheMger_Btn->transform().GetChild(0)->gameObject().GetComponent<widgets::UILabel>();
    if (c.shown) {
      EXPECT_EQ(caption->text(), c.caption);
    }
  }
}

TEST_F(MemberWindowsTest, AfterHandingOverTheNewLeadersRowOnlyTakesOver) {
  members.SetMembers({Member(kPlayer, "Ada", 5), Member(21, "Zed", 2)});
  int reloads = 0;
  auto control = QyrAllianceMemberControl::ShowMemberControl();
  control->InitData(Member(21, "Zed", 2), [&] { ++reloads; });
  // One press sends the hand-over from this window, whereas the member list asks two questions
  // first.
  ASSERT_TRUE(Answered(311, [&] { control->m_KillTheMger_Btn->onClick.Invoke(); }));
  EXPECT_EQ(OwnRank(), 4);
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(SystemLines(), (std::vector<std::string>{Sys("3_Zed")}));
  EXPECT_FALSE(Active(M::UIMANAGE_QyrAllianceMemberControl));
  // The window closed itself after the hand-over, so it is opened again, with Zed now at rank 5.
  // The same button then has the other meaning and sends 325.
  control = QyrAllianceMemberControl::ShowMemberControl();
  control->InitData(Member(21, "Zed", 5), [&] { ++reloads; });
  ASSERT_TRUE(Answered(325, [&] { control->m_KillTheMger_Btn->onClick.Invoke(); }));
  // Still the one hand-over from before: the second press did not send 311 again.
  EXPECT_EQ(Packets(311).size(), 1u);
  EXPECT_EQ(OwnRank(), 5);
  EXPECT_EQ(reloads, 2);
  EXPECT_EQ(SystemLines().size(), 1u);  // a take-over posts no line
}

TEST_F(MemberWindowsTest, AFailedTakeOverShowsItsToastAndKeepsTheRank) {
  SetOwnRank(3);
  // With own rank 3 and a target of rank 5 the button means a take-over, which is the request
  // scripted to fail here.
  members.SetMembers({Member(kPlayer, "Ada", 3), Member(21, "Zed", 5)});
  members.SetStatus(325, 1);
  auto control = QyrAllianceMemberControl::ShowMemberControl();
  control->InitData(Member(21, "Zed", 5), {});
  ASSERT_TRUE(Answered(325, [&] { control->OnKillTheMgerBtnClick(); }));
  EXPECT_EQ(HudTexts().back(), "alliance_function_033");
  // The rank changes only on success, so a failed take-over leaves it at 3.
  EXPECT_EQ(OwnRank(), 3);
}

TEST_F(MemberWindowsTest, ThePersonButtonOnlyClosesAndTheMailButtonWritesToTheMember) {
  auto control = QyrAllianceMemberControl::ShowMemberControl();
  control->InitData(Member(21, "Zed", 2), {});
  // The HUD showing again asks for the mail list (131); nothing else goes out.
  const auto sent = [&] { return server.Received().size() - Packets(131).size(); };
  // Mail list requests are subtracted, so this number moves only if one of the two buttons sends
  // something.
  const std::size_t before = sent();
  control->OnSendMailBtnClick();
  // The member's name reaches the recorder from SetUp; writing a mail leaves the window open,
  // while the person button closes it.
  EXPECT_EQ(mails, (std::vector<std::string>{"Zed"}));
  EXPECT_TRUE(Active(M::UIMANAGE_QyrAllianceMemberControl));
  control->OnPersonInforBtnClick();
  EXPECT_FALSE(Active(M::UIMANAGE_QyrAllianceMemberControl));
  Settle();
  EXPECT_EQ(sent(), before);
}

}  // namespace
