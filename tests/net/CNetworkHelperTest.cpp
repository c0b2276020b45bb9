/*
 * Runs the network helper component against a fake game server: the engine's clock is moved by
 * hand, and the packets the server received show when the component connects and how often it
 * sends.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "net/CNetworkHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "tests/support/FakeGameServer.h"

namespace {

using namespace std::chrono_literals;

TEST(CNetworkHelper, ConnectsWhenMadeAndSendsAnEmptyCommandZeroEverySecond) {
  engine::Engine eng;
  support::FakeGameServer server;
  server.PushAt(0ms, support::ServerPacket::Text(10, "hello"));  // first data keeps the connection
  CNetworkHelper::host() = server.Host();
  CNetworkHelper::port() = server.Port();
  engine::LogCapture log;
  auto helper = engine::GameObject::Create("Helper")->AddComponent<CNetworkHelper>();
  ASSERT_TRUE(server.WaitForAccepted(1));
  // The deadline is measured in real time, because Advance moves only the engine's clock; the
  // short sleep leaves the connection real time to come up.
  const auto end = std::chrono::steady_clock::now() + 10s;
  do {
    eng.Advance(0.02);
    std::this_thread::sleep_for(1ms);
  } while (!helper->Client()->Connected() && std::chrono::steady_clock::now() < end);
  ASSERT_TRUE(helper->Client()->Connected());
  EXPECT_TRUE(log.Contains("CNetworkHelper : Helper"));

  // 0.5 + 0.6 = 1.1 s passes the first full second, and the same pair below brings the total to
  // 2.2 s, past the next one.
  eng.Advance(0.5);
  eng.Advance(0.6);  // more than a second since the connect
  ASSERT_TRUE(server.WaitForReceived(1));
  eng.Advance(0.5);  // not yet another second
  eng.Advance(0.6);
  ASSERT_TRUE(server.WaitForReceived(2));
  const auto received = server.Received();
  // The exact count would show a send on each Advance as extra packets.
  ASSERT_EQ(received.size(), 2u);
  for (const auto& packet : received) {
    EXPECT_EQ(packet.cmd, 0);
    EXPECT_TRUE(packet.body.empty());
  }
}

}  // namespace
