/*
 * Starts the platform's attribution SDK and hands it events whose tokens come from the client
 * configuration. The started flag is kept in the client context's state. Neither tracking call
 * looks at that flag, so running init first is left to the caller.
 */
#include "core/AdjustSdkUtil.h"

#include "core/ClientConfig.h"
#include "core/ClientContext.h"
#include "platform/android/Attribution.h"
#include "platform/engine/Debug.h"

namespace {

struct AdjustSdkState {
  bool inited = false;
};

}  // namespace

bool& AdjustSdkUtil::inited() {
  return ClientState<AdjustSdkState>().inited;
}

void AdjustSdkUtil::init() {
  if (inited()) return;
  // Set ahead of Start, so a Start that throws is not tried again in this context.
  inited() = true;
  android::AttributionConfig config;
  config.appToken = ClientConfig::Get(kAppTokenSetting);
  config.environment = android::AttributionEnvironment::Production;
  config.allowSuppressLogLevel = true;
  config.logLevel = android::AttributionLogLevel::Info;
  android::Attribution::Current().Start(config);
}

void AdjustSdkUtil::traceEvent(const std::string& token) {
  if (token.empty()) {
    engine::Debug::LogWarning("AdjustSdkUtil: an event without a token is not sent");
    return;
  }
  android::AttributionEvent event;
  event.token = token;
  android::Attribution::Current().TrackEvent(event);
}

void AdjustSdkUtil::tracePayEvent(const std::string& orderId, double amount, const std::string& currency) {
  android::AttributionEvent event;
  // The token is looked up before the order's values are filled in; without one the purchase ends
  // as a log line.
  event.token = EventToken(kPurchaseEventSetting);
  if (event.token.empty()) {
    engine::Debug::LogWarning("AdjustSdkUtil: no purchase event token is configured");
    return;
  }
  event.revenue = amount;
  event.currency = currency;
  event.transactionId = orderId;
  android::Attribution::Current().TrackEvent(event);
}

std::string AdjustSdkUtil::EventToken(const char* setting) {
  return ClientConfig::Get(setting);
}
