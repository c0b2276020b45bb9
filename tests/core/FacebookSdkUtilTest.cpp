/*
 * Logs in through FacebookSdkUtil against a recording SDK and checks what the delegate is told,
 * what is logged and which user id stays readable. A login stays open until the test calls
 * Complete with a chosen result, so each outcome is played by hand. The current SDK is shared by
 * the whole process, hence the fixture installs its recorder before a test and takes it out
 * afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/FacebookSdkUtil.h"
#include "platform/engine/Debug.h"

namespace {

using android::AccessToken;
using android::SocialLoginResult;

constexpr const char* kSecret = "EAAB-secret-token-text";

class FacebookSdkUtilTest : public testing::Test {
 protected:
  void SetUp() override { android::SocialLogin::SetCurrent(sdk); }
  void TearDown() override { android::SocialLogin::SetCurrent(nullptr); }

  std::shared_ptr<android::RecordingSocialLogin> sdk = std::make_shared<android::RecordingSocialLogin>();
};

TEST_F(FacebookSdkUtilTest, OnlyAnAnswerWithATokenAndAUserIdIsASuccessAndNoCredentialIsLogged) {
  // The raw answer carries the token text, so a log entry that quoted the answer would be caught
  // by the searches below.
  const std::string raw = std::string(R"({"access_token":")") + kSecret + R"(","user_id":"1007"})";
  struct Case {
    const char* name;
    SocialLoginResult result;
    bool success;
    // Text the log must contain. The case with a token but no user id logs the same line as the
    // success and still answers false.
    const char* line;
  };
  const Case cases[] = {
      {"success", {"", false, raw, AccessToken{"1007", kSecret}}, true, "facebook rawResult:"},
      {"error", {"network down", false, raw, std::nullopt}, false, "facebook login error:network down"},
      {"cancelled", {"", true, raw, std::nullopt}, false, "facebook login cancelled"},
      {"empty answer", {"", false, "", std::nullopt}, false, "facebook result is empty"},
      {"token without user", {"", false, raw, AccessToken{"", kSecret}}, false, "facebook rawResult:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    std::vector<bool> answers;
    FacebookSdkUtil::login([&](bool success) { answers.push_back(success); });
    ASSERT_EQ(sdk->logIns.size(), 1u);
    EXPECT_EQ(sdk->logIns[0], (std::vector<std::string>{"public_profile", "user_friends"}));
    sdk->Complete(c.result);
    EXPECT_EQ(answers, std::vector<bool>{c.success});  // the delegate runs once, whatever the answer
    EXPECT_TRUE(log.Contains(c.line));
    for (const auto& entry : log.Entries()) {
      EXPECT_EQ(entry.message.find(kSecret), std::string::npos) << entry.message;
      EXPECT_EQ(entry.message.find("access_token"), std::string::npos) << entry.message;
    }
    // The recorder outlives the loop pass. Without the clear the next case would count two logins
    // instead of one, and without the reset it would start with the token of the case before.
    sdk->logIns.clear();
    sdk->token.reset();
  }
}

TEST_F(FacebookSdkUtilTest, ACancelAfterAnEarlierLogInIsNoSuccessThoughTheOldTokenStays) {
  std::vector<bool> answers;
  FacebookSdkUtil::login([&](bool success) { answers.push_back(success); });
  sdk->Complete({"", false, "{}", AccessToken{"1007", kSecret}});
  FacebookSdkUtil::login([&](bool success) { answers.push_back(success); });
  // The second login ends cancelled and brings no token, so the id read below can only come from
  // the first login.
  sdk->Complete({"", true, "", std::nullopt});
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  EXPECT_EQ(FacebookSdkUtil::userId(), "1007");  // the SDK keeps its token; the delegate knows better

  FacebookSdkUtil::logout();
  EXPECT_EQ(sdk->logOutCalls, 1);
  EXPECT_EQ(FacebookSdkUtil::userId(), "");
  EXPECT_FALSE(FacebookSdkUtil::accessToken());
}

TEST_F(FacebookSdkUtilTest, TheDesktopSdkAnswersAFailure) {
  android::SocialLogin::SetCurrent(nullptr);
  std::optional<bool> answer;
  // No Complete follows here: the answer has to arrive before login returns, or the optional would
  // still be empty.
  FacebookSdkUtil::login([&](bool success) { answer = success; });
  EXPECT_EQ(answer, false);
  EXPECT_EQ(FacebookSdkUtil::userId(), "");
}

}  // namespace
