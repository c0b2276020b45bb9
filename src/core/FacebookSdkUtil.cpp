/*
 * Wraps the platform's social-login service in static calls that keep no state of their own. A
 * log-in answer passes through HandleLoginResult, whose verdict goes to the caller's delegate; the
 * user id is read from the service's current token on each request.
 */
#include "core/FacebookSdkUtil.h"

#include "platform/engine/Debug.h"

void FacebookSdkUtil::init() {
  android::SocialLogin::Current().Init();
}

void FacebookSdkUtil::login(LoginDelegate callback) {
  android::SocialLogin::Current().LogIn(
      {"public_profile", "user_friends"},
      [callback = std::move(callback)](const android::SocialLoginResult& result) {
        const bool success = HandleLoginResult(result);
        if (callback) callback(success);
      });
}

bool FacebookSdkUtil::HandleLoginResult(const android::SocialLoginResult& result) {
  if (!result.error.empty()) {
    engine::Debug::Log("facebook login error:" + result.error);
  } else if (result.cancelled) {
    engine::Debug::Log("facebook login cancelled");
  } else if (result.rawResult.empty()) {
    engine::Debug::Log("facebook result is empty");
  } else {
    // The raw answer carries the access token: only its arrival is logged.
    engine::Debug::Log("facebook rawResult: " + std::to_string(result.rawResult.size()) +
                       " bytes (not logged)");
  }
  // Stands outside the chain above, so a token that comes along with an error or a cancel is
  // logged as well.
  if (result.accessToken) engine::Debug::Log("facebook access token for user " + result.accessToken->userId);
  // An empty raw result does not count as a failure by itself: with no error, no cancel and a
  // token with a user id, the log-in still succeeds.
  return result.error.empty() && !result.cancelled && result.accessToken &&
         !result.accessToken->userId.empty();
}

std::string FacebookSdkUtil::userId() {
  const auto token = accessToken();
  return token ? token->userId : std::string();
}

std::optional<android::AccessToken> FacebookSdkUtil::accessToken() {
  return android::SocialLogin::Current().CurrentAccessToken();
}

void FacebookSdkUtil::logout() {
  android::SocialLogin::Current().LogOut();
}
