/*
 * Reaches the service through a shared slot and answers log-ins: the desktop one calls back at
 * once, the recording one holds the callback until Complete.
 */
#include "platform/android/SocialLogin.h"

#include "platform/android/ServiceSlot.h"

namespace android {

using Slot = ServiceSlot<SocialLogin, DesktopSocialLogin>;

SocialLogin& SocialLogin::Current() {
  return Slot::Get();
}

void SocialLogin::SetCurrent(std::shared_ptr<SocialLogin> sdk) {
  Slot::Set(std::move(sdk));
}

void DesktopSocialLogin::LogIn(const std::vector<std::string>&, LoginCallback callback) {
  if (!callback) return;
  SocialLoginResult result;
  result.error = kNotAvailable;
  callback(result);
}

void RecordingSocialLogin::LogIn(const std::vector<std::string>& readPermissions, LoginCallback callback) {
  logIns.push_back(readPermissions);
  // Only one callback is held, so a new log-in replaces an unanswered one.
  m_waiting = std::move(callback);
}

void RecordingSocialLogin::LogOut() {
  ++logOutCalls;
  token.reset();
}

void RecordingSocialLogin::Complete(const SocialLoginResult& result) {
  if (result.accessToken) token = result.accessToken;
  // Emptied before the call, so a callback that logs in again keeps its new wait.
  LoginCallback callback = std::move(m_waiting);
  m_waiting = nullptr;
  if (callback) callback(result);
}

}  // namespace android
