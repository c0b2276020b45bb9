// The bridge to the install-attribution SDK of the platform. The app token is a deployment
// value of the client configuration ("AdjustAppToken").
#pragma once

#include <string>

class AdjustSdkUtil {
 public:
  AdjustSdkUtil() = delete;

  static constexpr const char* kAppTokenSetting = "AdjustAppToken";

  // Once per process: starts the SDK with the app token, the production environment, log
  // suppression allowed and log level Info.
  static void init();

  static inline bool inited = false;  // init has run
};
