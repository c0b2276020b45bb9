// The bridge to the social-login SDK of the platform. The log-in flow joins it with the login
// subsystem.
#pragma once

class FacebookSdkUtil {
 public:
  FacebookSdkUtil() = delete;

  // Initialises the social-login SDK, with no callbacks.
  static void init();
};
