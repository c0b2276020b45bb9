// The fake game server's tutorial records, as the demo serves them: an account seen for the first
// time starts with the usual records (the end record), the new player with none, and an account's
// last report is what its next login brings back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Global.h"
#include "core/GlobalData.h"
#include "net/proto/common.pb.h"
#include "quest/TutorialManage.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/QueueAnswers.h"
#include "tests/support/TutorialAnswers.h"

namespace {

using namespace logintest;
using support::TutorialAnswers;

class TutorialAnswersTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override {
    common::TutorialInfo end;
    end.set_type("2147483647");
    end.set_details("2147483647");
    queues = std::make_unique<support::QueueAnswers>(server, SampleReply());
    tutorial = std::make_unique<TutorialAnswers>(server, *queues, std::vector{end});
  }
  void TearDown() override { GlobalData::Uuid().clear(); }

  // Logs in again, on a new connection, as the account.
  bool LogInAs(const std::string& account) {
    GlobalData::Uuid() = account;
    Global::GetTcpClient().Disconnect();
    return LogIn();
  }
  static std::pair<std::string, std::string> Record() {
    const common::TutorialInfo& record = TutorialManage::CurTutorialInfo();
    return {record.type(), record.details()};
  }

  std::unique_ptr<support::QueueAnswers> queues;
  std::unique_ptr<TutorialAnswers> tutorial;
};

TEST_F(TutorialAnswersTest, EachAccountGetsItsOwnLastReportBack) {
  const std::pair<std::string, std::string> end{"2147483647", "2147483647"};
  ASSERT_TRUE(LogInAs("ada"));
  EXPECT_EQ(Record(), end);
  ASSERT_TRUE(LogInAs(TutorialAnswers::kNewPlayer));
  EXPECT_EQ(Record(), std::make_pair(std::string(), std::string()));  // a new player: no record

  ASSERT_TRUE(Sent(701, [] { TutorialManage::UpdateTutorialInfoId(2, 3); }));
  ASSERT_TRUE(LogInAs(TutorialAnswers::kNewPlayer));
  EXPECT_EQ(Record(), std::make_pair(std::string("2"), std::string("3")));
  ASSERT_TRUE(LogInAs("ada"));
  EXPECT_EQ(Record(), end);
}

}  // namespace
