// Battle report mail over the fake server: a report mail fetches its report (200) and opens the
// full or the heavy-loss report by its summary; the result and panels from the player's side; the
// reward block and the block heights; reopening rebuilds the hero cells and detail rows once; the
// replay (201) closes the report and the box and plays; each reply opens with the mail that
// asked for it, also with two in flight; a refused fetch opens nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "citybattle/ViewCityBattleResult.h"
#include "core/StringUtils.h"
#include "data/CharacterTables.h"
#include "data/LanguageString.h"
#include "data/SoldierTables.h"
#include "data/TableDefine.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGridExtend.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "social/CMailManage.h"
#include "social/MailCell.h"
#include "social/MailReportShow.h"
#include "social/ViewMail.h"
#include "social/ViewMailReport.h"
#include "social/ViewMailReportBigLoss.h"
#include "social/ViewMailReportDetail.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/MailAnswers.h"
#include "tests/support/MailReportAnswers.h"
#include "tests/support/TableRows.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace logintest;

constexpr int64_t kOwn = 880001;    // the sample login's player
constexpr int64_t kOther = 770002;  // the other side
// The numbers that Packets files the requests under, taken from the command list so that they
// follow it.
constexpr int kReportCmd = Network::ToInt(Network::TCPGameServerCmds::CMD_GET_FIGHT_ROPORT);
constexpr int kReplayCmd = Network::ToInt(Network::TCPGameServerCmds::CMD_GET_FIGHT_REPLAY);

std::string Text(const engine::Ref<widgets::UILabel>& label) {
  return label ? label->text() : "<none>";
}
std::string Sprite(const engine::Ref<widgets::UISprite>& sprite) {
  return sprite ? sprite->spriteName() : "<none>";
}
// Asks for the whole chain of parents, so a node that is active itself but lies under a hidden
// window counts as not shown. An empty reference is not shown either.
template <class T>
bool Shown(const engine::Ref<T>& node) {
  return node && node->gameObject().activeInHierarchy();
}

// The city battle replay the client ships.
fight::FightReplayLog ShippedReplay() {
  // Opened as binary, because text mode may change bytes on some platforms and the message would
  // no longer parse.
  std::ifstream file(testsupport::SourceDir() / "content" / "city_battle.bytes", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  fight::FightReplayLog replay;
  replay.ParseFromString(bytes);
  return replay;
}

// A battle-report mail asking for the report id, with its summary.
std::shared_ptr<MailCell> ReportMail(int id, int64_t reportId, int isWin, int isBigLoss) {
  response::UserMail mail;
  mail.set_id(id);
  mail.set_mailcategory(2);
  mail.set_mailtype(202);
  mail.set_reportid(reportId);
  mail.set_sendtime(1700000000 + id);
  mail.set_content(R"({"isWin":)" + std::to_string(isWin) + R"(,"isBigLoss":)" + std::to_string(isBigLoss) +
                   "}");
  auto cell = std::make_shared<MailCell>();
  cell->InitMail(mail);
  return cell;
}

class MailReportTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    auto soldier = std::make_shared<SoldierClientData>();
    soldier->id = 1001;
    soldier->type = 1;
    // The power behind the lost might: 100 soldiers lost at 3 each make the 300 checked below.
    soldier->power = 3;
    soldier->name = "soldier_1001";
    auto trap = std::make_shared<SoldierClientData>();
    trap->id = 5001;
    // The trap's type differs from the soldier's, so the detail rows can tell the two apart.
    trap->type = 5;
    trap->power = 2;
    trap->name = "trap_5001";
    testsupport::SetTableRows(TableDefine::soldier_client, std::vector{soldier, trap});
    std::vector<std::shared_ptr<RpgHeroClientData>> heroes;
    for (const int id : {11112, 11122}) {
      auto hero = std::make_shared<RpgHeroClientData>();
      hero->id = id;
      hero->icon = "head_" + std::to_string(id);
      heroes.push_back(hero);
    }
    testsupport::SetTableRows(TableDefine::rpg_hero, heroes);
    // The reports the server can answer with, by id. The result is the attacker's: VICTORY means
    // that the attacker won, whichever side the player is on.
    std::map<int64_t, fight::FightReport> reports;
    reports[1] = support::SampleFightReport(1, kOther, kOwn, fight::VICTORY);  // the player defended and lost
    // A name with a bracket in it, to see that it prints as written and is not taken as mark-up.
    reports[1].mutable_defender()->set_name("[b]Bryn");
    reports[2] = support::SampleFightReport(2, kOwn, kOther, fight::DRAW);
    reports[3] = support::SampleFightReport(3, kOther, kOwn, fight::DEFEAT);  // the player defended and won
    // The player attacked and won, but the report has no army entries, and two of its rewards are
    // 0 and below 0.
    auto lonely = support::SampleFightReport(4, kOwn, kOther, fight::VICTORY);
    lonely.clear_battlereport();
    lonely.mutable_attacker()->mutable_reward()->mutable_resource()->set_food(0);
    lonely.mutable_attacker()->mutable_reward()->mutable_resource()->set_silver(-5);
    reports[4] = lonely;
    support::AddMailReportAnswers(server, reports, ShippedReplay());
    // Logging in as kOwn decides which side of each report is the player's.
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply(kOwn)));
    ASSERT_TRUE(LogIn());
  }

  engine::Ref<ViewMailReport> Report() const {
    // This and the two below return the window also when it is hidden, so tests ask Shown about
    // it.
    return registry->GetUINode<ViewMailReport>(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewBattleReport);
  }
  engine::Ref<ViewMailReportBigLoss> BigLoss() const {
    return registry->GetUINode<ViewMailReportBigLoss>(UIMANAGE_MUTEX::UIMANAGE_ViewMailReportBigLoss);
  }
  engine::Ref<ViewMailReportDetail> Detail() const {
    return registry->GetUINode<ViewMailReportDetail>(UIMANAGE_MUTEX::UIMANAGE_ViewMailReportDetail);
  }
  // Opens the mail and waits for the report window its reply opens.
  engine::Ref<ViewMailReport> Open(const MailCell& mail) {
    // Both conditions are needed: a report window still open from an earlier mail would satisfy
    // Shown at once, before the new request was even sent.
    const std::size_t before = Packets(kReportCmd).size();
    MailReportShow::Show(mail);
    // EXPECT and not ASSERT, because the ASSERT macros can't be used in a function that returns a
    // value. After a wait that ran out, the caller goes on with whatever Report() gives.
    EXPECT_TRUE(StepUntil([&] { return Packets(kReportCmd).size() > before && Shown(Report()); }));
    return Report();
  }
  // Counts the shown children only, so cells that are kept hidden under the parent don't add to
  // the number. An empty parent gives 0.
  static int ActiveChildren(const engine::Ref<engine::Transform>& parent) {
    int count = 0;
    for (int i = 0; parent && i < parent->childCount(); ++i)
      if (parent->GetChild(i)->gameObject().activeSelf()) ++count;
    return count;
  }
};

TEST_F(MailReportTest, TheDefenderOfAnAttackersVictorySeesTheDefeatAndTheOwnSideOnTheDefenderPanel) {
  auto report = Open(*ReportMail(10, 1, 0, 0));
  ASSERT_TRUE(report);
  // The fetch asks for report 1, not for mail 10.
  ASSERT_EQ(Packets(kReportCmd).back().Request<request::LongIdReq>().id(), 1);
  // The report says VICTORY, but for the attacker. The player defended, so the title is the
  // defeat.
  EXPECT_EQ(Text(report->m_resultLabel), LanguageString::GetLang("YJzb_003"));
  // Entry 0 is the attacker and entry 1 the defender, whichever of them is the player.
  ASSERT_EQ(report->compareList.size(), 2u);
  const auto& attacker = report->compareList[0];
  const auto& defender = report->compareList[1];
  // The colours follow the player and not the role: the own side has these two sprites here
  // because the player defends, and the attacker gets the other pair.
  EXPECT_EQ(Sprite(defender.m_bg), "colour_youjian_biao1");
  EXPECT_EQ(Sprite(defender.m_armyBG), "zhanbao_lan_1");
  EXPECT_EQ(Sprite(attacker.m_bg), "colour_youjian_biao2");
  EXPECT_EQ(Sprite(attacker.m_armyBG), "zhanbao_hong_1");
  // The own side's camp label has a second text added to it; the other side's has its camp alone.
  EXPECT_EQ(Text(defender.m_attackCamp),
            LanguageString::GetLang("YJzb_012") + LanguageString::GetLang("YJzb_013"));
  EXPECT_EQ(Text(attacker.m_attackCamp), LanguageString::GetLang("YJzb_011"));
  EXPECT_EQ(Text(attacker.m_nameLabel), "[AX]Ann");
  EXPECT_EQ(Text(defender.m_nameLabel), "[[]b]Bryn") << "a name the server sent, shown as written";
  EXPECT_FALSE(Shown(defender.m_allianceLevel)) << "no alliance tag";
  EXPECT_EQ(Text(attacker.m_allianceLevel), "4");
  // The lost might: power 3 x (40 killed + 60 wounded).
  EXPECT_EQ(Text(defender.m_mightLabel),
            StringUtils::Format(LanguageString::GetLang("alliance_info_004"), std::string("-300")));
  // The same 40 killed and 60 wounded, counted as soldiers this time.
  EXPECT_EQ(Text(defender.m_lostLabel), "100");
  EXPECT_EQ(Text(defender.m_armyLabel), LanguageString::GetLang("YJzb_015"));
  EXPECT_EQ(Text(attacker.m_armyLabel), LanguageString::GetLang("YJzb_016"));
  EXPECT_EQ(Text(defender.m_LeaderLevel), LanguageString::GetLang("TS_tip_016") + ":7");
  // The defender's wall and traps; the attacker's panel shows the empty mark.
  EXPECT_TRUE(Shown(defender.m_defenseWall));
  // The wall block and the empty mark exclude each other: the defender shows the wall, the
  // attacker the mark.
  EXPECT_FALSE(Shown(defender.m_attackEmpty));
  EXPECT_TRUE(Shown(attacker.m_attackEmpty));
  EXPECT_FALSE(Shown(attacker.m_defenseWall));
  EXPECT_EQ(Text(defender.m_wallSurpluse), "1200");
  EXPECT_EQ(Text(defender.m_surplus), "35");
  // The rewards of the player's side: the defender won nothing.
  for (const auto& cell : report->rewardList) EXPECT_EQ(Text(cell.m_rewardLabel), "-");
}

TEST_F(MailReportTest, TheRewardBlockFollowsTheAttackersResultAndSetsTheBlockHeights) {
  struct Case {
    int64_t reportId;
    std::string title;
    bool reward;
    std::vector<float> heights;
  };
  // With the reward block there are four heights. Without it the 110 is gone and the blocks after
  // it move up by one, so index 1 holds 155 and index 2 holds 470.
  const std::vector<Case> cases = {
      {2, "", true, {138, 110, 155, 470}},                               // a draw
      {3, LanguageString::GetLang("YJzb_002"), false, {138, 155, 470}},  // the defender won
  };
  for (const auto& c : cases) {
    // Both mails carry isWin 0, yet report 3 shows the victory title. The title therefore comes
    // from the fetched report and not from the mail's summary.
    auto report = Open(*ReportMail(20 + static_cast<int>(c.reportId), c.reportId, 0, 0));
    ASSERT_TRUE(report);
    EXPECT_EQ(Text(report->m_resultLabel), c.title) << c.reportId;
    EXPECT_EQ(Shown(report->m_reward), c.reward) << c.reportId;
    ASSERT_TRUE(report->m_gridExtend);
    // The height is looked up by the block's position, so a block that is left out shifts the keys
    // of those after it.
    for (size_t i = 0; i < c.heights.size(); ++i)
      EXPECT_EQ(report->m_gridExtend->SpecialCellHeithtDic[static_cast<int>(i)], c.heights[i]) << c.reportId;
    // Closed so that the wait in the next Open can't be met by this window.
    report->Close();
  }
}

TEST_F(MailReportTest, TheSummaryChoosesTheWindow) {
  struct Case {
    int isWin, isBigLoss;
    bool bigLoss;
  };
  // The heavy-loss window needs both a defeat and the heavy-loss flag. A victory with heavy losses
  // opens the full report, and so does an ordinary defeat.
  for (const auto& c : {Case{0, 1, true}, Case{1, 1, false}, Case{0, 0, false}}) {
    const std::size_t before = Packets(kReportCmd).size();
    MailReportShow::Show(*ReportMail(30, 1, c.isWin, c.isBigLoss));
    // Waiting for either window lets a wrong choice fail in the checks below, with the case
    // printed, and not as a wait that ran out.
    ASSERT_TRUE(StepUntil(
        [&] { return Packets(kReportCmd).size() > before && (Shown(BigLoss()) || Shown(Report())); }));
    EXPECT_EQ(Shown(BigLoss()), c.bigLoss) << c.isWin << c.isBigLoss;
    EXPECT_EQ(Shown(Report()), !c.bigLoss) << c.isWin << c.isBigLoss;
    if (Shown(BigLoss())) {
      EXPECT_EQ(Text(BigLoss()->m_resultLabel), LanguageString::GetLang("YJzb_003"));
      EXPECT_EQ(Text(BigLoss()->compareClass.m_soliderLabel), "500");
      BigLoss()->Close();
    }
    // Whichever window opened is closed, so the next case starts with neither shown.
    if (Shown(Report())) Report()->Close();
  }
}

TEST_F(MailReportTest, ReopeningLeavesOneHeroCellPerHeroAndOneSetOfDetailRows) {
  std::size_t rows = 0;
  // The second pass opens the same report again. Cells or rows added on top of the first pass's
  // would double the counts.
  for (int pass = 0; pass < 2; ++pass) {
    auto report = Open(*ReportMail(40, 1, 0, 0));
    ASSERT_TRUE(report);
    EXPECT_EQ(report->m_heroItemList.size(), 1u);
    // The list of cells and the shown children have to agree; a cell dropped from the list but
    // still under the parent would show here.
    EXPECT_EQ(ActiveChildren(report->m_heroParent), 1);
    EXPECT_EQ(Text(report->m_heroItemList.front()
                       ->Find("ExpCountLabel")
                       ->gameObject()
                       .GetComponent<widgets::UILabel>()),
              "120");
    ASSERT_TRUE(report->m_reportDetailBtn);
    widgets::TouchDriver::Click(report->m_reportDetailBtn->gameObject());
    Frame();
    auto detail = Detail();
    ASSERT_TRUE(Shown(detail));
    // The first pass sets the number that the second must match; the total itself is checked after
    // the loop.
    if (pass == 0) rows = detail->cacheTrList.size();
    EXPECT_EQ(detail->cacheTrList.size(), rows);
    // The grid needs one height for each row that is shown, so the two counts must stay equal.
    EXPECT_EQ(detail->specialHightList.size(), static_cast<size_t>(ActiveChildren(detail->m_gridTr)));
    detail->Close();
    report->Close();
    Frame();
  }
  // Each side: heading, title, heroes with one hero cell, soldier heading, one soldier; the
  // defender also the trap heading, the trap names and one empty trap row (its traps stand in
  // the wall, not in its army).
  EXPECT_EQ(rows, 6u + 9u);
}

TEST_F(MailReportTest, AReportWithoutArmyEntriesShowsNoLossAndDashesForRewardsOfNoneOrLess) {
  auto report = Open(*ReportMail(50, 4, 1, 0));
  ASSERT_TRUE(report);
  // With no losses to add up the sum is 0, and the minus sign still stands before it.
  EXPECT_EQ(Text(report->compareList[0].m_mightLabel),
            StringUtils::Format(LanguageString::GetLang("alliance_info_004"), std::string("-0")));
  ASSERT_EQ(report->rewardList.size(), 5u);
  // Dashes stand for amounts that are not above zero: food 0 and silver -5 get one, while the 800
  // wood prints as it is.
  EXPECT_EQ(Text(report->rewardList[0].m_rewardLabel), "-") << "food 0";
  EXPECT_EQ(Text(report->rewardList[2].m_rewardLabel), "800") << "wood";
  EXPECT_EQ(Text(report->rewardList[4].m_rewardLabel), "-") << "silver -5";
  widgets::TouchDriver::Click(report->m_reportDetailBtn->gameObject());
  Frame();
  // The detail window still opens without army entries; it just stays empty.
  EXPECT_TRUE(Detail()->cacheTrList.empty()) << "no army entry: no rows";
}

TEST_F(MailReportTest, TheReplaySends201ClosesTheReportAndTheBoxAndPlays) {
  // The box is open behind the report.
  support::FakeMailbox::Serve(std::make_shared<support::FakeMailbox>("Ada", std::set<std::string>{},
                                                                     std::vector<response::UserMail>{}),
                              server);
  ViewMail::ShowMailView();
  // The box has to be up before the report opens, or the check that the replay closes it would
  // prove nothing.
  ASSERT_TRUE(StepUntil([] { return Shown(ViewMail::Instance()); }));
  auto report = Open(*ReportMail(60, 2, 0, 0));
  ASSERT_TRUE(report && report->m_playBackBtn);
  // The last battle is kept outside the window, so one left from before would end the wait below
  // at once.
  ViewCityBattleResult::LastBattle().reset();
  const std::size_t before = Packets(kReplayCmd).size();
  widgets::TouchDriver::Click(report->m_playBackBtn->gameObject());
  // Checked straight after the click with no step between, so the closing can't depend on the
  // server's reply.
  EXPECT_FALSE(Shown(Report())) << "closed without waiting for the reply";
  EXPECT_FALSE(Shown(ViewMail::Instance())) << "the box closes too";
  ASSERT_TRUE(StepUntil([&] { return ViewCityBattleResult::LastBattle().has_value(); }));
  ASSERT_GT(Packets(kReplayCmd).size(), before);
  EXPECT_EQ(Packets(kReplayCmd).back().Request<request::LongIdReq>().id(), 2);
  // The replay that plays is the one for this mail's report, 2.
  EXPECT_EQ(ViewCityBattleResult::LastBattle()->reportid(), 2);
  EXPECT_EQ(ViewCityBattleResult::LastBattle()->steps_size(), ShippedReplay().steps_size())
      << "the shipped replay";
}

TEST_F(MailReportTest, EachReplyOpensWithTheMailThatAskedEvenWithTwoInFlight) {
  // The two differ in the window they call for: the summary of 71 asks for the heavy-loss one,
  // that of 72 for the full report.
  const auto heavy = ReportMail(71, 1, 0, 1);
  const auto full = ReportMail(72, 2, 0, 0);
  const std::size_t before = Packets(kReportCmd).size();
  // Both requests are sent before either reply is handled. If only the latest mail were
  // remembered, the first reply would open with mail 72's summary and the heavy-loss window would
  // never show.
  MailReportShow::Show(*heavy);
  MailReportShow::Show(*full);
  ASSERT_TRUE(StepUntil(
      [&] { return Packets(kReportCmd).size() >= before + 2 && Shown(BigLoss()) && Shown(Report()); }));
  ASSERT_TRUE(ViewMailReportBigLoss::m_fightReport());
  EXPECT_EQ(ViewMailReportBigLoss::m_fightReport()->reportid(), 1) << "the first reply, with the first mail";
  ASSERT_TRUE(ViewMailReport::m_fightReport());
  EXPECT_EQ(ViewMailReport::m_fightReport()->reportid(), 2);
  ASSERT_TRUE(ViewMailDetailBase::m_mailCell());
  // The detail windows share one current mail, so it is the one whose reply came last.
  EXPECT_EQ(ViewMailDetailBase::m_mailCell()->GetMail().id(), 72);
}

TEST_F(MailReportTest, ARefusedFetchOpensNoWindow) {
  const std::size_t before = Packets(kReportCmd).size();
  // No report 999 was given to the server, so the fetch is refused.
  MailReportShow::Show(*ReportMail(80, 999, 0, 0));
  ASSERT_TRUE(StepUntil([&] { return Packets(kReportCmd).size() > before; }));
  // The wait above ends when the request is logged. Settling gives the refusal time to arrive,
  // because right after sending both windows would be closed in any case.
  Settle();
  EXPECT_FALSE(Shown(Report()));
  EXPECT_FALSE(Shown(BigLoss()));
}

}  // namespace
