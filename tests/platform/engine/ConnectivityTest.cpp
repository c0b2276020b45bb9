/*
 * Checks reachability, pings and network interfaces first on the desktop's own connectivity and
 * then on a scripted one installed with SetCurrent. The scripted network records each ping with
 * its address and a reply, which the test answers when it chooses. A separate test covers the
 * device identifier and its replacement.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/engine/Connectivity.h"
#include "platform/engine/SystemInfo.h"

namespace {

using engine::NetworkReachability;

class ConnectivityTest : public testing::Test {
 protected:
  // The current network is shared by all tests, so a scripted one must not stay installed for the
  // next test, which may expect the desktop's.
  void TearDown() override { engine::Connectivity::SetCurrent(nullptr); }
};

TEST_F(ConnectivityTest, TheDesktopIsOnANetworkAnswersPingsAtOnceAndListsItsLoopback) {
  EXPECT_EQ(engine::Connectivity::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  engine::Ping ping("127.0.0.1");
  EXPECT_TRUE(ping.isDone());
  EXPECT_EQ(ping.time(), 0);
  EXPECT_EQ(ping.ip(), "127.0.0.1");

  const auto interfaces = engine::Connectivity::Current().Interfaces();
  const bool loopback = std::any_of(interfaces.begin(), interfaces.end(), [](const auto& i) {
    return i.supportsIPv4 &&
           std::find(i.ipv4Unicast.begin(), i.ipv4Unicast.end(), "127.0.0.1") != i.ipv4Unicast.end();
  });
  EXPECT_TRUE(loopback);
}

TEST_F(ConnectivityTest, AScriptedNetworkHoldsPingsUntilTheTestAnswers) {
  auto network = std::make_shared<engine::ScriptedConnectivity>();
  engine::Connectivity::SetCurrent(network);
  network->reachability = NetworkReachability::NotReachable;
  EXPECT_EQ(engine::Connectivity::internetReachability(), NetworkReachability::NotReachable);

  // A negative value holds pings back until their reply is answered; 7, set further down,
  // completes them at once with that time.
  network->answerAtOnceMs = -1;
  engine::Ping waiting("10.1.2.3");
  EXPECT_FALSE(waiting.isDone());
  EXPECT_EQ(waiting.time(), -1);
  ASSERT_EQ(network->pings.size(), 1u);
  EXPECT_EQ(network->pings[0].address, "10.1.2.3");
  network->pings[0].reply->Answer(42);
  EXPECT_TRUE(waiting.isDone());
  EXPECT_EQ(waiting.time(), 42);

  network->answerAtOnceMs = 7;
  EXPECT_EQ(engine::Ping("10.1.2.4").time(), 7);
}

TEST(SystemInfo, TheDeviceIdentifierIsStableHexUntilReplaced) {
  const std::string id = engine::SystemInfo::deviceUniqueIdentifier();
  ASSERT_EQ(id.size(), 32u);
  // The parameter is unsigned char because the character tests are undefined for negative values.
  EXPECT_TRUE(std::all_of(id.begin(), id.end(),
                          [](unsigned char c) { return std::isxdigit(c) && !std::isupper(c); }));
  EXPECT_EQ(engine::SystemInfo::deviceUniqueIdentifier(), id);

  engine::SystemInfo::SetDeviceUniqueIdentifier("test-device");
  EXPECT_EQ(engine::SystemInfo::deviceUniqueIdentifier(), "test-device");
  // The replacement is shared state and this test has no fixture to undo it, so it is removed
  // here.
  engine::SystemInfo::SetDeviceUniqueIdentifier("");
  EXPECT_EQ(engine::SystemInfo::deviceUniqueIdentifier(), id);  // asked again: the same device
}

}  // namespace
