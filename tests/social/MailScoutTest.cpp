// The scout report and the collection report windows over the fake server: the scout report's
// blocks in order with their counts (percent effects, the wall in 64 bits, estimated troops,
// soldier-type keys, the research hint), the target's name as written, the failure blocks, the
// jump to the target from the home city; the collection rows newest first under the newest
// report's header, and a delete that keeps the favourites.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/AssetPool.h"
#include "assets/BundleManager.h"
#include "city/CScienceManage.h"
#include "core/GlobalData.h"
#include "core/ManagerScene.h"
#include "core/StringUtils.h"
#include "data/BuildingTables.h"
#include "data/CharacterTables.h"
#include "data/MailMapTables.h"
#include "data/SkillTables.h"
#include "data/SoldierTables.h"
#include "data/TableDefine.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "social/CMailManage.h"
#include "social/MailCell.h"
#include "social/ViewMailResCollection.h"
#include "social/ViewMailScout.h"
#include "tests/net/LoginFixture.h"
#include "tests/social/MailWidgets.h"
#include "tests/support/MailAnswers.h"
#include "tests/support/TableRows.h"
#include "tests/support/WorldAnswers.h"
#include "ui/UIManager.h"
#include "world/TileCal45.h"
#include "world/WorldMap.h"

namespace {

using namespace logintest;
using namespace mailtest;

// The delete test counts the packets the server received under this command, one for each dropped
// mail.
constexpr int kDropCmd = 132;
// The research whose level decides whether the report ends with the hint row "scout_012": the row
// is there at level 0 and gone at level 10.
constexpr int kScoutScience = 310050;

std::string SpriteAt(const engine::Transform& root, const char* path) {
  auto child = root.Find(path);
  auto sprite =
      child ? child->gameObject().GetComponent<widgets::UISprite>() : engine::Ref<widgets::UISprite>();
  return sprite ? sprite->spriteName() : "<none>";
}

// The send time is fixed so that times in a report can be read against it: an effect ending at
// 1700000065 ends 65 seconds later and is listed as "01:05".
response::UserMail Mail(int id, int category, int type, std::string content, int favourite = 0) {
  response::UserMail mail;
  mail.set_id(id);
  mail.set_mailcategory(category);
  mail.set_mailtype(type);
  mail.set_content(std::move(content));
  mail.set_sendtime(1700000000);
  mail.set_isfavorites(favourite);
  return mail;
}

// Builds the cell straight from the record and leaves CMailManage's store alone, so the scout
// tests need no mailbox.
std::shared_ptr<MailCell> Cell(const response::UserMail& mail) {
  auto cell = std::make_shared<MailCell>();
  cell->InitMail(mail);
  return cell;
}

// Works for any table row type with an id and a name. Other fields keep their defaults until the
// caller sets them through the returned pointer.
template <class Row>
std::shared_ptr<Row> Named(int id, std::string name) {
  auto row = std::make_shared<Row>();
  row->id = id;
  row->name = std::move(name);
  return row;
}

// Gives each scout test a logged-in client and small tables holding just one hero, two effects,
// one building and one soldier. Ids outside these tables are used on purpose, to see what the
// window does with them.
class MailScoutTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    auto hero = std::make_shared<RpgHeroClientData>();
    hero->id = 11112;
    hero->icon = "head_11112";
    testsupport::SetTableRows(TableDefine::rpg_hero, std::vector{hero});
    auto percent = Named<EffectBuffClientData>(501, "buff_attack");
    // The value type selects the format. With 10000 the value is a share of ten thousand, so 2550
    // is 25.5% and shows as "25%", the fraction cut off. With 1, as in the next row, the 7 is
    // appended to the name as it is.
    percent->value_type = 10000;
    auto plain = Named<EffectBuffClientData>(502, "buff_march");
    plain->value_type = 1;
    testsupport::SetTableRows(TableDefine::effect_buff_client, std::vector{percent, plain});
    testsupport::SetTableRows(TableDefine::building_des,
                              std::vector{Named<BuildingDesData>(100400, "b_wall")});
    testsupport::SetTableRows(TableDefine::soldier_client,
                              std::vector{Named<SoldierClientData>(1001, "s_guard")});
    // The login answer has to be in place before LogIn sends its request.
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));
    ASSERT_TRUE(LogIn());
  }

  engine::Ref<ViewMailScout> OpenScout(const std::string& report) {
    // The cell is kept in the fixture, not in a local, so it outlives this call and a test can
    // open the same mail again.
    scoutMail = Cell(Mail(41, 2, 204, R"({"ScoutReport":)" + report + "}"));
    ViewMailScout::ShowViewMailScout(*scoutMail);
    Frame();
    // The window is looked up in the registry under its mutex id, because ShowViewMailScout hands
    // nothing back here.
    return registry->GetUINode<ViewMailScout>(UIMANAGE_MUTEX::UIMANAGE_ViewMailScout);
  }
  // Each row made as "Name|Count" (title rows "Name|Count|Name2").
  static std::vector<std::string> Rows(const ViewMailScout& window) {
    std::vector<std::string> rows;
    for (const auto& row : window.m_itemTrList) {
      std::string text = TextAt(*row, "Name") + "|" + TextAt(*row, "Count");
      if (row->Find("Name2")) text += "|" + TextAt(*row, "Name2");
      // A hero row replaces the text built so far with its icons and star sprites. The loop starts
      // at 1 because child 0 of the grid is not one of the report's heroes.
      if (row->Find("HeroGrid")) {
        text = "heroes:";
        for (int i = 1; i < row->Find("HeroGrid")->childCount(); ++i) {
          const auto cell = row->Find("HeroGrid")->GetChild(i);
          text += " " + SpriteAt(*cell, "Icon") + "/" + SpriteAt(*cell, "Spr_Rank_Star");
        }
      }
      rows.push_back(text);
    }
    return rows;
  }

  std::shared_ptr<MailCell> scoutMail;
};

// Sends one report with every block filled and entries mixed in that must be skipped or replaced
// by a placeholder, then opens the same mail again after the research has changed.
TEST_F(MailScoutTest, ASuccessfulReportListsItsBlocksInOrderWithTheirCounts) {
  ASSERT_EQ(CScienceManage::SearchScienceCell(kScoutScience), nullptr) << "no research: level 0";
  // Hero 999, effect 9 and building 777700 have no table row and must leave no trace in the rows.
  // Building 100412 has no row under its own id either, but it finds 100400 and is listed as
  // "b_wall" with "Lv.12".
  auto window = OpenScout(
      R"({"k":3,"x":60,"y":70,"name":"[ff0000]Eve","general":{"general":{"id":11112}},)"
      R"("resource":{"food":12000,"stone":0,"wood":-5,"ore":800,"silver":1},)"
      R"("defendHeroes":[{"id":11112,"level":4},{"id":999,"level":9}],)"
      R"("effects":[{"id":501,"val":2550,"endTime":1700000065},{"id":502,"val":7,"endTime":1700000065},{"id":9}],)"
      R"("wall":{"health":300,"maxHealth":1200},)"
      R"("armyGroup":[{"type":1,"isApprox":true,"totalCount":800,"armies":[{"id":1001,"count":800}]},)"
      R"({"type":3,"totalCount":0,"hasGeneral":true,"armies":[{"id":0,"type":3,"count":0},{"id":0,"type":0,"count":1234}]},)"
      R"({"type":99,"totalCount":12345}],)"
      R"("garrisonGroup":{"heroes":[{"id":11112,"level":2}],"armyGroup":{"type":10,"totalCount":5},"name":"Ada"},)"
      R"("buildings":[{"id":100412,"level":12},{"id":777700,"level":1}]})");
  ASSERT_TRUE(Shown(window));
  // The opening bracket is written as "[[]", so the label prints the name's colour tag as text and
  // does not colour the name with it.
  EXPECT_EQ(Text(window->m_nameLabel), "[[]ff0000]Eve") << "a name that is no key shows as written";
  EXPECT_EQ(Text(window->m_positionLabel), "[u]K:3 X 60,Y 70[-]");
  ASSERT_TRUE(window->m_headSprite);
  EXPECT_EQ(window->m_headSprite->spriteName(), "head_11112");
  EXPECT_TRUE(Shown(window->m_rewardResource));
  // All five cells stay in place. The zero stone and the negative wood both read "-", so a missing
  // resource does not shift the ones after it.
  std::vector<std::string> amounts;
  for (const auto& cell : window->rewardList) amounts.push_back(Text(cell.m_rewardLabel));
  EXPECT_EQ(amounts,
            (std::vector<std::string>{StringUtils::FormatResNum(12000), "-", "-",
                                      StringUtils::FormatResNum(800), StringUtils::FormatResNum(1)}));
  // The wall is 300 of 1200, hence "25%". Approximate army counts carry a "~", and 800 becomes
  // "~0", while the exact 1234 is grouped as "1,234". Group type 99 and the soldier with neither
  // id nor type keep their rows with an empty name. A group without armies gets "-|-".
  const std::vector<std::string> expected{
      "scout_016|JZdata100000_0072|",
      "heroes: head_11112/4",
      "scout_039||",
      "buff_attack 25%|01:05",
      "buff_march7|01:05",
      "scout_013||",
      "effect_906003|25%",
      "scout_015|~0|",
      "s_guard|~0",
      "scout_022 scout_024|0|",
      "SBtype_002|0",
      "|1,234",
      "|12,345|",
      "-|-",
      "scout_019|JZdata100000_0071|",
      "heroes: head_11112/2",
      "scout_020|5|",
      "-|-",
      "scout_021||",
      "Ada|",
      "scout_029||",
      "b_wall|Lv.12",
      "||scout_012",
  };
  EXPECT_EQ(Rows(*window), expected);
  // One height per block: the target, the resources, then each row.
  ASSERT_EQ(window->specialHightList.size(), expected.size() + 2);
  EXPECT_EQ(window->specialHightList[0], 140.0f);
  EXPECT_EQ(window->specialHightList[1], 150.0f);
  // Rows start at index 2, after the target and the resources, so index 3 is the second row, the
  // heroes.
  EXPECT_EQ(window->specialHightList[3], 100.0f);

  // Research of level 10 hides the hint; rows are made again on each opening.
  auto science = response::UserScience();
  // The hint depends on the science list at the time of opening, so the change is made before the
  // window is shown again.
  science.set_scienceid(kScoutScience);
  science.set_level(10);
  CScienceManage::UpdateAddItem(&science);
  window->Close();
  Frame();
  // Closing empties the row list. Rows left behind would be counted twice when the same window is
  // filled again.
  EXPECT_TRUE(window->m_itemTrList.empty());
  ViewMailScout::ShowViewMailScout(*scoutMail);
  Frame();
  ASSERT_TRUE(Shown(window));
  // Everything is as before except the last row, the hint, so the count drops by exactly one.
  EXPECT_EQ(Rows(*window).size(), expected.size() - 1);
  EXPECT_NE(Rows(*window).back(), "||scout_012");
}

// The share is shown only when the wall is not approximate and has a maximum above zero; otherwise
// the two numbers are shown as they came.
TEST_F(MailScoutTest, TheWallReadsAsAShareOrAsPointsAndLargeWallsDoNotOverflow) {
  struct Case {
    std::string wall;
    std::string text;
  };
  // A maximum of 0 falls back to "5/0", since no share can be divided out of it. In the last case
  // 30000000 * 100 is 3000000000, more than a signed 32-bit integer holds (2147483647), so the 75%
  // needs a wider type. Leaving out isApprox counts as false.
  const std::vector<Case> cases{
      {R"({"isApprox":false,"health":300,"maxHealth":1200})", "25%"},
      {R"({"isApprox":true,"health":300,"maxHealth":1200})", "300/1200"},
      {R"({"health":5,"maxHealth":0})", "5/0"},
      {R"({"health":30000000,"maxHealth":40000000})", "75%"},
  };
  for (const Case& c : cases) {
    // The window is still open from the previous case, so each pass also needs the old rows to be
    // replaced: a stale row 1 would carry the previous wall's text.
    auto window = OpenScout(R"({"wall":)" + c.wall + "}");
    ASSERT_TRUE(Shown(window));
    const auto rows = Rows(*window);
    // Row 0 is the block's title and row 1 the value, so both must exist before row 1 is read.
    ASSERT_GE(rows.size(), 2u) << c.wall;
    EXPECT_EQ(rows[1], "effect_906003|" + c.text) << c.wall;
    EXPECT_FALSE(Shown(window->m_rewardResource)) << "no resources: the block is hidden";
  }
}

// An "error" in the report wins over its data: the food sent along must not appear. The second
// half opens a mail without the "ScoutReport" key in the same window.
TEST_F(MailScoutTest, AFailedReportShowsItsReasonAndNothingElseAndAContentWithoutReportBuildsNothing) {
  auto window = OpenScout(R"({"name":"Bob","error":"scout_fail_shield","resource":{"food":5}})");
  ASSERT_TRUE(Shown(window));
  EXPECT_FALSE(Shown(window->m_rewardResource));
  ASSERT_EQ(window->m_itemTrList.size(), 2u);
  EXPECT_EQ(TextAt(*window->m_itemTrList[0], "Name2"), "scout_026");
  EXPECT_EQ(TextAt(*window->m_itemTrList[1], "Name"), "scout_fail_shield");
  // 140 is the target, 50 the title and 80 the reason. The 150 of the resource block is missing
  // because a hidden block must not take up height.
  EXPECT_EQ(window->specialHightList, (std::vector<float>{140.0f, 50.0f, 80.0f}));

  const auto plain = Cell(Mail(42, 2, 204, R"({"p1":"1"})"));
  ViewMailScout::ShowViewMailScout(*plain);
  Frame();
  // The failure's rows and the parsed report must both be gone, or this mail would show the result
  // of the one opened before it.
  EXPECT_TRUE(window->m_itemTrList.empty());
  EXPECT_FALSE(window->scoutReoprt);
  EXPECT_EQ(Text(window->m_timeHMS), plain->Time()) << "the frame is still filled";
}

// Outside the map scene the jump cannot move the view yet. The click stores the move in
// WorldMap::OnEnterMap, and the map runs it once it has started.
TEST_F(MailScoutTest, TheJumpFromTheHomeCityCentresTheTargetOnceTheMapHasStarted) {
  auto world = std::make_unique<support::WorldAnswers>(server, support::WorldRules{});
  ASSERT_NE(ManagerScene::CurrentSceneState(), EmSceneState::Kindom);
  // A value other than -1 is set first, so the check after the click proves that the jump resets
  // it.
  GlobalData::WantToServer() = 12;
  auto window = OpenScout(R"({"k":9,"x":200,"y":400,"name":"Bob"})");
  ASSERT_TRUE(Shown(window) && window->m_positionBtn);
  widgets::TouchDriver::Click(window->m_positionBtn->gameObject());
  Frame();
  EXPECT_FALSE(Shown(window));
  EXPECT_EQ(GlobalData::WantToServer(), -1) << "the own kingdom, whatever the report's";
  ASSERT_TRUE(WorldMap::OnEnterMap()) << "the move waits for the kingdom map";
  BundleManager::Instance()->LoadObject(AssetPool::Instance().Scene.FullPath("Kindom"), false);
  engine::SceneManager::LoadScene("Kindom", engine::LoadSceneMode::Additive);
  // Both objects must exist before the centre is read, and settling afterwards leaves time for the
  // stored move to run.
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(TileCal45::Instance()) && WorldMap::Instance(); }));
  Settle();
  EXPECT_FALSE(WorldMap::OnEnterMap()) << "run once";
  // The centre is the x and y of the report, 200 and 400.
  EXPECT_EQ(TileCal45::GetCenterXY().X, 200);
  EXPECT_EQ(TileCal45::GetCenterXY().Y, 400);
}

// Adds tile tables and stored collection mails to the scout fixture. Unlike the scout tests, these
// go through CMailManage, because the window lists all stored reports and not just the one it was
// opened with.
class CollectionReportTest : public MailScoutTest {
 protected:
  void SetUp() override {
    MailScoutTest::SetUp();
    std::vector<std::shared_ptr<ResTileClientData>> clientRows;
    std::vector<std::shared_ptr<ResTileData>> serverRows;
    // Tiles 1 to 3 get levels 3 to 5. Level and id differ, so a text such as "LV4tile_2" shows
    // that each number came from the right field.
    for (int id = 1; id <= 3; ++id) {
      auto client = Named<ResTileClientData>(id, "tile_" + std::to_string(id));
      client->res_type = id;
      clientRows.push_back(client);
      auto tile = std::make_shared<ResTileData>();
      tile->id = id;
      tile->level = id + 2;
      serverRows.push_back(tile);
    }
    testsupport::SetTableRows(TableDefine::res_tile_client, clientRows);
    testsupport::SetTableRows(TableDefine::res_tile_server, serverRows);
  }
  // Row 2011 is the one Report names in its xmlid. Set it before adding the mail, since the record
  // looks up its row when it is stored.
  static void SetSubtitle(const std::string& key) {
    auto row = std::make_shared<MailData>();
    row->id = 2011;
    row->title = key;
    testsupport::SetTableRows(TableDefine::mail, std::vector{row});
  }
  // The coordinates follow from the mail id, x = 10 + id and y = 20 + id, so mail 3 must read
  // "X:13 Y:23" and a row can be traced to its mail.
  static response::UserMail Report(int id, int resourceId, int amount, int sendTime, int favourite = 0) {
    auto mail = Mail(id, 2, 201,
                     R"({"collection":{"resourceId":)" + std::to_string(resourceId) + R"(,"x":)" +
                         std::to_string(10 + id) + R"(,"y":)" + std::to_string(20 + id) +
                         R"(,"resourceNum":)" + std::to_string(amount) + "}}",
                     favourite);
    mail.set_sendtime(sendTime);
    mail.set_xmlid(2011);
    return mail;
  }
  // The mail must already be in the store, as the found cell is dereferenced without a check.
  engine::Ref<ViewMailResCollection> Open(int id) {
    ViewMailResCollection::ShowViewResCollectionReport(*CMailManage::FindMailCell(id));
    Frame();
    return registry->GetUINode<ViewMailResCollection>(UIMANAGE_MUTEX::UIMANAGE_ViewResCollectionReport);
  }
};

// Send times run against the order of insertion here, so sorting by time would put mail 1 first
// and fail the test.
TEST_F(CollectionReportTest, RowsComeNewestInsertedFirstUnderTheNewestReportsHeader) {
  SetSubtitle("{0} gathered");  // no text row: the key itself is the template
  CMailManage::UpdateAddMail(Report(1, 1, 1500, 1700000300));
  CMailManage::UpdateAddMail(Report(2, 9, 50, 1700000200));  // no tile rows: no row
  CMailManage::UpdateAddMail(Report(3, 2, 70, 1700000100));  // inserted last, sent first
  auto window = Open(1);
  ASSERT_TRUE(Shown(window));
  EXPECT_EQ(Text(window->m_TitleLabel), "mail_subtitle_3110");
  EXPECT_EQ(Text(window->m_subLabel), "LV4tile_2 gathered") << "the newest inserted report";
  EXPECT_EQ(Text(window->m_timeHMS), CMailManage::FindMailCell(3)->Time());
  EXPECT_EQ(Text(window->m_pageCount), "");
  // All three mails are in the cell list, but mail 2 names resource 9, which has no tile rows, and
  // gets no row. The two lists therefore do not share indices.
  ASSERT_EQ(window->m_mailCellList.size(), 3u);
  ASSERT_EQ(window->itemTrList.size(), 2u);
  const engine::Transform& first = *window->itemTrList[0];
  EXPECT_EQ(TextAt(first, "TitleLabel"), "LV4tile_2");
  EXPECT_EQ(TextAt(first, "CoordinateLabel"), "X:13 Y:23");
  EXPECT_EQ(TextAt(first, "TimeLabel"), CMailManage::FindMailCell(3)->Time());
  EXPECT_FALSE(first.Find("New")->gameObject().activeSelf());
  const engine::Transform& second = *window->itemTrList[1];
  EXPECT_EQ(TextAt(second, "TitleLabel"), "LV3tile_1");
  // The grid has two children for one resource; the filled cell is child 1, as in the hero grid of
  // the scout report.
  ASSERT_EQ(second.Find("Grid")->childCount(), 2);
  const auto res = second.Find("Grid")->GetChild(1);
  EXPECT_EQ(res->gameObject().GetComponent<widgets::UISprite>()->spriteName(), "mutou");
  EXPECT_EQ(TextAt(*res, "CountLabel"), "1500") << "no digit grouping";

  std::shared_ptr<ResTileClientData> clientData;
  std::shared_ptr<ResTileData> serverData;
  // The index counts mails, not rows: 0 is mail 3, 1 is mail 2 without tiles, 2 is mail 1. Index 3
  // is past the end and must leave both pointers empty.
  window->GetTileData(1, clientData, serverData);
  EXPECT_FALSE(clientData || serverData) << "a report without tile rows";
  window->GetTileData(3, clientData, serverData);
  EXPECT_FALSE(clientData || serverData) << "outside the list";
  window->GetTileData(0, clientData, serverData);
  ASSERT_TRUE(clientData && serverData);
  EXPECT_EQ(clientData->id, 2);
}

// With exactly one placeholder the tile text is put into the template. With two or none the
// template is dropped and the bare tile text is shown.
TEST_F(CollectionReportTest, TheSubtitleTakesTheTileTextOnlyIntoATemplateOfOnePlaceholder) {
  struct Case {
    std::string title;
    std::string subTitle;
  };
  const std::vector<Case> cases{
      {"At {0}!", "At LV3tile_1!"},
      {"{0} in {1}", "LV3tile_1"},
      {"Plain", "LV3tile_1"},
  };
  CMailManage::UpdateAddMail(Report(1, 1, 10, 1700000000));
  for (const Case& c : cases) {
    SetSubtitle(c.title);
    CMailManage::UpdateAddMail(Report(1, 1, 10, 1700000000));  // the record looks up its row again
    auto window = Open(1);
    ASSERT_TRUE(Shown(window));
    EXPECT_EQ(Text(window->m_subLabel), c.subTitle) << c.title;
  }
}

// The delete button acts on every listed report, not just the opened one, and skips those marked
// as favourites.
TEST_F(CollectionReportTest, DeleteDropsTheReportsOfTheTabAndKeepsTheFavourites) {
  support::FakeMailbox::Serve(std::make_shared<support::FakeMailbox>("Ada", std::set<std::string>{},
                                                                     std::vector<response::UserMail>{}),
                              server);
  CMailManage::UpdateAddMail(Report(1, 1, 10, 1700000000));
  CMailManage::UpdateAddMail(Report(2, 2, 20, 1700000001, 1));  // a favourite
  CMailManage::UpdateAddMail(Report(3, 3, 30, 1700000002));
  auto window = Open(3);
  ASSERT_TRUE(Shown(window) && window->m_delBtn);
  ASSERT_EQ(window->itemTrList.size(), 3u) << "every tab listed";
  // The count before the click is kept so that only packets sent by the click are examined.
  const std::size_t before = Packets(kDropCmd).size();
  widgets::TouchDriver::Click(window->m_delBtn->gameObject());
  ASSERT_TRUE(StepUntil([&] { return Packets(kDropCmd).size() >= before + 2; }));
  // Waiting for two packets would not notice a third, so the test settles before it reads the
  // list.
  Settle();
  std::vector<int64_t> dropped;
  for (std::size_t i = before; i < Packets(kDropCmd).size(); ++i)
    dropped.push_back(Packets(kDropCmd)[i].Request<request::SendMailReq>().mailid());
  // The requests go out in listing order, newest insertion first, with favourite 2 left out: 3,
  // then 1.
  EXPECT_EQ(dropped, (std::vector<int64_t>{3, 1})) << "never the favourite";
  EXPECT_FALSE(Shown(window));
  ASSERT_EQ(CMailManage::GetAllMailType(201).size(), 1u);
  EXPECT_EQ(CMailManage::GetAllMailType(201).front()->GetMail().id(), 2);
}

}  // namespace
