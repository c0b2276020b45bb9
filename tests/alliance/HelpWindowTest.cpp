// The help window: the rows of the other members' requests, the own-request and coin panels, and
// help one and help all against the loopback fake server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alliance/AllPopTips.h"
#include "alliance/QyrAlianceController.h"
#include "alliance/QyrAlianceHelp.h"
#include "core/Global.h"
#include "data/LanguageString.h"
#include "player/CRoleInfo.h"
#include "tests/alliance/AllianceWindowsFixture.h"
#include "ui/TsTools.h"

namespace {

using namespace alliancetest;
using support::Help;

// The requests live in the controller and not in the window, so the tests fill the controller
// first and then open the window, which sorts them: the player's own go to the two panels,
// building on Create and research on Science, and the other members' become rows. Help one and
// help all both use packet 308.
class HelpWindowTest : public AllianceWindowsFixture {
 protected:
  static QyrAlianceController& Controller() { return QyrAlianceController::Player(); }
  // The controller is shared by all the tests, so it is emptied first; otherwise requests from an
  // earlier test would turn up as extra rows.
  static void Requests(const std::vector<alliance::AllianceHelp>& requests) {
    Controller().DeleteAll();
    for (const auto& request : requests) Controller().UpdataHelpDictionary(&request);
  }
  // Skips inactive rows, so the index counts visible requests and cell 0 is the first one shown.
  static std::vector<QyrAlianceHelpCell*> Cells(const QyrAlianceHelp& window) {
    std::vector<QyrAlianceHelpCell*> out;
    for (int i = 0; i < window.m_gridTr->childCount(); ++i) {
      const auto row = window.m_gridTr->GetChild(i);
      if (!row->gameObject().activeSelf()) continue;
      if (auto cell = row->gameObject().GetComponent<QyrAlianceHelpCell>()) out.push_back(cell.Get());
    }
    return out;
  }
  // Reads the printed text, where a tag such as [b] in a player's name would be lost if the label
  // treated it as markup.
  static std::vector<std::string> Names(const QyrAlianceHelp& window) {
    std::vector<std::string> out;
    for (const auto* cell : Cells(window)) out.push_back(cell->Lab_PlayerName->printedText());
    return out;
  }
  static std::string Text(const engine::Transform& under, const std::string& name) {
    return TsTools::FindChildCom<widgets::UILabel>(&under, name)->text();
  }
  // The child has to exist under that name, because the result of Find is used directly.
  static bool Shown(const engine::Transform& under, const std::string& name) {
    return under.Find(name)->gameObject().activeSelf();
  }
  static float Bar(const engine::Transform& holder) {
    return holder.gameObject().GetComponent<widgets::UIProgressBar>()->value();
  }
};

TEST_F(HelpWindowTest, OnlyOwnRequestsGiveNoRowsTheEmptyLabelAndTheFilledPanels) {
  // Both requests belong to the player, so there are no rows and the empty label shows. The
  // building request at 3 of 5 fills its bar to 0.6, while the research request at 5 of 5 is
  // complete, which is when spr_yanse appears.
  Requests({Help(kPlayer, "Ada", 1, 1204, 3, 5), Help(kPlayer, "Ada", 2, 10100, 5, 5)});
  auto window = QyrAlianceHelp::ShowHelp();
  ASSERT_TRUE(window);
  EXPECT_TRUE(Cells(*window).empty());
  EXPECT_TRUE(window->NoSeacheItem->gameObject().activeSelf());
  ASSERT_TRUE(window->Create->gameObject().activeSelf());
  EXPECT_EQ(Text(*window->Create, "Label_Num"), "3/5");
  EXPECT_EQ(Text(*window->Create, "HelpType"), "alliance_help_002");
  EXPECT_FALSE(Shown(*window->Create, "spr_yanse"));
  EXPECT_FLOAT_EQ(Bar(*window->Create), 0.6f);
  ASSERT_TRUE(window->Science->gameObject().activeSelf());
  EXPECT_EQ(Text(*window->Science, "Label_Num"), "5/5");
  EXPECT_TRUE(Shown(*window->Science, "spr_yanse"));
  EXPECT_EQ(Text(*window->Science, "HelpType"), "alliance_help_001");
}

TEST_F(HelpWindowTest, WithOnlyAResearchRequestTheBuildingPanelStaysHidden) {
  // One help of five is not complete, so spr_yanse stays hidden here as well.
  Requests({Help(kPlayer, "Ada", 2, 10100, 1, 5)});
  auto window = QyrAlianceHelp::ShowHelp();
  ASSERT_TRUE(window);
  EXPECT_FALSE(window->Create->gameObject().activeSelf());
  EXPECT_TRUE(window->Science->gameObject().activeSelf());
  EXPECT_FALSE(Shown(*window->Science, "spr_yanse"));
}

TEST_F(HelpWindowTest, RowsShowTheRequestsSpacedByTheRowHeightWithNamesShownLiterally) {
  // The three requests come from other members, so all of them become rows, in the order they were
  // added. They also cover a partly filled, a full and an untouched bar.
  Requests(
      {Help(101, "[b]Bo", 1, 1204, 3, 5), Help(102, "Cy", 2, 10100, 5, 5), Help(103, "Di", 1, 1204, 0, 5)});
  auto window = QyrAlianceHelp::ShowHelp();
  ASSERT_TRUE(window);
  const auto cells = Cells(*window);
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_FALSE(window->NoSeacheItem->gameObject().activeSelf());
  EXPECT_EQ(cells[0]->Lab_PlayerName->printedText(), "[b]Bo");
  EXPECT_EQ(Text(cells[0]->tr_Slider->transform(), "Lab_HelpNumber"), "3/5");
  EXPECT_EQ(cells[0]->Lab_HelpType->text(),
            "alliance_help_002 " + LanguageString::GetLang("YXty_005") + "5" +
                LanguageString::GetLang("building_name_farm"));             // level 5, then the name
  EXPECT_EQ(cells[1]->Lab_HelpType->text(), "alliance_help_001 没有数据");  // no research row 10100
  EXPECT_FLOAT_EQ(cells[1]->tr_Slider->value(), 1.0f);
  EXPECT_EQ(cells[1]->Icon->spriteName(), "Character_2");
  // Rows are 90 units high and stack downwards, so the third lies two heights down, at -180.
  EXPECT_FLOAT_EQ(cells[2]->transform().localPosition().y, -2.0f * 90.0f);
}

TEST_F(HelpWindowTest, ABuildingRequestNamesTheBuildingRowAtItsLevel) {
  const auto text = QyrAlianceHelp::GetStrBuild(Help(101, "Bo", 1, 1204, 0, 5));
  EXPECT_EQ(text, LanguageString::GetLang("YXty_005") + "5" + LanguageString::GetLang("building_name_farm"));
  // No building row has this id, and the result is an empty text, unlike a research request, which
  // shows a placeholder when its row is missing.
  EXPECT_EQ(QyrAlianceHelp::GetStrBuild(Help(101, "Bo", 1, 9904, 0, 5)), "");
}

TEST_F(HelpWindowTest, BarsStayEmptyWithoutAMaximumAndWithinOne) {
  struct Case {
    double count, max;
    float share;
  };
  // 7 of 5 would be 1.4 and is held at 1, and a negative count is held at 0. With a maximum of 0
  // the division would give infinity for 3 and not-a-number for 0, so it has to be avoided.
  for (const Case& c :
       {Case{3, 5, 0.6f}, Case{3, 0, 0.0f}, Case{0, 0, 0.0f}, Case{7, 5, 1.0f}, Case{-1, 5, 0.0f}}) {
    SCOPED_TRACE(std::to_string(c.count) + " of " + std::to_string(c.max));
    EXPECT_FLOAT_EQ(QyrAlianceHelp::Share(c.count, c.max), c.share);
  }
}

TEST_F(HelpWindowTest, TheCoinPanelFollowsTheCoinAndAMissingOrZeroCapGivesAnEmptyBar) {
  auto window = QyrAlianceHelp::ShowHelp();
  ASSERT_TRUE(window);
  // The coin changes after the window has opened, so the panel has to follow the change without
  // being opened again. 25000 of 100000 is a quarter.
  CRoleInfo::SetAllianceCoin(25000);
  EXPECT_EQ(Text(*window->EveryDayCoin, "Label_EveryDayCoin"), "25000/100000");
  EXPECT_FLOAT_EQ(Bar(*window->EveryDayCoin), 0.25f);
  for (const char* cap : {"0", ""}) {
    SCOPED_TRACE(cap);
    // The cap is written before the coin is set, because setting the coin is what makes the panel
    // read it again. Both "0" and an empty text count as a cap of 0.
    Global::DicConstantConfig()["league_currency_max"] = cap;
    CRoleInfo::SetAllianceCoin(300);
    EXPECT_EQ(Text(*window->EveryDayCoin, "Label_EveryDayCoin"), "300/0");
    EXPECT_FLOAT_EQ(Bar(*window->EveryDayCoin), 0.0f);
  }
  // The configuration is global, so the empty cap must not stay behind for later tests.
  Global::DicConstantConfig().erase("league_currency_max");
}

TEST_F(HelpWindowTest, HelpOneRemovesItsRequestAndHelpAllEmptiesTheListAndTheOwnPanels) {
  Requests(
      {Help(kPlayer, "Ada", 1, 1204, 3, 5), Help(101, "Bo", 1, 1204, 3, 5), Help(102, "Cy", 1, 1204, 1, 5)});
  auto window = QyrAlianceHelp::ShowHelp();
  ASSERT_TRUE(window);
  // The player's own request is in the controller too but makes no row.
  ASSERT_EQ(Names(*window), (std::vector<std::string>{"Bo", "Cy"}));
  // The first cell is Bo's, so the request has to carry Bo's id, 101, as its target. Only that row
  // may go when the reply comes.
  ASSERT_TRUE(Answered(308, [&] { Cells(*window)[0]->Btn_Help->onClick.Invoke(); }));
  const auto one = Decode<alliance::AllianceReq>(Packets(308).back());
  EXPECT_EQ(one.targetuid(), 101);
  EXPECT_EQ(one.item1(), 1011);
  EXPECT_EQ(Names(*window), (std::vector<std::string>{"Cy"}));
  ASSERT_TRUE(Answered(308, [&] { window->m_HelpAlll->onClick.Invoke(); }));
  // The flag tells help all from help one, since both are packet 308.
  EXPECT_TRUE(Decode<alliance::AllianceReq>(Packets(308).back()).isimmediately());
  EXPECT_TRUE(Names(*window).empty());
  // Help all clears the whole controller, the player's own request included, which is why the
  // building panel then disappears.
  EXPECT_TRUE(Controller().GetHelpData().empty());
  EXPECT_FALSE(window->Create->gameObject().activeSelf());
  // The next push brings a request back.
  server.Push(support::MemberAnswers::HelpPush(Help(103, "Di", 1, 1204, 0, 5)));
  ASSERT_TRUE(StepUntil([&] { return Names(*window) == std::vector<std::string>{"Di"}; }));
}

TEST_F(HelpWindowTest, ARefusedHelpKeepsTheRequests) {
  // Any request stays until the server accepts the help, and status 1 is a refusal. Both ways of
  // helping are tried in turn, and Bo's row must outlast both.
  members.SetStatus(308, 1);
  Requests({Help(101, "Bo", 1, 1204, 3, 5)});
  auto window = QyrAlianceHelp::ShowHelp();
  ASSERT_TRUE(window);
  ASSERT_TRUE(Answered(308, [&] { Cells(*window)[0]->OnBtn_HelpClick(); }));
  ASSERT_TRUE(Answered(308, [&] { window->OnBtn_HelpClick(); }));
  EXPECT_EQ(Names(*window), (std::vector<std::string>{"Bo"}));
}

TEST_F(HelpWindowTest, HelpOneAndHelpAllInFlightTogetherEachReachTheirOwnHandler) {
  // The fake server refuses help all but still accepts help one, so the two replies under packet
  // 308 have different outcomes and a mix-up shows in the rows.
  members.RefuseHelpAll(true);
  Requests({Help(101, "Bo", 1, 1204, 3, 5), Help(102, "Cy", 1, 1204, 1, 5)});
  auto window = QyrAlianceHelp::ShowHelp();
  ASSERT_TRUE(window);
  const std::size_t before = Packets(308).size();
  Cells(*window)[0]->OnBtn_HelpClick();  // Bo's, accepted
  window->OnBtn_HelpClick();             // refused
  // Waits until the server has both requests; the replies are then given time to arrive before the
  // rows are read.
  ASSERT_TRUE(StepUntil([&] { return Packets(308).size() == before + 2; }));
  Settle();
  // Had help all's handler taken the accepted reply too, every request would be gone.
  EXPECT_EQ(Names(*window), (std::vector<std::string>{"Cy"}));
}

TEST_F(HelpWindowTest, ItsInformationButtonOpensTheTipsWindowOnTheHelpPanel) {
  auto window = QyrAlianceHelp::ShowHelp();
  ASSERT_TRUE(window);
  window->PopTips();
  const auto tips = registry->GetUINode<AllPopTips>(M::UIMANAGE_AllPopTips);
  ASSERT_TRUE(tips && Active(M::UIMANAGE_AllPopTips));
  // The tips window serves the gift window too, so the panel it opened on is checked as well.
  EXPECT_EQ(tips->NowType, AllPopTips_type::Aliance_Help);
}

}  // namespace
