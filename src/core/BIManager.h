// The analytics poster: each action goes to the loading-log endpoint as a form post carrying who
// and where the player is, the action's step and its JSON text. Fire-and-forget: a failed post
// is logged once and nothing else; posting never raises and never holds up a frame. At most
// kMaxInFlight posts are under way; later ones wait (at most kMaxWaiting, the oldest dropped with
// a log line beyond that).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/BiAction.h"
#include "core/Singleton.h"
#include "platform/engine/Task.h"
#include "platform/http/HttpClient.h"
#include "platform/http/WWWForm.h"

class BIManager : public Singleton<BIManager> {
 public:
  // The endpoint: the environment variable when set, else the client configuration's value.
  // Empty: nothing is posted (logged once).
  static constexpr const char* kUrlEnvironment = "VARNHOLD_BI_URL";
  static constexpr const char* kUrlSetting = "BiLoadingUrl";
  static constexpr const char* kPlatformSetting = "BundleIdentifier";  // the app's bundle identifier
  static constexpr std::size_t kMaxInFlight = 4;
  static constexpr std::size_t kMaxWaiting = 32;

  // step := the name of the action's type, ext := its JSON text; then DoAction(step, ext).
  void DoAction(const BiAction& action);
  // Posts through a frame-stepped task on the window manager; without one the post is started
  // the way DoActionNow starts it.
  void DoAction(const std::string& step, const std::string& ext);
  // One post for a non-empty list: ext := the JSON array of the actions, step := the first's
  // type name.
  void DoAction(const std::vector<std::shared_ptr<BiAction>>& actions);
  // The same form with "ip" ahead of "deviceId", started at once without a task (on quit).
  static void DoActionNow(const BiAction& action);
  // The app's bundle identifier.
  static std::string getPlatform();

  // The form of a post, its fields in their order ("ip" first when ipFirst). "uid" and
  // "country" only once the login has given the user.
  static http::WWWForm BuildForm(const std::string& step, const std::string& ext, bool ipFirst);

  // The endpoint of this context (read when first needed).
  static std::string& _url();
  // The time limits of the posts of this context.
  static http::Options& PostOptions();
  // Posts under way and posts waiting for a free slot.
  static std::size_t InFlight();
  static std::size_t Waiting();

 private:
  engine::Task SendPost(std::string step, std::string ext);
};
