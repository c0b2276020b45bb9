// The research store over the fake game server: the login fill, the research push and the reply
// to the research request, the finished-research message, and what the request carries.
#include <vector>

#include "ResearchFixture.h"
#include "core/BIManager.h"
#include "core/GlobalData.h"
#include "data/ResearchTables.h"
#include "data/TableTool.h"
#include "net/proto/request.pb.h"
#include "platform/engine/Time.h"
#include "platform/http/WWWForm.h"
#include "tests/support/HttpContentServer.h"
#include "ui/ViewMessagePanel.h"

namespace {

using namespace researchtest;

// Checks the research store from both ends: packets of the fake server go in, and the tests read
// the cells, the change event, the shown messages and the packets sent back out. The base fixture
// logs in with A at level 1 and C at level 2, so each test starts from those two cells. The store
// is static and outlives a test, so the fixture counts its change event in changes and must unhook
// itself at the end. Network effects arrive later, so tests wait for a state or call Settle before
// they check.
class ResearchStoreTest : public ResearchFixture {
 protected:
  void SetUp() override {
    ResearchFixture::SetUp();
    // Added after the login in the base SetUp has finished, so changes counts what the test itself
    // causes.
    CScienceManage::ScienceChangeCallBack().Add(this, &ResearchStoreTest::Changed);
  }
  void TearDown() override {
    // The event is static and keeps a pointer to this fixture; left in place, a later test's push
    // would call into a destroyed object.
    CScienceManage::ScienceChangeCallBack().Remove(this, &ResearchStoreTest::Changed);
  }
  void Changed() { ++changes; }
  static std::vector<int> Groups() {
    std::vector<int> groups;
    for (const CScienceCell* cell : CScienceManage::GetAllItemData()) groups.push_back(cell->m_groupID);
    return groups;
  }
  static std::shared_ptr<ScienceClientData> Row(int id) {
    return TableTool<ScienceClientData>::GetTableDataRow(TableType::ScienceClient, id);
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    auto panel = ViewMessagePanel::Instance();
    // Without a panel the loop does not run and the list is empty.
    for (int i = 0; panel && i < panel->m_gridTr->childCount(); ++i)
      texts.push_back(
          panel->m_gridTr->GetChild(i)->gameObject().GetComponent<MessageItem>()->m_messageLabel->text());
    return texts;
  }

  int changes = 0;
};

TEST_F(ResearchStoreTest, TheLoginFillsTheStoreAndAReconnectionHoldsExactlyTheNewList) {
  EXPECT_EQ(Groups(), (std::vector<int>{kC, kA}));  // the most recently added first
  EXPECT_EQ(changes, 0);                            // the login fill raises nothing
  ASSERT_NE(CScienceManage::SearchScienceCell(kA), nullptr);
  EXPECT_EQ(CScienceManage::SearchScienceCell(kA)->Level(), 1);

  reply.clear_sciencelist();
  *reply.add_sciencelist() = Science(kB, 2);
  // The new answer to packet 1 holds B alone, so A and C can vanish only if the login replaces the
  // store and does not merge into it.
  server.ReplyTo(1, ServerPacket::Of(1, reply));
  Global::GetTcpClient().Disconnect();
  ASSERT_TRUE(LogIn());
  EXPECT_EQ(Groups(), (std::vector<int>{kB}));
  EXPECT_EQ(CScienceManage::SearchScienceCell(kA), nullptr);
  EXPECT_EQ(CScienceManage::GetScienceWityGroupID(kA), nullptr);
}

TEST_F(ResearchStoreTest, RowsFollowTheIdSchemeAndAMissingRowLeavesTheCellWithoutOne) {
  struct Case {
    int group, level, row, type;
  };
  // Level 0 uses the row of the first level (1200 + 1), level 3 the row 2103, and group 9900 has
  // no rows, which gives type -1.
  const Case cases[] = {{kB, 0, kB + 1, 1}, {kE, 3, kE + 3, 2}, {9900, 1, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    ASSERT_TRUE(PushScience(Science(c.group, c.level)));
    CScienceCell* cell = CScienceManage::SearchScienceCell(c.group);
    const auto& row = cell->GetScienceData();
    EXPECT_EQ(row ? row->id : 0, c.row);
    EXPECT_EQ(cell->Type(), c.type);
  }
  EXPECT_EQ(CScienceManage::GetScienceWityType(1).size(), 3u);  // A, B and the fill's C
}

TEST_F(ResearchStoreTest, APushUpdatesTheKnownCellInPlaceAndRaisesTheEventOnce) {
  const size_t before = Groups().size();
  ASSERT_TRUE(PushScience(Science(kA, 2)));
  EXPECT_EQ(Groups().size(), before);
  EXPECT_EQ(CScienceManage::SearchScienceCell(kA)->Level(), 2);
  EXPECT_EQ(changes, 1);
}

TEST_F(ResearchStoreTest, AFinishedResearchIsAnnouncedAndOneWithinFiftyMillisecondsIsNot) {
  ASSERT_TRUE(ViewMessagePanel::Show());
  Frame(1.0);  // clear of the throttle's start
  CScienceManage::OnReceiveResearchScience(Science(kA, 2));
  // No frame passes between the two calls, so the second message is dropped, while the store and
  // the event still take the record.
  CScienceManage::OnReceiveResearchScience(Science(kB, 1));
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(CScienceManage::SearchScienceCell(kB)->Level(), 1);
  // The text "Research {1} {0}" takes the name as {1} and the level as {0}.
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Research tech_1100 Lv.2"}));
  Frame(0.1);
  CScienceManage::OnReceiveResearchScience(Science(kB, 2));
  EXPECT_EQ(Messages().size(), 2u);
  // A record being researched, or one without a row, shows nothing.
  Frame(0.1);
  CScienceManage::OnReceiveResearchScience(Science(kC, 1, 1));
  Frame(0.1);
  CScienceManage::OnReceiveResearchScience(Science(9900, 1));
  EXPECT_EQ(Messages().size(), 2u);
  // Five records, five events: neither the throttle nor a missing row holds the event back.
  EXPECT_EQ(changes, 5);
}

TEST_F(ResearchStoreTest, AQueuedResearchSendsTheNextRowAndItsReplyMarksTheTechnologyResearched) {
  // A stands at level 1, so row 1102 is the next one; the request names the row and not the group.
  ASSERT_TRUE(Sent(181, [] { CScienceManage::SendResearchScience(Row(kA + 2).get(), 0, false); }));
  const auto sent = Decode<request::BuildingReq>(Packets(181).back());
  EXPECT_EQ(sent.item1().itemid(), kA + 2);
  EXPECT_FALSE(sent.item1().has_itemcount());
  EXPECT_FALSE(sent.isimmediately());
  EXPECT_FALSE(sent.has_costres());
  EXPECT_FALSE(sent.has_position());
  // The reply (state 1) and the push after it both reach the store.
  ASSERT_TRUE(StepUntil([this] { return changes == 2; }));
  EXPECT_EQ(CScienceManage::SearchScienceCell(kA)->State(), 1);
  EXPECT_EQ(CScienceManage::SearchScienceCell(kA)->Level(), 1);
}

TEST_F(ResearchStoreTest, AnImmediateResearchCarriesAPriceBeyondThirtyTwoBitsAndTheOwnResources) {
  // Cut to 32 bits the price would arrive as 5,000,000,123 - 4,294,967,296 = 705,032,827.
  constexpr int64_t kPrice = 5'000'000'123;
  ASSERT_TRUE(Sent(181, [] { CScienceManage::SendResearchScience(Row(kA + 2).get(), kPrice, true); }));
  const auto sent = Decode<request::BuildingReq>(Packets(181).back());
  EXPECT_TRUE(sent.isimmediately());
  EXPECT_EQ(sent.costres().gold(), kPrice);
  const auto& own = *GlobalData::Resource();
  EXPECT_EQ(sent.costres().food(), own.food());
  EXPECT_EQ(sent.costres().wood(), own.wood());
  EXPECT_EQ(sent.costres().stone(), own.stone());
  EXPECT_EQ(sent.costres().ore(), own.ore());
  EXPECT_EQ(sent.costres().silver(), own.silver());
  ASSERT_TRUE(StepUntil([] { return CScienceManage::SearchScienceCell(kA)->Level() == 2; }));
  EXPECT_EQ(CScienceManage::SearchScienceCell(kA)->State(), 0);
}

TEST_F(ResearchStoreTest, ANullRowSendsNothingAndAnErrorReplyLeavesTheStoreAndTheEventAlone) {
  CScienceManage::SendResearchScience(nullptr, 10, true);
  Settle();
  EXPECT_TRUE(Packets(181).empty());

  // The error reply still carries a record at level 3, so the level 1 found below shows that its
  // body was not applied.
  server.ReplyTo(181, ServerPacket::Of(181, Science(kA, 3), 7));
  ASSERT_TRUE(Sent(181, [] { CScienceManage::SendResearchScience(Row(kA + 2).get(), 0, false); }));
  Settle();
  EXPECT_EQ(CScienceManage::SearchScienceCell(kA)->Level(), 1);
  EXPECT_EQ(changes, 0);
}

TEST_F(ResearchStoreTest, EveryPushAndEveryReplyPostsTheResearchAction) {
  support::HttpContentServer analytics;
  BIManager::_url() = analytics.BaseUrl() + "client/loading";
  // A post with step RESEARCH is decoded a second time to take its ext, since the order of the two
  // fields is not assumed.
  auto research = [&] {
    std::vector<std::string> exts;
    for (const auto& body : analytics.Posts("/client/loading"))
      for (const auto& [key, value] : http::WWWForm::Decode(body))
        if (key == "step" && value == "RESEARCH")
          for (const auto& [k, ext] : http::WWWForm::Decode(body))
            if (k == "ext") exts.push_back(ext);
    return exts;
  };
  ASSERT_TRUE(PushScience(Science(kB, 1, 1)));
  ASSERT_TRUE(StepUntil([&] { return research().size() == 1; }));
  server.ReplyTo(181, ServerPacket::Of(181, Science(kB, 2, 0)));
  ASSERT_TRUE(Sent(181, [] { CScienceManage::SendResearchScience(Row(kB + 2).get(), 0, false); }));
  ASSERT_TRUE(StepUntil([&] { return research().size() == 2; }));
  const auto exts = research();
  EXPECT_NE(exts[0].find("\"techid\":\"1200\",\"techlev\":\"1\",\"state\":\"1\""), std::string::npos)
      << exts[0];
  EXPECT_NE(exts[1].find("\"techlev\":\"2\",\"state\":\"0\""), std::string::npos) << exts[1];
  // The address is static and the server ends with this test, so later tests must not find it.
  BIManager::_url().clear();
}

TEST_F(ResearchStoreTest, AConditionIsMetAtTheRowsLevelOrHigher) {
  struct Case {
    int row;
    bool met;
  };
  // A is at 1 and C at 2: row 1301 is met by the higher level, B has no cell and 424242 has no
  // row.
  const Case cases[] = {{kA + 1, true}, {kA + 2, false}, {kC + 1, true}, {kB + 1, false}, {424242, false}};
  for (const Case& c : cases) EXPECT_EQ(CScienceManage::HasScienceReachCondition(c.row), c.met) << c.row;
}

TEST_F(ResearchStoreTest, ClearAndRemoveEmptyTheIndexAndTheWalkTogether) {
  CScienceManage::RemoveScienceCell(kA);
  EXPECT_EQ(Groups(), (std::vector<int>{kC}));
  EXPECT_EQ(CScienceManage::SearchScienceCell(kA), nullptr);
  CScienceManage::Clear();
  EXPECT_TRUE(Groups().empty());
  EXPECT_EQ(CScienceManage::SearchScienceCell(kC), nullptr);
  // A cleared cell is reused with new values.
  CScienceManage::UpdateAddItem(nullptr);
  const auto record = Science(kB, 1);
  CScienceManage::UpdateAddItem(&record);
  EXPECT_EQ(Groups(), (std::vector<int>{kB}));
}

}  // namespace
