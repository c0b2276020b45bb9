/*
 * Checks what leaves the game for the attribution services and what the device reports about its
 * network. Recording doubles stand in for the platform's attribution and Java bridges, so each
 * test calls the static helpers and then compares the recorded calls. The doubles are installed as
 * the current instances, which is shared state and is taken back after each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/AdjustSdkUtil.h"
#include "core/AdwardsSdkUtil.h"
#include "core/ClientConfig.h"
#include "core/DeviceManager.h"
#include "platform/android/Attribution.h"
#include "platform/android/JavaBridge.h"
#include "platform/engine/Connectivity.h"
#include "platform/engine/Paths.h"
#include "tests/support/TestPaths.h"

namespace {

using android::AttributionEvent;
using android::JavaValue;
using Call = android::RecordingJavaBridge::Call;
using testing::ElementsAre;

// The sample client configuration of the packed content.
class AttributionBridgesTest : public testing::Test {
 protected:
  // The packaged folder has to be set before the configuration is reloaded, because the event
  // tokens come from it.
  void SetUp() override {
    engine::Paths::SetPackagedFolder((testsupport::BinaryDir() / "packaged").string());
    ClientConfig::Reload();
    android::Attribution::SetCurrent(attribution);
    android::JavaBridge::SetCurrent(java);
  }
  void TearDown() override {
    android::Attribution::SetCurrent(nullptr);
    android::JavaBridge::SetCurrent(nullptr);
    // Only the network test installs a connectivity, but clearing it here covers an early exit
    // from that test as well.
    engine::Connectivity::SetCurrent(nullptr);
  }

  std::shared_ptr<android::RecordingAttribution> attribution =
      std::make_shared<android::RecordingAttribution>();
  std::shared_ptr<android::RecordingJavaBridge> java = std::make_shared<android::RecordingJavaBridge>();
};

TEST_F(AttributionBridgesTest, EventsGoOutWithTheConfiguredTokens) {
  AdjustSdkUtil::traceEvent(AdjustSdkUtil::EventToken(AdjustSdkUtil::kLoginEventSetting));
  // The arguments are order id, amount and currency, while the recorded event lists token, amount,
  // currency and order id. A plain event has no amount at all, which differs from an amount of
  // zero.
  AdjustSdkUtil::tracePayEvent("GPA.1234", 4.99, "EUR");
  AdjustSdkUtil::traceEvent("");  // no token: nothing goes out
  EXPECT_THAT(attribution->events, ElementsAre(AttributionEvent{"v4tjxe", std::nullopt, "", ""},
                                               AttributionEvent{"h2ud7x", 4.99, "EUR", "GPA.1234"}));
}

TEST_F(AttributionBridgesTest, ConversionReportsCallTheJavaClassAndPassItsFailures) {
  // Only "report" is given an answer. The purchase goes to "report3", which has none, and so
  // yields 0.
  java->Answer(AdwardsSdkUtil::kJavaClass, "report", int32_t{1});
  EXPECT_EQ(AdwardsSdkUtil::report(AdwardsSdkUtil::ADWORDS_LABEL_LOGIN()), 1);
  EXPECT_EQ(AdwardsSdkUtil::reportPerchase(AdwardsSdkUtil::ADWORDS_LABEL_PERCHASE(), "4.99", "EUR"), 0);
  EXPECT_THAT(
      java->calls(),
      ElementsAre(Call{"com.adwords.AdwordsUtil", "report", {std::string("sJ4uPVgE81ZRocWtiXH")}},
                  Call{"com.adwords.AdwordsUtil",
                       "report3",
                       {std::string("pQwmRTez7hXAcuVnoDS"), std::string("4.99"), std::string("EUR")}}));

  // From here the same Java method fails, and the exception must reach the caller instead of
  // turning into a return value.
  java->Fail(AdwardsSdkUtil::kJavaClass, "report", "java.lang.ClassNotFoundException");
  EXPECT_THROW(AdwardsSdkUtil::report("x"), android::JavaException);
}

TEST_F(AttributionBridgesTest, TheDeviceAddressIsReportedByItsFamilyOnly) {
  struct Case {
    const char* name;
    std::vector<engine::NetworkInterfaceInfo> interfaces;
    std::string ip;
  };
  // The result is the name of the address family, not the address. IPv6 alone gives an empty text,
  // and an interface without addresses is passed over in favour of the next.
  const Case cases[] = {
      {"IPv4 address", {{"eth0", true, true, {"192.168.1.20"}, {}}}, "InterNetwork"},
      {"IPv6 only", {{"eth0", true, false, {}, {"fe80::1"}}}, ""},
      {"no interface", {}, ""},
      {"second interface",
       {{"lo", true, true, {}, {}}, {"wlan0", true, true, {"10.0.0.2"}, {}}},
       "InterNetwork"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto network = std::make_shared<engine::ScriptedConnectivity>();
    network->interfaces = c.interfaces;
    engine::Connectivity::SetCurrent(network);
    // Each case needs its own manager, since one that has found a result keeps it.
    DeviceManager manager;
    EXPECT_EQ(manager.GetIp(), c.ip);
    network->interfaces.clear();
    EXPECT_EQ(manager.GetIp(), c.ip);  // kept once found
  }
}

}  // namespace
