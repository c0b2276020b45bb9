// The bridge to the social-login SDK of the platform: initialisation, the log-in with the read
// permissions "public_profile" and "user_friends", the current access token and the log-out.
//
// The access token is a credential: it is never logged, nor is the SDK's raw answer that
// carries it. A log-in counts as a success only when the SDK reports no error, no cancel and a
// token with a non-empty user id; the caller's delegate is told which, so a failed or cancelled
// log-in (which may leave an older token in place) is never taken for a success.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/android/SocialLogin.h"

class FacebookSdkUtil {
 public:
  FacebookSdkUtil() = delete;

  // Called once the SDK answered a log-in, whatever the answer; `success` as above.
  using LoginDelegate = std::function<void(bool success)>;

  // Initialises the social-login SDK, with no callbacks.
  static void init();
  // Logs in; when the SDK answers, HandleLoginResult runs and then the delegate (if any).
  static void login(LoginDelegate callback);
  // Logs one line about the answer ("facebook login error:" and the error, "facebook login
  // cancelled", "facebook result is empty", or that a raw result arrived, without its text),
  // then, with a token, the user id it is for. True for a successful log-in.
  static bool HandleLoginResult(const android::SocialLoginResult& result);
  // The user id of the current access token; empty without a token.
  static std::string userId();
  // The current access token, or none.
  static std::optional<android::AccessToken> accessToken();
  static void logout();
};
