/*
 * Checks the bridge to Java services from both sides: what the desktop answers when no such
 * services exist, and what a scripted bridge returns and records. Both tests reach the bridge
 * through the process-wide `JavaBridge::Current()`, so the second must put the default back when
 * it ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/android/JavaBridge.h"
#include "platform/android/SocialLogin.h"

namespace {

using android::JavaValue;
using testing::ElementsAre;

TEST(DeviceServices, TheDesktopAnswersAsADeviceWithoutTheServices) {
  EXPECT_TRUE(std::holds_alternative<std::monostate>(
      android::JavaBridge::Current().CallStatic("com.example.Anything", "getToken")));
  EXPECT_TRUE(
      std::holds_alternative<std::monostate>(android::JavaBridge::Current().CallActivity("QyrGetDeviceUid")));

  android::SocialLogin& social = android::SocialLogin::Current();
  // The log-in has to fail through its callback before `LogIn` returns: no frame is stepped here,
  // and `answer` is a local captured by reference.
  social.Init();
  std::optional<android::SocialLoginResult> answer;
  social.LogIn({"public_profile"}, [&](const android::SocialLoginResult& r) { answer = r; });
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->error.empty());
  EXPECT_FALSE(answer->accessToken);
  EXPECT_FALSE(social.CurrentAccessToken());
}

TEST(DeviceServices, TheRecordingBridgeKeepsCallsAndAnswersAsScripted) {
  auto bridge = std::make_shared<android::RecordingJavaBridge>();
  android::JavaBridge::SetCurrent(bridge);
  bridge->Answer("a.B", "count", int32_t{3});
  bridge->Answer(android::RecordingJavaBridge::kActivity, "GetNationIso", std::string("de"));
  bridge->Fail("a.B", "boom", "java.lang.Exception");

  android::JavaBridge& java = android::JavaBridge::Current();
  EXPECT_EQ(java.CallStatic("a.B", "count", {std::string("x")}), JavaValue(int32_t{3}));
  EXPECT_EQ(java.CallActivity("GetNationIso"), JavaValue(std::string("de")));
  // A call without a script answers with the empty value instead of failing, so only `Fail` leads
  // to an exception.
  EXPECT_EQ(java.CallStatic("a.B", "unscripted"), JavaValue());
  EXPECT_THROW(java.CallStatic("a.B", "boom"), android::JavaException);

  using Call = android::RecordingJavaBridge::Call;
  // Calls are recorded in order, including the unscripted one and the one that threw.
  EXPECT_THAT(bridge->calls(),
              ElementsAre(Call{"a.B", "count", {std::string("x")}}, Call{"<activity>", "GetNationIso", {}},
                          Call{"a.B", "unscripted", {}}, Call{"a.B", "boom", {}}));

  android::JavaBridge::SetCurrent(nullptr);  // the desktop bridge again
  EXPECT_EQ(android::JavaBridge::Current().CallStatic("a.B", "count"), JavaValue());
}

}  // namespace
