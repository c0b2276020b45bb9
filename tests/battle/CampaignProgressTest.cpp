// Campaign progress over the real loopback fake server: the chapter request and its reply (the
// held list, its unlocked chapters, the chapter cache and the chapter's scene), the three pushes,
// and the chapter map's markers, current stage and hero walk on the test's own rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/CPVEManage.h"
#include "battle/HeroLevelController.h"
#include "battle/LevelItem.h"
#include "battle/PVEChapter.h"
#include "battle/ViewSelectStage.h"
#include "data/CampaignTables.h"
#include "net/proto/common.pb.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/CampaignAnswers.h"
#include "tests/support/TableRows.h"
#include "ui/EmSceneState.h"

namespace {

using namespace logintest;

// Drives the client's static campaign state after a real login. The fixture puts its own chapter
// and level rows in the tables, swaps the scene loader for a recorder and gives the server a book
// of answers, all before logging in. Tests then send a request or push a message, step frames
// until its effect can be seen, and read the result from CPVEManage, PVEChapter and the recorded
// loads. The map fixture adds marker and hero templates, so that a PVEChapter component can be
// opened on the held list; a chapter has to be asked for first.
constexpr int kInfo = 124;
constexpr int kSingle = 10003;

// The index repeats the id, so sorting by either gives one order: the unlocked ids 5 and 3 are
// expected back as 3, 5.
std::shared_ptr<PveChapterClientData> Chapter(int id, int type, std::string mapName) {
  auto row = std::make_shared<PveChapterClientData>();
  row->id = id;
  row->type = type;
  row->mapName = std::move(mapName);
  row->index = id;
  return row;
}

// pos holds points "x|y|z" joined by commas. The last is where the stage stands and those before
// it are waypoints of the walk there, so "2|0|0,4|0|0" stands at (4, 0, 0) and is reached through
// (2, 0, 0).
std::shared_ptr<PveLevelClientData> Level(int id, int mapId, std::string unlock, int preLv, std::string pos,
                                          int boss = 0) {
  auto row = std::make_shared<PveLevelClientData>();
  row->lv_id = id;
  row->map_id = mapId;
  row->unlock = std::move(unlock);
  row->pre_lv = preLv;
  row->pos = std::move(pos);
  row->show_boss = boss;
  return row;
}

// A record with star 0 is an opened stage not yet won, which differs from a stage without a
// record.
response::UserPve Record(int level, int star) {
  response::UserPve record;
  record.set_levelid(level);
  record.set_star(star);
  return record;
}

class CampaignProgressTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    testsupport::SetTableRows(
        TableDefine::pve_chapter_client,
        std::vector{Chapter(3, 0, "Chapter_3"), Chapter(5, 0, "Chapter_5"), Chapter(4, 1, "Chapter_4")});
    // 10401 belongs to chapter 4, so it must not show up among chapter 3's markers. 10303 differs
    // from the other rows by its boss flag.
    testsupport::SetTableRows(
        TableDefine::pve_level_client,
        std::vector{Level(10301, 3, "", 0, "0|0|0"), Level(10302, 3, "10301", 10301, "2|0|0,4|0|0"),
                    Level(10303, 3, "10302", 10302, "4|0|3,4|0|6", 1), Level(10401, 4, "0", 0, "9|0|9")});
    // Recording replaces the scene switch, so a test can count loads and no scene is really
    // entered.
    UIHooks::Current().LoadScene = [this](const std::string& name, EmSceneState state, bool) {
      loads.emplace_back(name, state);
    };
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));
    book.chapters = {{3, {10301, 10302, 10303}}, {4, {10401}}};
    // Unsorted and with an id that has no row, to show which lists keep the server's order and
    // which sort and filter.
    book.unlockMap = {5, 4, 3, 77};
    records = support::AddCampaignAnswers(server, book);
    ASSERT_TRUE(LogIn());
    loads.clear();  // the login's own scene
  }

  // Sends the chapter request and waits for its reply to be taken.
  bool Ask(int chapter) {
    // The state before the send is kept because the answer may show in three ways: a scene load,
    // another list object or another map id. A chapter without a row loads no scene, while asking
    // again for the held chapter leaves the map id as it was. -2 stands for no list held.
    const std::size_t before = loads.size();
    const auto* held = CPVEManage::UserPveList();
    const int heldMap = held ? held->mapid() : -2;
    CPVEManage::SendPveInfo(chapter);
    return StepUntil([&] {
      const auto* now = CPVEManage::UserPveList();
      return loads.size() > before || (now && (now != held || now->mapid() != heldMap));
    });
  }
  bool Pushed(const response::UserPve& record) {
    int raised = -1;
    // The handler is added before the push, so the change cannot be missed. It waits for the
    // pushed level's own id, which also works for a level the held list does not know, as the
    // change is raised for that one too.
    auto listen = CPVEManage::UserPveChange().Add([&](int level) { raised = level; });
    server.Push(ServerPacket::Of(kSingle, record));
    return StepUntil([&] { return raised == record.levelid(); });
  }

  support::CampaignBook book;
  std::shared_ptr<const support::CampaignRecords> records;
  std::vector<std::pair<std::string, EmSceneState>> loads;
};

TEST_F(CampaignProgressTest, TheChapterReplyIsHeldAndLoadsTheChaptersScene) {
  // -1 names no chapter: the request goes out with map 0 and the answer is chapter 3.
  ASSERT_TRUE(Ask(-1));
  const auto req = Decode<request::PveReq>(Packets(kInfo).back());
  EXPECT_EQ(req.mapid(), 0);  // no stage prepared yet
  // The has_ checks tell a field that was not set from one sent as zero.
  EXPECT_FALSE(req.has_levelid());
  EXPECT_FALSE(req.has_star());
  EXPECT_EQ(req.heroids_size(), 0);
  ASSERT_TRUE(CPVEManage::UserPveList());
  EXPECT_EQ(CPVEManage::UserPveList()->mapid(), 3);
  // This list is kept just as the server sent it, 77 included; the lists by type further down are
  // sorted and leave out ids without a row.
  EXPECT_EQ(CPVEManage::UnLockMapList(), (std::vector<int>{5, 4, 3, 77}));
  ASSERT_TRUE(Global::GetChapterData(3));
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].first, "Chapter_3");
  EXPECT_EQ(loads[0].second, EmSceneState::PVESelect);
  EXPECT_EQ(CPVEManage::UnLockList(ChapterType::Normal), (std::vector<int>{3, 5}));  // 77 has no row
  EXPECT_EQ(CPVEManage::UnLockList(ChapterType::Elite), (std::vector<int>{4}));
  ASSERT_TRUE(CPVEManage::GetUserPve(10301));
  // 10302 is in the book and in the table, but gets no record until 10301 is won.
  EXPECT_FALSE(CPVEManage::GetUserPve(10302));
}

TEST_F(CampaignProgressTest, AChapterWithoutARowKeepsTheProgressButLoadsNoScene) {
  // Answers are registered again for a book whose single chapter has no row in the client's table.
  book.chapters = {{9, {90001}}};
  records = support::AddCampaignAnswers(server, book);
  const std::size_t before = Packets(kInfo).size();
  CPVEManage::SendPveInfo(9);
  // Waits on the held list, as Ask's other sign, a scene load, is not to come here.
  ASSERT_TRUE(StepUntil([] { return CPVEManage::UserPveList() && CPVEManage::UserPveList()->mapid() == 9; }));
  EXPECT_EQ(Packets(kInfo).size(), before + 1);
  EXPECT_TRUE(loads.empty());
  // The chapter cache is filled from the reply, so it needs no table row.
  EXPECT_TRUE(Global::GetChapterData(9));
}

TEST_F(CampaignProgressTest, TwoChapterRequestsInFlightEachTakeTheirReply) {
  CPVEManage::SendPveInfo(4);
  CPVEManage::SendPveInfo(3);
  // Waiting for two loads matters: the held list is already set after the first reply. The replies
  // are taken in the order of the requests, so chapter 3 is held at the end.
  ASSERT_TRUE(StepUntil([&] { return loads.size() == 2; }));
  EXPECT_EQ(loads[0].first, "Chapter_4");
  EXPECT_EQ(loads[1].first, "Chapter_3");
  EXPECT_EQ(CPVEManage::UserPveList()->mapid(), 3);
}

TEST_F(CampaignProgressTest, PushesReplaceRecordsStoreChaptersAndRewards) {
  // Before any chapter reply: nothing is stored, the change is still raised.
  ASSERT_TRUE(Pushed(Record(10301, 2)));
  EXPECT_FALSE(CPVEManage::UserPveList());
  ASSERT_TRUE(Ask(3));
  ASSERT_TRUE(Pushed(Record(10301, 3)));
  EXPECT_EQ(CPVEManage::GetUserPve(10301)->star(), 3);
  ASSERT_TRUE(Pushed(Record(55555, 1)));  // unknown: no record changes, none is added
  // Still the one record of 10301: a push replaces a record and does not append.
  EXPECT_EQ(CPVEManage::UserPveList()->userpvelist_size(), 1);

  common::IntArrayInfo chapters;
  for (int id : {3, 4, 5}) chapters.add_array(id);
  server.Push(ServerPacket::Of(10024, chapters));
  ASSERT_TRUE(StepUntil([] { return CPVEManage::AllChapterList().size() == 3; }));
  EXPECT_EQ(CPVEManage::AllChapterList(), (std::vector<int>{3, 4, 5}));

  response::RewardInfo reward;
  reward.set_exp(40);
  reward.add_itemlist()->set_itemid(200001);
  server.Push(ServerPacket::Of(10026, reward));
  ASSERT_TRUE(StepUntil([] { return CPVEManage::RewardInfo().has_value(); }));
  EXPECT_EQ(CPVEManage::RewardInfo()->exp(), 40);
}

TEST_F(CampaignProgressTest, TheCurrentLevelIsTheFirstWithoutStarsElseTheLast) {
  struct Case {
    std::vector<std::pair<int, int>> records;
    int current;
  };
  // With stars 3, 0, 0 the first stage without stars is 2. With 3, 1 none is left, so the last
  // one, 2, is current. An empty list gives -1.
  for (const Case& c : {Case{{{1, 3}, {2, 0}, {3, 0}}, 2}, Case{{{1, 3}, {2, 1}}, 2},
                        Case{{{1, 0}, {2, 0}}, 1}, Case{{}, -1}}) {
    auto list = std::make_shared<response::UserPveList>();
    for (auto [level, star] : c.records) *list->add_userpvelist() = Record(level, star);
    PVEChapter::UserPveList() = list;
    EXPECT_EQ(PVEChapter::GetCurrentLevelID(), c.current);
  }
  // No list at all gives the same -1 as an empty one.
  PVEChapter::UserPveList() = nullptr;
  EXPECT_EQ(PVEChapter::GetCurrentLevelID(), -1);
}

TEST_F(CampaignProgressTest, PositionsAreTheLastPointOfPos) {
  EXPECT_EQ(PVEChapter::LevelPos(std::string("1.5|2|-3")), glm::vec3(1.5f, 2.0f, -3.0f));
  // Two numbers make no point, so the result is the origin and not a half-filled position.
  EXPECT_EQ(PVEChapter::LevelPos(std::string("1|2")), glm::vec3(0.0f));
  const auto row = Level(1, 3, "", 0, "1|0|1,4|0|5");
  EXPECT_EQ(PVEChapter::LevelPos(row.get()), glm::vec3(4.0f, 0.0f, 5.0f));
  EXPECT_EQ(PVEChapter::LevelPos(static_cast<const PveLevelClientData*>(nullptr)), glm::vec3(0.0f));
}

TEST_F(CampaignProgressTest, TheEliteLimitIsOneConstant) {
  // 99 has no row, yet gets the same limit: the level id plays no part in it.
  EXPECT_EQ(CPVEManage::GetLevelMaxTime(10301), CPVEManage::GetLevelMaxTime(99));
}

// The chapter map on the scene: markers of the chapter's rows (each at its own row's position,
// the hidden ones inactive), the largest level id for the window and the hero at the current
// stage, walking there after a won stage.
class ChapterMapTest : public CampaignProgressTest {
 protected:
  void SetUp() override {
    CampaignProgressTest::SetUp();
    // Both kinds of marker share one template text, so they differ by path alone.
    const std::string marker =
        R"(<Template><GameObject name="M"><Component type="LevelItem"/></GameObject></Template>)";
    AddTemplate("Prefabs/Chapter/LevelItem_Monster.prefab", marker);
    AddTemplate("Prefabs/Chapter/LevelItem_Boss.prefab", marker);
    AddTemplate("Prefabs/Hero/Hero_Level.prefab", R"(<Template><GameObject name="Hero_Level"/></Template>)");
  }
  // The map object is kept in the fixture so that a test can switch it off and on like a scene
  // change. Tests read the markers right after this call, without a frame between.
  engine::Ref<PVEChapter> OpenMap() {
    map = engine::GameObject::Create("Chapter");
    return map->AddComponent<PVEChapter>();
  }
  std::vector<engine::Ref<LevelItem>> Markers(const PVEChapter& chapter) const {
    std::vector<engine::Ref<LevelItem>> out;
    for (const auto& tr : chapter.itemTrList)
      if (auto marker = tr->gameObject().GetComponent<LevelItem>()) out.push_back(marker);
    return out;
  }
  engine::Ref<engine::GameObject> map;
};

TEST_F(ChapterMapTest, MarkersStandAtTheirOwnRowsAndHiddenStagesAreInactive) {
  ASSERT_TRUE(Ask(3));
  // Sets 10301 back to no stars, so it is the current stage and the two after it stay locked.
  ASSERT_TRUE(Pushed(Record(10301, 0)));
  auto chapter = OpenMap();
  ASSERT_TRUE(chapter);
  EXPECT_EQ(PVEChapter::Instance().Get(), chapter.Get());
  // The largest id counts hidden stages too: 10303 is inactive here.
  EXPECT_EQ(ViewSelectStage::MaxLevelID(), 10303);
  const auto markers = Markers(*chapter);
  ASSERT_EQ(markers.size(), 3u);
  for (const auto& marker : markers) {
    SCOPED_TRACE(marker->Row()->lv_id);
    EXPECT_EQ(marker->transform().localPosition(), PVEChapter::LevelPos(marker->Row()));
    EXPECT_EQ(marker->isShow, marker->Row()->lv_id == 10301);  // its unlock stage has no stars
    EXPECT_EQ(marker->gameObject().activeSelf(), marker->isShow);
    EXPECT_FALSE(marker->isVictory);
  }
  ASSERT_TRUE(PVEChapter::HeroGo());
  EXPECT_EQ(PVEChapter::HeroGo()->transform().position(), glm::vec3(0.0f));  // at 10301
  EXPECT_TRUE(PVEChapter::HeroGo()->GetComponent<HeroLevelController>()->pathList.empty());
}

TEST_F(ChapterMapTest, AChapterWithoutRowsPlacesNoMarkers) {
  book.chapters = {{5, {}}};
  records = support::AddCampaignAnswers(server, book);
  ASSERT_TRUE(Ask(5));
  auto chapter = OpenMap();
  EXPECT_TRUE(Markers(*chapter).empty());
  // Chapter 5 has a chapter row but no level rows, so the maximum falls to 0.
  EXPECT_EQ(ViewSelectStage::MaxLevelID(), 0);
}

TEST_F(ChapterMapTest, AfterAWonStageTheHeroWalksToTheCurrentStageAfterALostOneItStands) {
  ASSERT_TRUE(Ask(3));
  PVEChapter::SetCurrentBattleLevel(10301);
  {
    auto chapter = OpenMap();
    map->SetActive(false);  // the battle scene takes over
  }
  // Lost: the hero stands at the current stage.
  ASSERT_TRUE(Ask(3));
  // Switching the map on again places the hero anew from the list just received.
  map->SetActive(true);
  EXPECT_EQ(PVEChapter::HeroGo()->transform().position(), glm::vec3(0.0f));
  EXPECT_TRUE(PVEChapter::HeroGo()->GetComponent<HeroLevelController>()->pathList.empty());
  map->SetActive(false);

  // Won: the server opens 10302, the hero starts at 10301 and walks along 10302's waypoints.
  request::PveReq end;
  end.set_levelid(10301);
  end.set_star(3);
  // The stage end is sent directly, since no battle or result window runs in this test.
  ASSERT_TRUE(Sent(122, [&] { Global::SendData(end, 122); }));
  ASSERT_TRUE(StepUntil([&] { return records->Stars(10302) == 0; }));
  // Must come before the map is switched on again: the walk starts from the stage just won. The
  // lost return above makes no such call.
  PVEChapter::SetLastLevel();
  ASSERT_TRUE(Ask(3));
  ASSERT_EQ(CPVEManage::UserPveList()->userpvelist_size(), 2);
  map->SetActive(true);
  auto hero = PVEChapter::HeroGo();
  ASSERT_TRUE(hero);
  auto walk = hero->GetComponent<HeroLevelController>();
  // The path is 10301's own position followed by both points of 10302's pos.
  EXPECT_EQ(walk->pathList, (std::vector<glm::vec3>{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}));
  // The frame limit keeps a hero that never arrives from hanging the test.
  for (int i = 0; i < 200 && !walk->pathList.empty(); ++i) Frame();
  EXPECT_TRUE(walk->pathList.empty());
  // The walk ends near its last point, not exactly on it, hence the tolerance.
  EXPECT_LT(glm::distance(hero->transform().position(), glm::vec3(4, 0, 0)), 0.81f);
}

}  // namespace
