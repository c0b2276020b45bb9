// The social-login SDK: initialisation, a log-in with read permissions answered by a callback,
// the current access token and log-out. The desktop SDK has no such service: a log-in answers
// at once with an error and no token. Tests install the recording one.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace android {

struct AccessToken {
  std::string userId;
  std::string tokenString;  // a credential: never logged
};

struct SocialLoginResult {
  std::string error;  // empty: no error
  bool cancelled = false;
  std::string rawResult;  // the SDK's answer as text
  std::optional<AccessToken> accessToken;
};

class SocialLogin {
 public:
  using LoginCallback = std::function<void(const SocialLoginResult&)>;

  virtual ~SocialLogin() = default;
  virtual void Init() = 0;
  virtual void LogIn(const std::vector<std::string>& readPermissions, LoginCallback callback) = 0;
  virtual void LogOut() = 0;
  virtual std::optional<AccessToken> CurrentAccessToken() const = 0;

  static SocialLogin& Current();
  static void SetCurrent(std::shared_ptr<SocialLogin> sdk);  // null: the desktop one
};

class DesktopSocialLogin : public SocialLogin {
 public:
  static constexpr const char* kNotAvailable = "social login is not available on this device";

  void Init() override {}
  void LogIn(const std::vector<std::string>& readPermissions, LoginCallback callback) override;
  void LogOut() override {}
  std::optional<AccessToken> CurrentAccessToken() const override { return std::nullopt; }
};

// Keeps the calls; a log-in waits until the test answers it with Complete.
class RecordingSocialLogin : public SocialLogin {
 public:
  void Init() override { ++initCalls; }
  void LogIn(const std::vector<std::string>& readPermissions, LoginCallback callback) override;
  void LogOut() override;
  std::optional<AccessToken> CurrentAccessToken() const override { return token; }

  // Answers the waiting log-in (if any); a result with a token makes it the current one.
  void Complete(const SocialLoginResult& result);

  int initCalls = 0;
  int logOutCalls = 0;
  std::vector<std::vector<std::string>> logIns;  // the permissions of each log-in
  std::optional<AccessToken> token;              // the current token

 private:
  LoginCallback m_waiting;  // the log-in not answered yet
};

}  // namespace android
