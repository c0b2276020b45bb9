#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "LoginFixture.h"
#include "net/AwaitedReplies.h"
#include "net/CheckNetWork.h"
#include "net/TCPClient.h"
#include "net/proto/common.pb.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/TouchDriver.h"
#include "ui/ViewSureOption.h"

namespace {

using namespace logintest;
using Network::AwaitedReplies;

constexpr int kTimeoutMs = 1000;

// A login against a server that goes quiet: the reply's time-out logs one line and leads into
// the reconnection (the lost-connection dialog, whose OK connects again).
class ReplyTimeoutTest : public testing::Test, public LoginFixture {
 protected:
  void SetUp() override { AwaitedReplies::ReplyTimeoutMs() = kTimeoutMs; }

  // Waits in real time with frames that take no virtual time, so only the test moves the clock.
  bool WaitFor(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Frame(0);
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  // A login the server answers, on frames that take no virtual time.
  bool LogInAnswered() {
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));
    Global::SetClientConnect(server.Host(), server.Port());
    return WaitFor([&] { return Packets(507).size() == 1; });
  }

  engine::Ref<ViewSureOption> Dialog() const {
    return registry->GetUINode<ViewSureOption>(UIMANAGE_MUTEX::SureOption);
  }
  bool DialogShown() const { return Dialog() && Dialog()->gameObject().activeSelf(); }
  int TimeoutLines() const {
    int lines = 0;
    for (const auto& entry : log.Entries())
      if (entry.message.find("No reply to") != std::string::npos) ++lines;
    return lines;
  }

  // The time-out has not passed just before its end, and has just after it.
  void ExpectTheTimeOutLeadsToTheDialog() {
    Frame(kTimeoutMs / 1000.0 - 0.1);
    Frame(0);
    EXPECT_EQ(TimeoutLines(), 0);
    EXPECT_FALSE(DialogShown());
    Frame(0.2);
    Frame(0);
    EXPECT_EQ(TimeoutLines(), 1);
    EXPECT_TRUE(log.Contains(
        engine::LogLevel::Warning,
        "No reply to CMD_LOGIN_ON from 127.0.0.1:" + std::to_string(server.Port()) + " within 1000 ms"));
    EXPECT_TRUE(game->isDisconnect);
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(Dialog()->m_contentLabel->text(),
              "The connection to the server was lost. Press OK to reconnect.");
    EXPECT_FALSE(Global::GetTcpClient().Connected());
    Frame(5);  // one line per time-out: nothing more is awaited
    EXPECT_EQ(TimeoutLines(), 1);
  }

  // OK on the dialog reconnects; a server that answers now completes the login.
  void ExpectOkReconnectsAndLogsIn() {
    server.ReplyTo(1, ServerPacket::Of(1, SampleReply()));
    ASSERT_TRUE(widgets::TouchDriver::Click(Dialog()->transform(), "BG/Type1/Btn_Sure"));
    ASSERT_TRUE(WaitFor([&] { return Packets(507).size() == 1; }));
    EXPECT_EQ(server.Accepted(), 2);
    EXPECT_FALSE(AwaitedReplies::IsAwaiting(1));
    EXPECT_FALSE(CheckNetWork::GetInstance().isShowMessage);
  }

  engine::LogCapture log;
};

TEST_F(ReplyTimeoutTest, AHeaderAnnouncingAFullBodyFollowedByTenBytesLeadsToTheReconnection) {
  Global::SetClientConnect(server.Host(), server.Port());
  ASSERT_TRUE(WaitFor([&] { return Packets(1).size() == 1; }));
  EXPECT_TRUE(AwaitedReplies::IsAwaiting(1));
  std::vector<uint8_t> stalled = support::EncodeServerPacket({1, 0, std::vector<uint8_t>(131071, 0x08)});
  stalled.resize(15 + 10);
  const int64_t received = Network::TCPClient::snTotalRecvCount();
  server.SendRaw(stalled);
  ASSERT_TRUE(WaitFor([&] { return Network::TCPClient::snTotalRecvCount() >= received + 25; }));

  ExpectTheTimeOutLeadsToTheDialog();
  ExpectOkReconnectsAndLogsIn();
}

TEST_F(ReplyTimeoutTest, AServerThatClosesOnTheLoginLeadsToTheReconnection) {
  server.CloseOn(1);
  Global::SetClientConnect(server.Host(), server.Port());
  ASSERT_TRUE(WaitFor([&] { return Packets(1).size() == 1 && !Global::GetTcpClient().Connected(); }));
  EXPECT_TRUE(log.Contains("Receive null"));

  ExpectTheTimeOutLeadsToTheDialog();
  ExpectOkReconnectsAndLogsIn();
}

TEST_F(ReplyTimeoutTest, ARepliedLoginAndAnAnsweredReplayAwaitNothing) {
  server.ReplyTo(201, ServerPacket::Text(201, ""));
  ASSERT_TRUE(LogInAnswered());
  EXPECT_FALSE(AwaitedReplies::IsAwaiting(1));
  Global::SendRequestReplay();
  EXPECT_TRUE(AwaitedReplies::IsAwaiting(201));
  ASSERT_TRUE(WaitFor([&] { return !AwaitedReplies::IsAwaiting(201); }));
  Frame(kTimeoutMs / 1000.0 + 1);
  Frame(0);
  EXPECT_EQ(TimeoutLines(), 0);
  EXPECT_TRUE(Global::GetTcpClient().Connected());
}

TEST_F(ReplyTimeoutTest, AReplayThatNeverComesLeadsToTheReconnection) {
  ASSERT_TRUE(LogInAnswered());
  server.StallOn(201);
  Global::SendRequestReplay();
  Frame(0);  // the frame that starts the wait's clock
  Frame(kTimeoutMs / 1000.0 + 0.1);
  Frame(0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No reply to CMD_GET_FIGHT_REPLAY"));
  EXPECT_TRUE(DialogShown());
}

// Two requests of one command in flight, the second never answered: its own wait times out
// (the first reply does not end it) and drops its handler with one line.
TEST_F(ReplyTimeoutTest, TheSecondOfTwoRequestsInFlightTimesOutAndDropsItsHandler) {
  constexpr int kCmd = 115;
  ASSERT_TRUE(LogInAnswered());
  std::atomic<int> requests{0};
  server.AnswerWith(kCmd, [&](const support::ClientPacket& request) {
    if (requests++ > 0) return std::vector<ServerPacket>{};
    return std::vector<ServerPacket>{{kCmd, 0, request.Inflated()}};
  });
  std::vector<std::string> calls;
  auto named = [&](const char* name) {
    return [&calls, name](Network::SocketConnectEventArgs*) { calls.push_back(name); };
  };
  ASSERT_TRUE(Global::SendData(common::ItemSpec(), kCmd, named("first")));
  ASSERT_TRUE(Global::SendData(common::ItemSpec(), kCmd, named("second")));
  ASSERT_TRUE(WaitFor([&] { return calls.size() == 1; }));
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
  EXPECT_TRUE(AwaitedReplies::IsAwaiting(kCmd));
  EXPECT_EQ(network->WaitingReplyHandlers(kCmd), 1u);
  Frame(kTimeoutMs / 1000.0 + 0.1);
  Frame(0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No reply to GET_SERVER_TIME"));
  EXPECT_EQ(network->WaitingReplyHandlers(kCmd), 0u);
  int dropLines = 0;
  for (const auto& entry : log.Entries()) dropLines += entry.message.starts_with("Dropped ");
  EXPECT_EQ(dropLines, 1);  // the disconnect that follows finds nothing more waiting
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "Dropped 1 reply handler(s) waiting (no reply to GET_SERVER_TIME in time): "
                           "GET_SERVER_TIME 1"));
  EXPECT_TRUE(DialogShown());
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

}  // namespace
