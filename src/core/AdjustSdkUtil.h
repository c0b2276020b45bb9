// The bridge to the install-attribution SDK of the platform. The app token and the event
// tokens are deployment values of the client configuration.
#pragma once

#include <string>

class AdjustSdkUtil {
 public:
  AdjustSdkUtil() = delete;

  static constexpr const char* kAppTokenSetting = "AdjustAppToken";
  // Event tokens by the moment they mark (configuration keys).
  static constexpr const char* kLoginEventSetting = "AdjustEventLogin";              // each login reply
  static constexpr const char* kLevelAbove3EventSetting = "AdjustEventLevelAbove3";  // commander level > 3
  static constexpr const char* kLevelAbove5EventSetting = "AdjustEventLevelAbove5";  // commander level > 5
  static constexpr const char* kTutorial1041EventSetting = "AdjustEventTutorial1041";
  static constexpr const char* kPurchaseEventSetting = "AdjustEventPurchase";  // purchase revenue

  // Once per client context: starts the SDK with the app token, the production environment, log
  // suppression allowed and log level Info.
  static void init();
  // Tracks an event with that token (an empty token is logged and not sent).
  static void traceEvent(const std::string& token);
  // Tracks the purchase event with the revenue amount in the currency and the order id as the
  // transaction id.
  static void tracePayEvent(const std::string& orderId, double amount, const std::string& currency);
  // The configured token of a key above.
  static std::string EventToken(const char* setting);

  static bool& inited();  // init has run in this context
};
