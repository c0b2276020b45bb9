#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "alliance/QyrAlianceController.h"
#include "army/CUserTrapManage.h"
#include "citybattle/ViewCityBattleResult.h"
#include "core/EventManager.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "net/MessageHandlers.h"
#include "net/PlayerNetwork.h"
#include "net/SocketEventManage.h"
#include "net/proto/TCPCmdPacketSize.h"
#include "net/proto/common.pb.h"
#include "net/proto/fight.pb.h"
#include "net/proto/response.pb.h"
#include "platform/android/Analytics.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "player/RoleInfo.h"
#include "social/CMailManage.h"
#include "tests/support/FakeGameServer.h"

namespace {

using namespace std::chrono_literals;
using Network::PlayerNetwork;
using Network::SocketConnectEventArgs;
using support::FakeGameServer;
using support::ServerPacket;

// The captured lines, for failure messages.
std::string Lines(const engine::LogCapture& log) {
  std::string out;
  for (const auto& e : log.Entries())
    out += std::string(engine::LogLevelName(e.level)) + ": " + e.message.substr(0, 200) + "\n";
  return out;
}

struct Handled {
  int cmd;
  int status;
  std::string body;
  bool onMainThread;
};

common::ItemSpec Spec(int id) {
  common::ItemSpec spec;
  spec.set_itemid(id);
  return spec;
}

std::vector<uint8_t> Concat(const std::vector<ServerPacket>& packets) {
  std::vector<uint8_t> out;
  for (const auto& p : packets) {
    const auto bytes = support::EncodeServerPacket(p);
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  return out;
}

// The first scene's network component, the global client connected to a fake server, and a
// frame loop on a virtual clock stepped by the test.
class PlayerNetworkTest : public testing::Test {
 protected:
  using OnReceive = Network::OnReceiveServerMsgHandler;

  void SetUp() override {
    network = engine::GameObject::Create("PlayerNetwork")->AddComponent<PlayerNetwork>().Get();
    engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
    eng.Step();  // Start: the fixed table
    // First data: keeps the connection. An id without handler, so that its hand-over shows it
    // arrived before the test writes its own bytes (which it would otherwise cut into).
    server.PushAt(0ms, ServerPacket::Text(2, "hello"));
    Network::TCPClient& client = Global::GetTcpClient();
    client.SetSocketConnect([this](Network::TCPClient* sender, SocketConnectEventArgs* e) {
      if (e->NetSocketType == static_cast<int>(Network::NetSocketTypes::SOCKT_CMD)) {
        Global::GameSocketCommand(sender, e);
        ++queued;
        return;
      }
      if (e->NetSocketType == static_cast<int>(Network::NetSocketTypes::SOCKET_CONN) && e->Error == "Success")
        connected = true;
      Network::SocketEventManage::Remove(e);
    });
    ASSERT_TRUE(client.Connect(server.Host(), server.Port()));
    ASSERT_TRUE(Wait([&] { return connected.load(); }));
    ASSERT_TRUE(server.WaitForAccepted(1));
    ASSERT_TRUE(Wait([&] { return queued.load() == 1; }));
  }

  void TearDown() override {
    Global::GetTcpClient().Disconnect();
    Global::GetTcpClient().SetSocketConnect(nullptr);  // the listener uses this fixture
  }

  // Waits in real time for something a socket thread does.
  static bool Wait(const std::function<bool()>& done, std::chrono::milliseconds timeout = 10s) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  // Steps frames of 20 ms until done, waiting in real time for the socket threads between them.
  bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 10s) {
    return Wait(
        [&] {
          eng.Advance(0.02);
          return done();
        },
        timeout);
  }

  OnReceive Record(int cmd) {
    return [this, cmd](SocketConnectEventArgs* e) {
      handled.push_back({cmd, e->ErrorCode,
                         std::string(e->bytesData.begin(), e->bytesData.begin() + e->bytesSize),
                         std::this_thread::get_id() == mainThread});
    };
  }

  engine::Engine eng;
  FakeGameServer server;
  PlayerNetwork* network = nullptr;
  std::atomic<bool> connected{false};
  std::atomic<int> queued{0};  // messages handed over by the socket threads
  std::vector<Handled> handled;
  const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(PlayerNetworkTest, SplitAndMergedMessagesAreHandledOnceInOrderOnTheMainThread) {
  engine::LogCapture log;
  for (int cmd : {10000, 10001, 10002}) network->SetMsgHandler(cmd, Record(cmd));
  const auto stream =
      Concat({ServerPacket::Text(10000, "a"), ServerPacket::Text(20000, "script"),
              ServerPacket::Text(10003, "no handler"), ServerPacket::Text(10001, std::string(7000, 'b')),
              ServerPacket::Text(10002, "")});
  server.SendRaw(stream);                                  // several messages in one read
  for (std::size_t at = 0; at < stream.size(); at += 3) {  // one message over many reads
    server.SendRaw({stream.begin() + static_cast<std::ptrdiff_t>(at),
                    stream.begin() + static_cast<std::ptrdiff_t>(std::min(stream.size(), at + 3))});
  }
  ASSERT_TRUE(StepUntil([&] { return handled.size() >= 6; }))
      << handled.size() << " handled, " << queued << " handed over, connected "
      << Global::GetTcpClient().Connected() << "\n"
      << Lines(log);
  eng.Advance(0.02);
  ASSERT_EQ(handled.size(), 6u);
  for (std::size_t i = 0; i < handled.size(); ++i) {
    EXPECT_EQ(handled[i].cmd, (std::vector<int>{10000, 10001, 10002})[i % 3]);
    EXPECT_TRUE(handled[i].onMainThread);
  }
  EXPECT_EQ(handled[0].body, "a");
  EXPECT_EQ(handled[1].body, std::string(7000, 'b'));
  EXPECT_TRUE(log.Contains("客户端未处理的指令ID=20000"));
  EXPECT_TRUE(log.Contains("Recv: BUILDING_INFO"));
  EXPECT_EQ(Network::SocketEventManage::BusyCount(), 0);  // every record went back, handled or not
}

// Each message handled logs its line, "Recv: " and its id's name or, for an id without one, its
// number, in the order handled: ids met again and again, first met and met after more other
// kinds than the thread keeps lines for.
TEST_F(PlayerNetworkTest, EachHandledMessageLogsTheNameOrNumberOfItsId) {
  const std::vector<int> kinds = {10000, 10001, 10002, 10005, 10006, 10007,
                                  10008, 10009, 10010, 10011, 10023, 10037};
  ASSERT_EQ(Network::CmdIdName(10011), "10011") << "an id without a name";
  ASSERT_EQ(Network::CmdIdName(10000), "BUILDING_INFO");
  std::vector<int> order = kinds;
  for (int cmd : {10000, 10000, 10023, 10001, 10010, 10011, 10000, 10009}) order.push_back(cmd);
  order.insert(order.end(), kinds.rbegin(), kinds.rend());
  order.insert(order.end(), kinds.begin(), kinds.end());
  for (int cmd : kinds) network->SetMsgHandler(cmd, Record(cmd));
  std::vector<ServerPacket> packets;
  for (int cmd : order) packets.push_back(ServerPacket::Text(cmd, "x"));
  engine::LogCapture log;
  server.SendRaw(Concat(packets));
  ASSERT_TRUE(StepUntil([&] { return handled.size() >= order.size(); })) << [&] {
    std::string seen;
    for (const Handled& h : handled) seen += std::to_string(h.cmd) + " ";
    return seen;
  }();
  std::vector<std::string> lines, expected;
  for (const engine::LogEntry& entry : log.Entries())
    if (entry.message.starts_with("Recv: ")) lines.push_back(entry.message);
  for (int cmd : order) expected.push_back("Recv: " + Network::CmdIdName(cmd));
  EXPECT_EQ(lines, expected);
}

TEST_F(PlayerNetworkTest, AStatusOfOneOrMoreGoesToTheErrorHandlerNotTheReplyHandler) {
  std::vector<int> errors;
  PlayerNetwork::ServerErrorHandler() = [&](int code) { errors.push_back(code); };
  ASSERT_TRUE(Global::SendData(Spec(1), Network::TCPGameServerCmds::BUILDING_CREATE, Record(100)));
  for (int status : {0, 3, -1, 1}) server.Push({100, status, {}});
  ASSERT_TRUE(StepUntil([&] { return handled.size() + errors.size() >= 4; }));
  PlayerNetwork::ServerErrorHandler() = nullptr;
  ASSERT_EQ(handled.size(), 2u);
  EXPECT_EQ(handled[0].status, 0);
  EXPECT_EQ(handled[1].status, -1);
  EXPECT_EQ(errors, (std::vector<int>{3, 1}));
}

TEST_F(PlayerNetworkTest, AFailingHandlerDoesNotDropTheOtherMessagesOfItsFrame) {
  engine::LogCapture log;
  network->SetMsgHandler(10000,
                         [](SocketConnectEventArgs*) { throw engine::NullReferenceException("absent"); });
  network->SetMsgHandler(10001, [](SocketConnectEventArgs*) { throw std::runtime_error("broken"); });
  network->SetMsgHandler(10002, Record(10002));
  const int before = queued;
  server.SendRaw(Concat(
      {ServerPacket::Text(10000, ""), ServerPacket::Text(10001, ""), ServerPacket::Text(10002, "ok")}));
  ASSERT_TRUE(Wait([&] { return queued == before + 3; }));  // all three wait for the same frame
  eng.Advance(0.02);
  ASSERT_EQ(handled.size(), 1u);
  EXPECT_EQ(handled[0].body, "ok");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "异常absent"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "异常broken"));
  eng.Advance(0.02);
  EXPECT_EQ(Network::SocketEventManage::BusyCount(), 0);  // records of failed handlers too
}

TEST_F(PlayerNetworkTest, AHandlerChangedByAnEarlierMessageOfTheFrameRunsAsChanged) {
  network->SetMsgHandler(10001, Record(10001));
  network->SetMsgHandler(10000, [this](SocketConnectEventArgs*) {
    network->SetMsgHandler(10001, Record(10002));  // the next message's handler
    network->SetMsgHandler(10000, Record(10000));  // its own, while it runs
  });
  const int before = queued;
  server.SendRaw(Concat(
      {ServerPacket::Text(10000, ""), ServerPacket::Text(10001, "x"), ServerPacket::Text(10000, "again")}));
  ASSERT_TRUE(Wait([&] { return queued == before + 3; }));  // all three wait for the same frame
  eng.Advance(0.02);
  ASSERT_EQ(handled.size(), 2u);
  EXPECT_EQ(handled[0].cmd, 10002);
  EXPECT_EQ(handled[1].cmd, 10000);
  EXPECT_EQ(handled[1].body, "again");
}

// The handler's body lies in the frame's hand-over buffer: messages queued while it runs go to
// the other buffer (which grows and moves), never into the one it reads.
TEST_F(PlayerNetworkTest, ABodyStaysWholeWhileLaterMessagesArriveDuringItsHandler) {
  constexpr int kBurst = 200;
  const std::string first(3000, 'a');
  std::vector<ServerPacket> burst;
  for (int i = 0; i < kBurst; ++i)
    burst.push_back(ServerPacket::Text(10001, std::string(7000, 'z' - i % 20)));
  bool burstArrived = false;
  network->SetMsgHandler(10001, Record(10001));
  network->SetMsgHandler(10000, [&](SocketConnectEventArgs* e) {
    const int before = queued;
    server.SendRaw(Concat(burst));
    burstArrived = Wait([&] { return queued == before + kBurst; });
    Record(10000)(e);
  });
  server.SendRaw(Concat({ServerPacket::Text(10000, first)}));
  ASSERT_TRUE(StepUntil([&] { return handled.size() == 1u + kBurst; }));
  EXPECT_TRUE(burstArrived);
  EXPECT_EQ(handled[0].body, first);
  for (int i = 0; i < kBurst; ++i) EXPECT_EQ(handled[1 + i].body, std::string(7000, 'z' - i % 20)) << i;
}

// Frames that do not keep up leave the rest in the socket: the queue never holds much more
// than its bound, and every message still arrives, in order, once frames run again.
TEST_F(PlayerNetworkTest, AFullQueueStopsTheReadsUntilAFrameTakesIt) {
  constexpr std::size_t kBound = 64 * 1024;
  constexpr int kMessages = 400;
  PlayerNetwork::MaxQueuedBytes() = kBound;
  network->SetMsgHandler(10001, Record(10001));
  std::vector<ServerPacket> flood;
  for (int i = 0; i < kMessages; ++i)
    flood.push_back(ServerPacket::Text(10001, std::string(2000, 'a' + i % 26)));
  Network::TCPClient& client = Global::GetTcpClient();
  server.SendRaw(Concat(flood));
  ASSERT_TRUE(Wait([&] { return client.ReceivingPaused(); }));
  // A read that had begun when the queue filled still hands its messages over; nothing after it.
  // Allowed beyond the bound: that read's bodies, a body it completed, and their records.
  const std::size_t oneRead = Network::TCPCmdPacketSize::RECV_MAX_SIZE * 2;
  std::this_thread::sleep_for(50ms);
  EXPECT_LE(PlayerNetwork::QueuedBytes(), kBound + oneRead);
  EXPECT_LT(queued.load(), 1 + kMessages);
  ASSERT_TRUE(StepUntil([&] { return handled.size() == static_cast<std::size_t>(kMessages); }))
      << handled.size() << " handled";
  for (int i = 0; i < kMessages; ++i) EXPECT_EQ(handled[i].body, std::string(2000, 'a' + i % 26)) << i;
  EXPECT_FALSE(client.ReceivingPaused());
}

TEST_F(PlayerNetworkTest, MessagesStillWaitingWhenTheComponentGoesGiveTheirRecordsBack) {
  eng.Advance(0.02);
  ASSERT_EQ(Network::SocketEventManage::BusyCount(), 0);
  network->SetMsgHandler(10000, Record(10000));
  network->SetEnabled(false);  // no frame of its own runs the message
  const int before = queued;
  server.SendRaw(Concat({ServerPacket::Text(10000, "a"), ServerPacket::Text(10000, "b")}));
  ASSERT_TRUE(Wait([&] { return queued == before + 2; }));
  engine::Object::Destroy(engine::GameObject::Find("PlayerNetwork"));
  eng.Step();
  EXPECT_EQ(PlayerNetwork::Instance(), nullptr);
  Network::SocketEventManage::OnFrame();
  EXPECT_TRUE(handled.empty());
  EXPECT_EQ(Network::SocketEventManage::BusyCount(), 0);
}

// Each PlayerNetwork made starts the analytics session, the first becoming the instance.
TEST(PlayerNetworkMaking, MakingOneStartsTheAnalyticsSession) {
  auto analytics = std::make_shared<android::RecordingAnalytics>();
  android::Analytics::SetCurrent(analytics);
  auto first = engine::GameObject::Create("PlayerNetwork")->AddComponent<PlayerNetwork>();
  EXPECT_EQ(analytics->sessionsStarted, 1);
  EXPECT_EQ(PlayerNetwork::Instance(), first.Get());
  auto second = engine::GameObject::Create("PlayerNetwork2")->AddComponent<PlayerNetwork>();
  EXPECT_EQ(analytics->sessionsStarted, 2);
  EXPECT_EQ(PlayerNetwork::Instance(), first.Get());
  EXPECT_TRUE(analytics->events.empty());
}

TEST(SocketEventManage, ReturnedRecordsLetGoOfLargeBodies) {
  Network::SocketEventManage::OnFrame();
  const int before = Network::SocketEventManage::BusyCount();
  const std::vector<uint8_t> large(100000, 1), small(40, 2);
  SocketConnectEventArgs* big = Network::SocketEventManage::GetNewEventArgs(
      "Success", 4, 10000, {}, large, static_cast<int>(large.size()), 0);
  SocketConnectEventArgs* little = Network::SocketEventManage::GetNewEventArgs(
      "Success", 4, 10001, {"f"}, small, static_cast<int>(small.size()), 0);
  EXPECT_EQ(Network::SocketEventManage::BusyCount(), before + 2);
  EXPECT_TRUE(std::ranges::equal(big->bytesData, large));
  Network::SocketEventManage::Remove(big);
  Network::SocketEventManage::OnFrame();
  EXPECT_EQ(Network::SocketEventManage::BusyCount(), before + 1);  // only marked records go back
  Network::SocketEventManage::Remove(little);
  Network::SocketEventManage::OnFrame();
  EXPECT_EQ(Network::SocketEventManage::BusyCount(), before);
  EXPECT_EQ(big->bodyStorage.capacity(), 0u);  // records live on in the pool
  EXPECT_TRUE(little->bytesData.empty());
  EXPECT_TRUE(little->bodyStorage.empty());
  EXPECT_TRUE(little->fields.empty());
}

TEST(SocketEventManage, APushFloodGivesItsRecordsBackOnceDrained) {
  using Network::SocketEventManage;
  SocketEventManage::OnFrame();
  const int before = SocketEventManage::BusyCount();
  SocketEventManage::TrimAfterMs() = 0;  // shrink at the first frame that finds the burst drained
  const std::vector<uint8_t> full(SocketEventManage::kKeptBodyCapacity, 1), over(7000, 2);
  std::vector<SocketConnectEventArgs*> burst;
  for (int i = 0; i < 5000; ++i) {
    const auto& body = i % 2 == 0 ? full : over;
    burst.push_back(
        SocketEventManage::GetNewEventArgs("Success", 4, 10000, {}, body, static_cast<int>(body.size()), 0));
  }
  SocketConnectEventArgs* last = burst.back();
  burst.pop_back();
  for (SocketConnectEventArgs* e : burst) SocketEventManage::Remove(e);
  SocketEventManage::OnFrame();
  // One record is still in use: the burst goes on and keeps every idle record for itself.
  EXPECT_GE(SocketEventManage::IdleCount(), 4999);
  EXPECT_LE(SocketEventManage::IdleBodyCapacity(), 2500 * SocketEventManage::kKeptBodyCapacity);
  SocketEventManage::Remove(last);
  SocketEventManage::OnFrame();
  SocketEventManage::TrimAfterMs() = SocketEventManage::kTrimAfterMs;
  EXPECT_EQ(SocketEventManage::BusyCount(), before);
  EXPECT_EQ(SocketEventManage::IdleCount(), static_cast<int>(SocketEventManage::kKeptIdleRecords));
  EXPECT_LE(SocketEventManage::IdleBodyCapacity(),
            SocketEventManage::kKeptIdleRecords * SocketEventManage::kKeptBodyCapacity);
}

TEST_F(PlayerNetworkTest, SendDataRegistersTheReplyHandlerTheLastOneWins) {
  server.ReplyTo(115, ServerPacket::Of(115, Spec(5)));
  std::vector<std::string> calls;
  auto handler = [&](const char* name) {
    return [&calls, name](SocketConnectEventArgs*) { calls.push_back(name); };
  };
  ASSERT_TRUE(Global::SendData(Spec(0), 115, handler("first")));
  ASSERT_TRUE(StepUntil([&] { return calls.size() == 1; }));
  ASSERT_TRUE(Global::SendData(Spec(0), Network::TCPGameServerCmds::GET_SERVER_TIME, handler("second")));
  ASSERT_TRUE(StepUntil([&] { return calls.size() == 2; }));
  ASSERT_TRUE(Global::SendData(Spec(0), 115));  // no handler: the registration stays
  ASSERT_TRUE(StepUntil([&] { return calls.size() == 3; }));
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second"}));
  const auto got = server.Received();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].cmd, 115);
}

// Requests of one command in flight: each reply takes the handler of the oldest send still
// waiting, whatever the table's handler of the command is; a reply with none waiting goes to
// the table's (the last given with a send, or set after).
TEST_F(PlayerNetworkTest, RepliesOfOneCommandReachTheHandlersOfTheirOwnSendsOldestFirst) {
  struct Case {
    const char* name;
    bool oneFrame;           // both replies are run in the same frame
    bool tableHandlerAfter;  // a handler is set for the command after the sends
    int firstStatus;         // the status of the first request's reply
    std::vector<std::string> calls;
    std::vector<int> errors;
  };
  const std::vector<Case> cases = {
      {"as they come", false, false, 0, {"first 1", "second 2", "second 3"}, {}},
      {"in one frame", true, false, 0, {"first 1", "second 2", "second 3"}, {}},
      {"table handler set after the sends", false, true, 0, {"first 1", "second 2", "table 3"}, {}},
      {"the first answered with an error", false, false, 3, {"second 2", "second 3"}, {3}},
  };
  constexpr int kCmd = 115;
  std::vector<std::string> calls;
  std::vector<int> errors;
  PlayerNetwork::ServerErrorHandler() = [&](int code) { errors.push_back(code); };
  auto named = [&](std::string name) -> OnReceive {
    return [&calls, name](SocketConnectEventArgs* e) {
      const auto spec = Network::MessageHandlers::Decode<common::ItemSpec>(*e, "test");
      calls.push_back(name + " " + std::to_string(spec.itemid()));
    };
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    errors.clear();
    std::atomic<int> answered{0};
    server.AnswerWith(kCmd, [&, status = c.firstStatus](const support::ClientPacket& request) {
      // The request's own record comes back, so each reply says which send it answers.
      return std::vector<ServerPacket>{{kCmd, answered++ == 0 ? status : 0, request.Inflated()}};
    });
    const int before = queued;
    ASSERT_TRUE(Global::SendData(Spec(1), kCmd, named("first")));
    ASSERT_TRUE(Global::SendData(Spec(2), kCmd, named("second")));
    EXPECT_EQ(network->WaitingReplyHandlers(kCmd), 2u);
    if (c.tableHandlerAfter) network->SetMsgHandler(kCmd, named("table"));
    if (c.oneFrame) {
      ASSERT_TRUE(Wait([&] { return queued == before + 2; }));
    }
    ASSERT_TRUE(StepUntil([&] { return calls.size() + errors.size() == 2; }));
    EXPECT_EQ(network->WaitingReplyHandlers(kCmd), 0u);
    server.Push(ServerPacket::Of(kCmd, Spec(3)));  // no request waits for this one
    ASSERT_TRUE(StepUntil([&] { return calls.size() + errors.size() == 3; }));
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(errors, c.errors);
  }
  PlayerNetwork::ServerErrorHandler() = nullptr;
}

// A lost connection drops the handlers still waiting, with one line; later replies go to the
// command's handler. A send with a handler that finds no connection leaves nothing waiting.
TEST_F(PlayerNetworkTest, ALostConnectionDropsTheWaitingReplyHandlers) {
  constexpr int kCmd = 115;
  engine::LogCapture log;
  std::vector<std::string> calls;
  auto named = [&](const char* name) -> OnReceive {
    return [&calls, name](SocketConnectEventArgs*) { calls.push_back(name); };
  };
  Network::TCPClient& client = Global::GetTcpClient();
  client.SetDisconnectCallBack(&Global::DisConnectCallBack);
  int disconnects = 0;
  const auto token = Global::DisconnectCallBack().Add([&] { ++disconnects; });
  server.AnswerWith(kCmd, [](const support::ClientPacket&) { return std::vector<ServerPacket>{}; });
  ASSERT_TRUE(Global::SendData(Spec(1), kCmd, named("first")));
  ASSERT_TRUE(Global::SendData(Spec(2), kCmd, named("second")));
  ASSERT_TRUE(server.WaitForReceived(2));
  server.CloseAll();
  ASSERT_TRUE(Wait([&] { return !client.Connected(); }));
  EXPECT_EQ(network->WaitingReplyHandlers(kCmd), 2u);
  EXPECT_FALSE(Global::SendData(Spec(3), kCmd));  // the send that finds the connection gone
  EXPECT_EQ(disconnects, 1);
  EXPECT_EQ(network->WaitingReplyHandlers(kCmd), 0u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "Dropped 2 reply handler(s) waiting (the connection was lost): GET_SERVER_TIME 2"))
      << Lines(log);
  EXPECT_FALSE(Global::SendData(Spec(4), kCmd, named("unsent")));
  EXPECT_EQ(network->WaitingReplyHandlers(kCmd), 0u);
  int dropLines = 0;
  for (const auto& entry : log.Entries()) dropLines += entry.message.starts_with("Dropped ");
  EXPECT_EQ(dropLines, 1);  // the later failed sends found nothing waiting

  // On a new connection the replies of the command go to its handler: the last one given.
  FakeGameServer next;
  next.PushAt(0ms, ServerPacket::Text(2, "hello"));
  connected = false;
  ASSERT_TRUE(client.Connect(next.Host(), next.Port()));
  ASSERT_TRUE(Wait([&] { return connected.load(); }));
  ASSERT_TRUE(next.WaitForAccepted(1));
  next.Push(ServerPacket::Of(kCmd, Spec(5)));
  ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
  EXPECT_EQ(calls, std::vector<std::string>{"unsent"});
  Global::DisconnectCallBack().Remove(token);
  client.SetDisconnectCallBack(nullptr);
}

TEST_F(PlayerNetworkTest, PingGoesOutEveryTwoSecondsOnlyAfterLogin) {
  server.EchoTo(0);
  auto pings = [&] {
    int n = 0;
    for (const auto& p : server.Received()) n += p.cmd == 0 && p.Text() == "ping";
    return n;
  };
  for (int frame = 0; frame < 20; ++frame) eng.Advance(0.3);  // 6 s before login
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(pings(), 0);
  // The interval ran on: it stands at 1.8 s, so the first ping goes at the next frame, then
  // every seventh frame of 0.3 s.
  network->finishLogin = true;
  for (int frame = 0; frame < 20; ++frame) eng.Advance(0.3);
  ASSERT_TRUE(Wait([&] { return pings() >= 3; }));
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(pings(), 3);
  EXPECT_TRUE(Global::GetTcpClient().Connected());
}

TEST_F(PlayerNetworkTest, TheFixedTableReachesItsSubsystems) {
  int paid = 0;
  struct PayListener {
    int* count;
    void OnPay(const std::any&) { ++*count; }
  } listener{&paid};
  EventManager::instance()->Subscribe(EventManagerType::PaySuccess, &listener, &PayListener::OnPay);

  response::UserTrap trap;
  trap.set_trapid(301);
  trap.set_trapamount(40);
  response::UserMail mail;
  mail.set_id(9);
  mail.set_title("report");
  response::PayResponse pay;
  pay.set_result(1);
  response::PayResponse refused;
  refused.set_result(2);
  fight::FightReplayLog replay;
  replay.set_reportid(77);
  alliance::AllianceHelp help;
  help.set_uid(12);
  help.set_helptype(3);
  help.set_helpmax(5);
  auto own = std::make_shared<alliance::AllianceInfo>();
  own->set_allianceid(8);
  own->set_notice("ours");
  GlobalData::RoleData()->my_AllianceUserInfo = own;
  alliance::AllianceInfo figures;
  figures.set_allianceid(8);
  figures.set_power(5000);
  figures.set_membercount(31);
  figures.set_notice("not copied");
  int mainViewRefreshes = 0;
  auto refresh = [&] { ++mainViewRefreshes; };
  const auto refreshToken = QyrAlianceController::OnRefreshMainViewCallBack().Add(refresh);

  struct Case {
    ServerPacket push;
    std::function<bool()> reached;
  };
  const std::vector<Case> cases = {
      {ServerPacket::Of(10022, trap),
       [] { return CUserTrapManage::GetTrap(301) && CUserTrapManage::GetTrap(301)->trapamount() == 40; }},
      {ServerPacket::Of(10005, mail),
       [] { return CMailManage::GetMail(9) && CMailManage::GetMail(9)->title() == "report"; }},
      {ServerPacket::Of(10180, refused), [&] { return paid == 0; }},
      {ServerPacket::Of(10180, pay), [&] { return paid == 1; }},
      {ServerPacket::Of(201, replay),
       [] {
         return ViewCityBattleResult::LastBattle() && ViewCityBattleResult::LastBattle()->reportid() == 77;
       }},
      {ServerPacket::Of(10029, help),
       [] {
         return QyrAlianceController::Player().GetHelpData().count({12, 3}) == 1;
       }},
      {ServerPacket::Of(10043, figures),
       [&] {
         return own->power() == 5000 && own->membercount() == 31 && own->notice() == "ours" &&
                mainViewRefreshes == 1;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.push.cmd);
    const int before = queued;
    server.Push(c.push);
    ASSERT_TRUE(Wait([&] { return queued == before + 1; }));
    eng.Advance(0.02);
    EXPECT_TRUE(c.reached());
  }
  QyrAlianceController::OnRefreshMainViewCallBack().Remove(refreshToken);
  GlobalData::RoleData()->my_AllianceUserInfo.reset();
}

}  // namespace
