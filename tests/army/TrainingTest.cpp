// Soldier training through the fake server: the reply's event, army update, toast and analytics
// record, each reply handled with its own request while two are in flight, and army power in
// 64 bits.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "army/UserArmyManager.h"
#include "core/BIManager.h"
#include "platform/http/WWWForm.h"
#include "tests/army/ArmyFixture.h"
#include "tests/support/HttpContentServer.h"

namespace {

using namespace armytest;

constexpr int kTrain = 162;
constexpr int kFootman = 11;

request::BuildingReq Train(int id, int count) {
  request::BuildingReq req;
  req.mutable_item1()->set_itemid(id);
  req.mutable_item1()->set_itemcount(count);
  return req;
}

// Fixture of the training tests. Every test starts logged in with 100 footmen, the training event
// counted in raised and the analytics URL turned to a local collector, so a test sends a training
// request and then checks the event, the army, the toasts and the posted record.
class TrainingTest : public testing::Test, public ArmyFixture {
 protected:
  void SetUp() override {
    // The path here must end in what Records() filters on; a change to only one of them makes
    // every wait for a record time out.
    BIManager::_url() = collector.BaseUrl() + "client/loading";
    auto reply = SampleReply();
    *reply.add_armylist() = Army(kFootman, 100);
    StartArmy(reply, {SoldierRow({.id = kFootman, .power = 3000})});
    trained = UserArmyManager::OnTrainArmy().Add([this] { ++raised; });
  }
  // The URL is static and outlives the fixture, while the collector it points at does not, so it
  // is emptied after each test.
  void TearDown() override { BIManager::_url().clear(); }

  // The analytics training records posted so far: (sid, snum, type).
  std::vector<std::vector<std::string>> Records() const {
    std::vector<std::vector<std::string>> out;
    for (const auto& body : collector.Posts("/client/loading")) {
      std::string step, ext;
      for (const auto& [key, value] : http::WWWForm::Decode(body)) {
        if (key == "step") step = value;
        if (key == "ext") ext = value;
      }
      // Other steps are skipped before the parse, because nlohmann's parse throws on an empty ext.
      if (step != "TRAINSOLDIERS") continue;
      const auto json = nlohmann::json::parse(ext);
      // The three fields have to be JSON strings: a number would throw at the conversion to
      // std::string.
      out.push_back({json["sid"], json["snum"], json["type"]});
    }
    return out;
  }
  // Waits for at least n records, so a caller that wants no extra ones compares the whole list
  // afterwards.
  bool RecordsCome(std::size_t n) {
    return StepUntil([&] { return Records().size() >= n; });
  }

  support::HttpContentServer collector;
  int raised = 0;
  // Declared after raised and so destroyed before it, which keeps the counter alive as long as the
  // subscription.
  engine::Subscription trained;
};

TEST_F(TrainingTest, ANormalReplyRaisesTheEventUpdatesTheArmyAndPostsItsRecordWithoutAToast) {
  ASSERT_TRUE(Sent(kTrain, [] { UserArmyManager::SendTrainSolider(Train(kFootman, 10), false); }));
  EXPECT_FALSE(Decode<request::BuildingReq>(Packets(kTrain).back()).isimmediately());
  // A normal training puts the 10 under training; the at-once test below expects them in freecount
  // instead.
  ASSERT_TRUE(ArmyBecomes(kFootman, [](const auto& stack) { return stack.training() == 10; }));
  EXPECT_EQ(raised, 1);
  ASSERT_TRUE(RecordsCome(1));
  EXPECT_EQ(Records(), (std::vector<std::vector<std::string>>{{"11", "10", "0"}}));
  EXPECT_TRUE(Toasts().empty());
}

TEST_F(TrainingTest, AnAtOnceReplyShowsOneToastBeforeTheArmyListChanges) {
  // Notes how many toasts exist at each army change, so the first entry shows which of the two
  // came first.
  std::vector<std::size_t> toastsAtChange;
  auto changed = GlobalData::onChangeArmy().Add(
      [&](const response::UserArmy&, int64_t) { toastsAtChange.push_back(Toasts().size()); });
  auto req = Train(kFootman, 10);
  req.set_isimmediately(true);
  ASSERT_TRUE(Sent(kTrain, [&] { UserArmyManager::SendTrainSolider(req, true); }));
  ASSERT_TRUE(ArmyBecomes(kFootman, [](const auto& stack) { return stack.freecount() == 110; }));
  ASSERT_FALSE(toastsAtChange.empty());
  EXPECT_EQ(toastsAtChange.front(), 1u);  // the reply's change; the army push that follows adds none
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Footman trained"});
  ASSERT_TRUE(RecordsCome(1));
  EXPECT_EQ(Records().front(), (std::vector<std::string>{"11", "10", "1"}));
}

// Count and flag differ between the two requests, so a reply paired with the wrong one would show
// as a record such as 11, 7, 0.
TEST_F(TrainingTest, TwoRequestsInFlightAreEachHandledWithTheirOwnCountAndFlag) {
  auto atOnce = Train(kFootman, 7);
  atOnce.set_isimmediately(true);
  UserArmyManager::SendTrainSolider(Train(kFootman, 5), false);
  UserArmyManager::SendTrainSolider(atOnce, true);
  ASSERT_TRUE(StepUntil([&] { return raised == 2; }));
  ASSERT_TRUE(RecordsCome(2));
  auto records = Records();  // the posts run side by side: they may arrive in either order
  std::sort(records.begin(), records.end());
  EXPECT_EQ(records, (std::vector<std::vector<std::string>>{{"11", "5", "0"}, {"11", "7", "1"}}));
  EXPECT_EQ(Toasts().size(), 1u);
}

TEST_F(TrainingTest, ArmyPowerIsSummedIn64Bits) {
  EXPECT_EQ(UserArmyManager::ArmiesPower({}), 0);
  common::ArmyInfo many;
  many.set_armyid(kFootman);
  // 1,000,000 footmen of power 3000 give 3,000,000,000, above the 32-bit limit of 2,147,483,647.
  many.set_armynum(1000000);
  common::ArmyInfo unknown;  // no row: adds nothing
  unknown.set_armyid(99);
  unknown.set_armynum(5);
  EXPECT_EQ(UserArmyManager::ArmiesPower({many, unknown}), 3000000000LL);
}

}  // namespace
