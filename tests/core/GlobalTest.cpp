/*
 * Checks the lookups and shared state reached through Global, using in-memory tables and a fake
 * server. The table tests switch to a memory source, load the tables and then query Global, so
 * SetTable has to come before LoadAllTable for its rows to be seen. Constants and chapters are
 * kept behind Global between calls, so an earlier read or add affects later ones. The connection
 * test follows GetTcpClient while a nested ClientContext comes and goes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ClientContext.h"
#include "core/Global.h"
#include "data/ItemTables.h"
#include "data/LoadTableData.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "tests/data/TableFixture.h"
#include "tests/support/FakeGameServer.h"

namespace {

class GlobalConstants : public ::testing::Test {
 protected:
  void SetUp() override {
    source = tabletest::UseMemoryTables();
    source->SetTable("data_config", R"(<Data name="hero_max_lv" value="60"/><Data name="padded" value=" 7"/>)"
                                    R"(<Data name="bad" value="12a"/><Data name="huge" value="3000000000"/>)"
                                    R"(<Data name="empty" value=""/><Data name="negative" value="-4"/>)");
    LoadTableData::Instance().LoadAllTable();
  }
  std::shared_ptr<tabletest::MemoryTableSource> source;
};

TEST_F(GlobalConstants, IntegerValues) {
  const struct {
    const char* key;
    int expected;
    bool logsError;
  } cases[] = {
      {"hero_max_lv", 60, false}, {"padded", 7, false}, {"negative", -4, false}, {"empty", 0, false},
      {"absent", 0, false},       {"bad", 0, true},     {"huge", 0, true},
  };
  for (const auto& c : cases) {
    // A fresh capture for each key keeps an error logged for one case from counting for the next.
    engine::LogCapture capture;
    // Empty and absent values give 0 silently. Text that is present but is no int gives 0 and logs
    // an error naming its key: "12a" has trailing text, and 3000000000 is above the int maximum of
    // 2147483647. The leading space of " 7" is accepted.
    EXPECT_EQ(Global::getIntConstantConfigParam(c.key), c.expected) << c.key;
    EXPECT_EQ(capture.Contains(engine::LogLevel::Error, std::string("转换 int->") + c.key + "错误"),
              c.logsError)
        << c.key;
  }
}

TEST_F(GlobalConstants, PresentValuesAreCachedAbsentOnesAreNot) {
  EXPECT_EQ(Global::getConstantConfigParam("hero_max_lv"), "60");
  EXPECT_EQ(Global::getConstantConfigParam("absent"), "");
  // Asked again because a stored miss would matter from the second call on; count then looks into
  // the dictionary without adding an entry itself.
  EXPECT_EQ(Global::getConstantConfigParam("absent"), "");
  EXPECT_EQ(Global::DicConstantConfig().count("absent"), 0u);

  source->SetTable("data_config",
                   R"(<Data name="hero_max_lv" value="80"/><Data name="absent" value="now"/>)");
  LoadTableData::Instance().LoadAllTable();
  EXPECT_EQ(Global::getConstantConfigParam("hero_max_lv"), "60");  // the value read first stays
  EXPECT_EQ(Global::getConstantConfigParam("absent"), "now");      // read from the table again
}

}  // namespace

namespace {

TEST(GlobalItems, ShopItemsOfATypeForSaleByPara2) {
  tabletest::LoadSampleTables();
  std::vector<int> ids;
  for (const auto& item : Global::GetShopItemDataByType(1)) ids.push_back(item->id);
  // 200003 is not for sale (lv_sale -1); 299999 has no display row.
  EXPECT_EQ(ids, (std::vector<int>{200001, 200002}));
  EXPECT_TRUE(Global::GetShopItemDataByType(42).empty());
  ASSERT_NE(Global::getItemClientData(220003), nullptr);
  EXPECT_EQ(Global::getItemClientData(1), nullptr);
}

TEST(GlobalItems, CloseAndEqualPara2KeepTableOrder) {
  auto source = tabletest::UseMemoryTables();
  // The fractions matter: compared as whole numbers, 5.5 and 5.2 would tie and item 1 would stay
  // ahead of item 2.
  source->SetTable("item", R"(<Data id="1" type="2" para2="5.5"/><Data id="2" type="2" para2="5.2"/>)"
                           R"(<Data id="3" type="2" para2="5.5"/><Data id="4" type="2" para2="-1"/>)");
  std::string display;
  // Each item needs a display row, since one without it is left out of the shop list.
  for (int id = 1; id <= 4; ++id)
    display +=
        "<Data id=\"" + std::to_string(id) +
        R"(" name="" description="" icon="" icon_num="" text_para1="" text_para2="" drop_level="" tips=""/>)";
  source->SetTable("item_client", display);
  LoadTableData::Instance().LoadAllTable();
  std::vector<int> ids;
  for (const auto& item : Global::GetShopItemDataByType(2)) ids.push_back(item->id);
  // Ascending para2 is -1, 5.2, 5.5, 5.5, so ids 4 and 2 lead, and the equal items 1 and 3 keep
  // their table order.
  EXPECT_EQ(ids, (std::vector<int>{4, 2, 1, 3}));
}

}  // namespace

namespace {

TEST(GlobalChapters, AChapterIsKeptByMapIdAndReplacedByTheNextOfThatMap) {
  // Chapters left from earlier calls would upset the null check below and the final count of two.
  Global::DicChapterData().clear();
  EXPECT_EQ(Global::GetChapterData(1), nullptr);

  response::UserPveList first;
  first.set_mapid(1);
  first.set_currentlevelid(101);
  Global::AddChapterData(first);
  response::UserPveList other;
  other.set_mapid(2);
  other.set_currentlevelid(201);
  Global::AddChapterData(other);
  const response::UserPveList* kept = Global::GetChapterData(1);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->currentlevelid(), 101);

  response::UserPveList later;
  later.set_mapid(1);
  later.set_currentlevelid(105);
  Global::AddChapterData(later);
  // The record of map 1 is overwritten in place, so a pointer taken before the update stays valid
  // and now shows level 105 instead of 101.
  EXPECT_EQ(Global::GetChapterData(1), kept);
  EXPECT_EQ(kept->currentlevelid(), 105);
  EXPECT_EQ(Global::GetChapterData(2)->currentlevelid(), 201);
  EXPECT_EQ(Global::DicChapterData().size(), 2u);
  Global::DicChapterData().clear();
}

// The connection belongs to its client context: when the context goes, its client closes the
// connection and stops its socket threads, and the context before it keeps a client of its own.
TEST(GlobalConnection, TheConnectionClosesWithItsContext) {
  support::FakeGameServer server;
  // Taken before the nested context exists, to tell the two clients apart by address inside the
  // block and after it.
  Network::TCPClient* const outer = &Global::GetTcpClient();
  {
    ClientContext context;
    Global::SetClientConnect(server.Host(), server.Port());
    ASSERT_TRUE(server.WaitForOpenConnections(1));
    EXPECT_NE(&Global::GetTcpClient(), outer);
  }
  EXPECT_TRUE(server.WaitForOpenConnections(0));
  EXPECT_EQ(&Global::GetTcpClient(), outer);
  EXPECT_FALSE(Global::GetTcpClient().Connected());
  EXPECT_FALSE(Global::IsNeedReconnect());
}

}  // namespace
