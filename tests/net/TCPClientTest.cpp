/*
 * Runs the TCP client against a fake game server on the loopback address and checks connecting,
 * sending, cutting the byte stream into messages, closing and reconnecting. The client calls its
 * listeners on socket threads; EventLog copies what they deliver under a mutex, and the test
 * thread waits on a condition variable until the expected events are in. A new connection has to
 * receive data within the connect time-out or the client gives it up, so tests that need a lasting
 * connection have the server push a greeting first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "net/SocketEventManage.h"
#include "net/TCPClient.h"
#include "net/proto/TCPOutPacket.h"
#include "net/proto/TCPOutPacketPool.h"
#include "net/proto/common.pb.h"
#include "platform/engine/Debug.h"
#include "tests/support/FakeGameServer.h"

namespace {

using namespace std::chrono_literals;
using Network::NetSocketTypes;
using Network::TCPClient;
using support::FakeGameServer;
using support::ServerPacket;

// A copy of one socket event, held by value because the event arguments are given up as soon as
// they are recorded.
struct Event {
  int type;
  std::string error;
  int cmd;
  int status;
  std::vector<uint8_t> body;
};

// Records every socket event of a client (on the socket threads) and gives the records back.
// Declared before the client, so that the client's threads end before the log goes.
class EventLog {
 public:
  // Makes this log the client's event listener. onEvent runs outside the lock, and an exception it
  // throws passes on to the client before anything is recorded.
  void Attach(TCPClient& client) {
    client.SetSocketConnect([this](TCPClient*, Network::SocketConnectEventArgs* e) {
      if (onEvent) onEvent(*e);
      {
        std::lock_guard lock(m_mutex);
        // bytesSize, not the length of bytesData, says how much of the buffer belongs to this
        // event.
        m_events.push_back({e->NetSocketType, e->Error, e->CmdID, e->ErrorCode,
                            std::vector<uint8_t>(e->bytesData.begin(), e->bytesData.begin() + e->bytesSize)});
      }
      // Notified after the lock is released, so a woken waiter does not run straight into it.
      m_changed.notify_all();
      // Everything needed has been copied by now, as e is given up here.
      Network::SocketEventManage::Remove(e);
    });
  }

  // Also takes the client's received messages through its messages listener, recording how
  // many each call carried.
  void AttachMessages(TCPClient& client) {
    client.SetSocketMessages([this](TCPClient*, std::span<const Network::ReceivedMessage> messages) {
      {
        std::lock_guard lock(m_mutex);
        m_callSizes.push_back(messages.size());
        // Stored in the same form as a SOCKT_CMD event, so one set of checks serves both ways of
        // delivery. The bodies are copied rather than kept as views.
        for (const Network::ReceivedMessage& m : messages)
          m_events.push_back({static_cast<int>(NetSocketTypes::SOCKT_CMD), "Success", m.cmdId, m.status,
                              std::vector<uint8_t>(m.body.begin(), m.body.end())});
      }
      m_changed.notify_all();
    });
  }
  std::vector<std::size_t> MessagesCallSizes() const {
    std::lock_guard lock(m_mutex);
    return m_callSizes;
  }

  // Returns a copy, so the caller can go through it while socket threads keep recording.
  std::vector<Event> Events() const {
    std::lock_guard lock(m_mutex);
    return m_events;
  }
  std::vector<Event> OfType(NetSocketTypes type) const {
    std::vector<Event> out;
    for (const Event& e : Events()) {
      if (e.type == static_cast<int>(type)) out.push_back(e);
    }
    return out;
  }
  // Waits until `count` events of the type (and, if given, the error text) have arrived.
  bool WaitFor(NetSocketTypes type, std::size_t count = 1, const std::string& error = {},
               std::chrono::milliseconds timeout = 15s) const {
    std::unique_lock lock(m_mutex);
    // The predicate counts all recorded events anew, so those that came before the call count too:
    // `count` is a total since the log began, not a number of new events. After one connect and
    // one reconnect, for example, the caller asks for 2. The result is false when the time-out
    // passes first.
    return m_changed.wait_for(lock, timeout, [&] {
      std::size_t n = 0;
      for (const Event& e : m_events) {
        if (e.type == static_cast<int>(type) && (error.empty() || e.error == error)) ++n;
      }
      return n >= count;
    });
  }

  // Set it before the client connects, because the socket threads read it without the lock.
  std::function<void(const Network::SocketConnectEventArgs&)> onEvent;  // runs before recording

 private:
  // Guards both vectors, which socket threads write and the test thread reads; mutable so that the
  // const queries can lock it.
  mutable std::mutex m_mutex;
  mutable std::condition_variable m_changed;
  std::vector<Event> m_events;
  std::vector<std::size_t> m_callSizes;  // messages per call of the messages listener
};

// The packet is made with the client's own pool and returned as a unique_ptr, so SendData takes it
// over and each send needs a new one.
std::unique_ptr<Network::TCPOutPacket> TextPacket(TCPClient& client, const std::string& text, int cmd) {
  return Network::TCPOutPacket::MakeTCPOutPacket(client.OutPacketPool(), text, cmd, false);
}

common::ItemSpec Spec(int id, int count) {
  common::ItemSpec spec;
  spec.set_itemid(id);
  spec.set_itemcount(count);
  return spec;
}

class TCPClientTest : public ::testing::Test {
 protected:
  void ConnectAndWait() {
    ASSERT_TRUE(client.Connect(server.Host(), server.Port()));
    ASSERT_TRUE(events.WaitFor(NetSocketTypes::SOCKET_CONN, 1, "Success"));
    ASSERT_TRUE(server.WaitForAccepted(1));  // the server's side is ready for pushes
  }

  // Attached before any test body runs, so no event of a connect can be missed.
  TCPClientTest() { events.Attach(client); }

  // Connects by itself, so a caller that wants the messages listener has to attach it beforehand
  // and must not connect first.
  void CheckSplitAndMergedMessages();

  FakeGameServer server;
  EventLog events;
  TCPClient client{1};
};

TEST_F(TCPClientTest, ConnectsSendsInOrderAndReceivesReplies) {
  server.ReplyTo(115, ServerPacket::Of(115, Spec(7, 3)));
  // The counters are static and shared by all clients of the process, so the test compares
  // differences instead of totals.
  const int64_t sentBefore = TCPClient::snTotalSendCount();
  const int64_t receivedBefore = TCPClient::snTotalRecvCount();
  ConnectAndWait();
  EXPECT_TRUE(client.Connected());
  EXPECT_EQ(client.ConnectState(), 2);
  EXPECT_EQ(client.SocketAddressFamily(), Network::AddressFamily::InterNetwork);
  EXPECT_EQ(client.GetRemoteEndPoint(), "127.0.0.1:" + std::to_string(server.Port()));

  const std::string big(200000, 'x');  // many partial writes on the socket
  EXPECT_TRUE(client.SendData(TextPacket(client, "ping", 0)));
  EXPECT_TRUE(client.SendData(TextPacket(client, big, 201)));
  EXPECT_TRUE(client.SendData(TextPacket(client, "t", 115)));
  ASSERT_TRUE(server.WaitForReceived(3));
  const auto got = server.Received();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].cmd, 0);
  EXPECT_EQ(got[0].Text(), "ping");
  EXPECT_EQ(got[1].cmd, 201);
  EXPECT_EQ(got[1].Text(), big);
  EXPECT_EQ(got[2].cmd, 115);
  EXPECT_GT(client.LastSendDataTicks(), 0);

  ASSERT_TRUE(events.WaitFor(NetSocketTypes::SOCKT_CMD));
  const Event reply = events.OfType(NetSocketTypes::SOCKT_CMD).at(0);
  EXPECT_EQ(reply.cmd, 115);
  EXPECT_EQ(reply.status, 0);
  EXPECT_EQ(reply.error, "Success");
  auto spec = Network::DataHelper::BytesToObject<common::ItemSpec>(reply.body);
  ASSERT_TRUE(spec);
  EXPECT_EQ(spec->itemid(), 7);
  EXPECT_EQ(spec->itemcount(), 3);
  // Each packet has 13 bytes of header: 39 for the three, plus 4 for "ping", 200000 for the big
  // text and 1 for "t", 200044 in all.
  EXPECT_EQ(TCPClient::snTotalSendCount() - sentBefore, 3 * 13 + 4 + static_cast<int64_t>(big.size()) + 1);
  EXPECT_EQ(TCPClient::snTotalRecvCount() - receivedBefore,
            static_cast<int64_t>(support::EncodeServerPacket(ServerPacket::Of(115, Spec(7, 3))).size()));
}

TEST_F(TCPClientTest, ConnectWhileConnectingOrConnectedChangesNothing) {
  ASSERT_TRUE(client.Connect(server.Host(), server.Port()));
  // A refused Connect must leave the remembered address alone; RemoteIP and RemotePort below would
  // otherwise show the new one.
  EXPECT_FALSE(client.Connect("127.0.0.2", 1234));  // still connecting
  ASSERT_TRUE(events.WaitFor(NetSocketTypes::SOCKET_CONN, 1, "Success"));
  EXPECT_FALSE(client.Connect("127.0.0.2", 1234));  // connected
  EXPECT_EQ(client.RemoteIP(), "127.0.0.1");
  EXPECT_EQ(client.RemotePort(), server.Port());
  EXPECT_TRUE(client.Connected());
  // Gives an unwanted second connection time to show up before the counts are checked.
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(server.Accepted(), 1);
  EXPECT_EQ(events.OfType(NetSocketTypes::SOCKET_CONN).size(), 1u);
}

TEST(TCPClient, ReConnectOnlyWithARememberedPortAbove1000) {
  struct Case {
    int port;
    bool tries;
  };
  // The two ports sit on either side of the limit: 1000 must be refused and 1001 tried.
  for (const Case c : {Case{1000, false}, Case{1001, true}}) {
    SCOPED_TRACE(c.port);
    EventLog events;
    TCPClient client(1);
    events.Attach(client);
    EXPECT_FALSE(client.ReConnect());  // nothing remembered yet
    // Nothing listens on these loopback ports: each attempt ends in "Connect Fail".
    ASSERT_TRUE(client.Connect("127.0.0.1", c.port));
    ASSERT_TRUE(events.WaitFor(NetSocketTypes::SOCKET_CONN, 1, "Connect Fail"));
    EXPECT_EQ(client.ConnectState(), 0);
    EXPECT_EQ(client.ReConnect(), c.tries);
    if (c.tries) {
      // The total of 2 is the failed Connect and the failed ReConnect.
      EXPECT_TRUE(events.WaitFor(NetSocketTypes::SOCKET_CONN, 2, "Connect Fail"));
    } else {
      std::this_thread::sleep_for(200ms);
      EXPECT_EQ(client.ConnectState(), 0);
      EXPECT_EQ(events.Events().size(), 1u);
    }
  }
}

TEST_F(TCPClientTest, SilentServerGivesConnectFailAndAClosedSocket) {
  EXPECT_EQ(TCPClient::ConnectTimeoutMs(), 5000);  // the default
  TCPClient::ConnectTimeoutMs() = 200;             // read by the next Connect
  ConnectAndWait();
  ASSERT_TRUE(server.WaitForAccepted(1));
  // The TCP connect itself worked, so the first SOCKET_CONN said "Success". When 200 ms pass
  // without data from the server, a second SOCKET_CONN follows with "Connect Fail".
  ASSERT_TRUE(events.WaitFor(NetSocketTypes::SOCKET_CONN, 1, "Connect Fail"));
  EXPECT_FALSE(client.Connected());
  EXPECT_EQ(client.ConnectState(), 0);
  EXPECT_TRUE(server.WaitForOpenConnections(0));
  // The time-out is reported as a failed connect alone, with no SOCKET_CLOSE beside it.
  EXPECT_TRUE(events.OfType(NetSocketTypes::SOCKET_CLOSE).empty());
}

TEST_F(TCPClientTest, ServerAnsweringInTimeKeepsTheConnection) {
  TCPClient::ConnectTimeoutMs() = 200;
  // 20 ms is well inside the limit of 200 ms, so this message ends the client's wait for first
  // data.
  server.PushAt(20ms, ServerPacket::Of(10002, Spec(1, 1)));
  ConnectAndWait();
  ASSERT_TRUE(events.WaitFor(NetSocketTypes::SOCKT_CMD));
  // Well past the first-data limit counted from Connect.
  std::this_thread::sleep_for(std::chrono::milliseconds(TCPClient::ConnectTimeoutMs() + 100));
  EXPECT_TRUE(client.Connected());
  EXPECT_EQ(server.OpenConnections(), 1);
  // Still the one "Success": no late "Connect Fail" has followed it.
  EXPECT_EQ(events.OfType(NetSocketTypes::SOCKET_CONN).size(), 1u);
  EXPECT_TRUE(client.SendData(TextPacket(client, "ping", 0)));
  EXPECT_TRUE(server.WaitForReceived(1));
}

TEST_F(TCPClientTest, SendWithoutConnectionCallsDisconnectOncePerSend) {
  int disconnects = 0;
  client.SetDisconnectCallBack([&] { ++disconnects; });
  EXPECT_FALSE(client.SendData(TextPacket(client, "ping", 0)));  // never connected
  // Checked without a wait, so the callback has to have run by the time SendData returns.
  EXPECT_EQ(disconnects, 1);

  // The greeting ends the wait for first data, so the connect time-out can't interfere with the
  // close tested below.
  server.PushAt(0ms, ServerPacket::Text(2, "hi"));
  ConnectAndWait();
  ASSERT_TRUE(events.WaitFor(NetSocketTypes::SOCKT_CMD));
  server.CloseAll();
  ASSERT_TRUE(events.WaitFor(NetSocketTypes::SOCKET_CLOSE));
  EXPECT_EQ(events.OfType(NetSocketTypes::SOCKET_CLOSE).at(0).error, "Success");
  EXPECT_FALSE(client.Connected());
  EXPECT_EQ(client.ConnectState(), 0);
  EXPECT_FALSE(client.SendData(TextPacket(client, "ping", 0)));
  EXPECT_FALSE(client.SendData(TextPacket(client, "ping", 0)));
  // One call from the send before the connect and two from the sends after the close; the close
  // itself adds none.
  EXPECT_EQ(disconnects, 3);
  EXPECT_EQ(events.OfType(NetSocketTypes::SOCKET_CLOSE).size(), 1u);
}

// Sends a stream of messages first in one write, then in pieces of 1, 7 and 1000 bytes, and
// checks that each routed message arrived once, whole and in order.
void TCPClientTest::CheckSplitAndMergedMessages() {
  engine::LogCapture log;
  std::vector<uint8_t> stream;
  const std::vector<ServerPacket> sent = {
      ServerPacket::Of(10000, Spec(1, 2)),
      ServerPacket::Text(0, "ping"),                       // keep-alive reply: dropped
      ServerPacket::Text(10001, std::string(300, 'a')),    // longer than one read would need
      ServerPacket::Text(20000, "script"),                 // unhandled range: logged, dropped
      ServerPacket::Text(-5, "neg", 4),                    // negative ids are routed like small ones
      ServerPacket::Text(10002, ""),                       // empty body
      ServerPacket::Text(10003, std::string(20000, 'b')),  // spans several 6144-byte reads
  };
  for (const auto& p : sent) {
    auto bytes = support::EncodeServerPacket(p);
    stream.insert(stream.end(), bytes.begin(), bytes.end());
  }
  server.PushAt(0ms, ServerPacket::Text(1, "first"));
  ConnectAndWait();
  ASSERT_TRUE(events.WaitFor(NetSocketTypes::SOCKT_CMD));
  // First all in one write, then in pieces of 1, 7 and 1000 bytes.
  server.SendRaw(stream);
  // Single bytes cut through every header and body, 7 moves the cuts to shifting places, and 1000
  // puts the short messages and the start of the longest into one piece. TCP may still join pieces
  // on the way.
  for (std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{1000}}) {
    for (std::size_t at = 0; at < stream.size(); at += piece) {
      const auto end = stream.begin() + static_cast<std::ptrdiff_t>(std::min(stream.size(), at + piece));
      server.SendRaw({stream.begin() + static_cast<std::ptrdiff_t>(at), end});
    }
  }
  // Five of the seven messages sent: commands 0 and 20000 are dropped before they reach a
  // listener.
  const std::vector<int> expected = {10000, 10001, -5, 10002, 10003};
  // The greeting plus four passes of the stream, one whole and one for each piece size: 1 + 4 * 5
  // = 21.
  ASSERT_TRUE(events.WaitFor(NetSocketTypes::SOCKT_CMD, 1 + 4 * expected.size()));
  // Leaves time for a surplus message, which the exact count below would then reveal.
  std::this_thread::sleep_for(100ms);
  const auto got = events.OfType(NetSocketTypes::SOCKT_CMD);
  ASSERT_EQ(got.size(), 1 + 4 * expected.size());
  for (std::size_t round = 0; round < 4; ++round) {
    for (std::size_t i = 0; i < expected.size(); ++i) {
      // Index 0 is the greeting, so message i of a round sits at 1 + round * 5 + i. Round 2 with i
      // = 3 is event 14, command 10002.
      const Event& e = got[1 + round * expected.size() + i];
      EXPECT_EQ(e.cmd, expected[i]);
    }
  }
  // Status and bodies are checked in round 0, where events 1 to 5 follow the expected list: 2 is
  // the text of 300 bytes, 3 the negative id, 4 the empty body and 5 the 20000 bytes.
  EXPECT_EQ(got[3].status, 4);
  EXPECT_EQ(got[2].body, std::vector<uint8_t>(300, 'a'));
  EXPECT_EQ(got[5].body, std::vector<uint8_t>(20000, 'b'));
  EXPECT_TRUE(got[4].body.empty());
  EXPECT_TRUE(log.Contains("客户端未处理的指令ID=20000"));
  EXPECT_TRUE(client.Connected());
}

TEST_F(TCPClientTest, SplitAndMergedMessagesArriveOnceInOrder) {
  CheckSplitAndMergedMessages();
  EXPECT_TRUE(events.MessagesCallSizes().empty());  // no messages listener: one event each
}

TEST_F(TCPClientTest, TheMessagesOfOneReadGoToTheMessagesListenerTogether) {
  // Attached beside the event listener and before the connect. Messages must then come through
  // this listener alone, since a second delivery as events would break the exact count in the
  // check.
  events.AttachMessages(client);
  CheckSplitAndMergedMessages();
  // The one write's first read holds four routed messages and the start of the long one; a
  // message completed from earlier reads goes on its own.
  const auto sizes = events.MessagesCallSizes();
  // max_element gives end() for an empty range, which must not be dereferenced, so this is
  // asserted first.
  ASSERT_FALSE(sizes.empty());
  // Asks for more than one rather than an exact number, because TCP does not fix how the stream is
  // cut into reads.
  EXPECT_GT(*std::max_element(sizes.begin(), sizes.end()), 1u);
}

TEST_F(TCPClientTest, UnreadableStreamOrFailingListenerClosesTheConnection) {
  struct Case {
    const char* name;
    bool listenerThrows;
  };
  for (const Case c : {Case{"body length 131072", false}, Case{"listener throws", true}}) {
    SCOPED_TRACE(c.name);
    // Each case has its own server, log and client, so closed connections and recorded events do
    // not carry over.
    FakeGameServer peer;
    EventLog log;
    TCPClient tcp(1);
    log.Attach(tcp);
    int disconnects = 0;
    tcp.SetDisconnectCallBack([&] { ++disconnects; });
    if (c.listenerThrows) {
      log.onEvent = [](const Network::SocketConnectEventArgs& e) {
        // Throws for routed messages alone; the connect event has to pass, or the test would not
        // get as far as the push.
        if (e.NetSocketType == static_cast<int>(NetSocketTypes::SOCKT_CMD))
          throw std::runtime_error("handler");
      };
    }
    ASSERT_TRUE(tcp.Connect(peer.Host(), peer.Port()));
    ASSERT_TRUE(log.WaitFor(NetSocketTypes::SOCKET_CONN, 1, "Success"));
    ASSERT_TRUE(peer.WaitForAccepted(1));
    if (c.listenerThrows) {
      peer.Push(ServerPacket::Text(10000, "x"));
    } else {
      std::vector<uint8_t> header = support::EncodeServerPacket(ServerPacket::Text(10000, ""));
      header[12] = 0x02;  // body length 0x00020000 = 131072
      // No body follows: the length in the header is by itself enough to make the client close.
      peer.SendRaw(header);
    }
    ASSERT_TRUE(log.WaitFor(NetSocketTypes::SOCKET_CLOSE));
    EXPECT_FALSE(tcp.Connected());
    EXPECT_TRUE(peer.WaitForOpenConnections(0));
    // A throwing listener gives one SOCKET_RECV event in addition to the close; an unreadable
    // header gives just the close.
    EXPECT_EQ(log.OfType(NetSocketTypes::SOCKET_RECV).size(), c.listenerThrows ? 1u : 0u);
    EXPECT_FALSE(tcp.SendData(TextPacket(tcp, "ping", 0)));
    // The one call comes from the failed send above, not from the close.
    EXPECT_EQ(disconnects, 1);
  }
}

TEST_F(TCPClientTest, ServerClosingOrStallingOnACommand) {
  server.CloseOn(306);
  server.StallOn(5);
  server.PushAt(0ms, ServerPacket::Text(2, "hi"));
  ConnectAndWait();
  ASSERT_TRUE(events.WaitFor(NetSocketTypes::SOCKT_CMD));
  // A stalled server reads nothing more: the client's sends still succeed.
  EXPECT_TRUE(client.SendData(TextPacket(client, "a", 5)));
  EXPECT_TRUE(client.SendData(TextPacket(client, "b", 6)));
  ASSERT_TRUE(server.WaitForReceived(1));
  std::this_thread::sleep_for(200ms);
  // Command 6 stays unread although its SendData returned true: success means that the client took
  // the packet, not that the server received it.
  EXPECT_EQ(server.Received().size(), 1u);
  EXPECT_TRUE(client.Connected());

  client.Disconnect();
  ASSERT_TRUE(server.WaitForOpenConnections(1));  // the stalled one stays open on its side
  ASSERT_TRUE(client.Connect(server.Host(), server.Port()));
  // The server greets each connection, so the second greeting brings the total to 2.
  ASSERT_TRUE(events.WaitFor(NetSocketTypes::SOCKT_CMD, 2));
  EXPECT_TRUE(client.SendData(TextPacket(client, "leave", 306)));
  ASSERT_TRUE(events.WaitFor(NetSocketTypes::SOCKET_CLOSE));
  EXPECT_FALSE(client.Connected());
  EXPECT_EQ(server.Received().back().cmd, 306);
}

TEST_F(TCPClientTest, DisconnectClosesQuietlyAndAllowsANewConnect) {
  server.PushAt(0ms, ServerPacket::Text(2, "hi"));
  ConnectAndWait();
  client.Disconnect();
  EXPECT_FALSE(client.Connected());
  EXPECT_EQ(client.ConnectState(), 0);
  EXPECT_TRUE(server.WaitForOpenConnections(0));
  // A close that the client's owner asked for raises no SOCKET_CLOSE, unlike one by the server.
  EXPECT_TRUE(events.OfType(NetSocketTypes::SOCKET_CLOSE).empty());
  ASSERT_TRUE(client.Connect(server.Host(), server.Port()));
  ASSERT_TRUE(events.WaitFor(NetSocketTypes::SOCKET_CONN, 2, "Success"));
  EXPECT_TRUE(server.WaitForAccepted(2));
}

TEST_F(TCPClientTest, DisconnectRightAfterTheConnectCompletesLeavesTheClientIdle) {
  // The main thread disconnects the moment the connection is up, while the completion on the
  // socket thread is still finishing it: the client must end idle and connectable every time.
  for (int round = 1; round <= 100; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(client.Connect(server.Host(), server.Port()));
    // Polls Connected instead of waiting for the "Success" event, which could wake the test too
    // late to hit the completion while it is still running.
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    while (!client.Connected() && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
    ASSERT_TRUE(client.Connected());
    client.Disconnect();
    // The accepted count grows by one a round. Waiting for it first matters, because zero open
    // connections would also be true before the server has accepted this one.
    ASSERT_TRUE(server.WaitForAccepted(round));
    ASSERT_TRUE(server.WaitForOpenConnections(0));  // the close ran after the completion
    ASSERT_EQ(client.ConnectState(), 0);
    ASSERT_FALSE(client.Connected());
  }
}

TEST_F(TCPClientTest, DestroyClosesQuietlyAndStopsHandingOnMessages) {
  server.PushAt(0ms, ServerPacket::Text(2, "hi"));
  ConnectAndWait();
  ASSERT_TRUE(events.WaitFor(NetSocketTypes::SOCKT_CMD));
  // Destroy goes further than Disconnect: messages are no longer handed on, even after a new
  // connect. Connect events still arrive, as the second "Success" below shows.
  client.Destroy();
  EXPECT_FALSE(client.Connected());
  EXPECT_EQ(client.ConnectState(), 0);
  EXPECT_TRUE(server.WaitForOpenConnections(0));
  // A later connection still connects, but its messages go nowhere.
  ASSERT_TRUE(client.Connect(server.Host(), server.Port()));
  ASSERT_TRUE(events.WaitFor(NetSocketTypes::SOCKET_CONN, 2, "Success"));
  ASSERT_TRUE(server.WaitForAccepted(2));
  server.Push(ServerPacket::Text(3, "late"));
  // Sending still works after Destroy; what stops is the delivery of received messages.
  EXPECT_TRUE(client.SendData(TextPacket(client, "t", 115)));
  ASSERT_TRUE(server.WaitForReceived(1));
  std::this_thread::sleep_for(200ms);
  // The one message is the greeting from before Destroy; neither the second connection's greeting
  // nor "late" was delivered.
  EXPECT_EQ(events.OfType(NetSocketTypes::SOCKT_CMD).size(), 1u);
  EXPECT_TRUE(events.OfType(NetSocketTypes::SOCKET_CLOSE).empty());
}

TEST(TCPClient, SocketFamilyIsThatOfTheAddressConnectedTo) {
  // Held by pointer because the constructor throws where there is no IPv6 loopback, and the server
  // has to outlive the try block. Such a host skips the test instead of failing it.
  std::unique_ptr<FakeGameServer> v6;
  try {
    v6 = std::make_unique<FakeGameServer>("::1");
  } catch (const std::exception& ex) {
    GTEST_SKIP() << "no IPv6 loopback here: " << ex.what();
  }
  FakeGameServer& server = *v6;
  EventLog events;
  TCPClient client(1);
  events.Attach(client);
  server.PushAt(0ms, ServerPacket::Text(2, "hi"));
  ASSERT_TRUE(client.Connect("::1", server.Port()));
  ASSERT_TRUE(events.WaitFor(NetSocketTypes::SOCKET_CONN, 1, "Success"));
  EXPECT_EQ(client.SocketAddressFamily(), Network::AddressFamily::InterNetworkV6);
  EXPECT_TRUE(events.WaitFor(NetSocketTypes::SOCKT_CMD));
}

}  // namespace
