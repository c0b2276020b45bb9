#include "core/AdjustSdkUtil.h"

#include "core/ClientConfig.h"
#include "platform/android/Attribution.h"

void AdjustSdkUtil::init() {
  if (inited) return;
  inited = true;
  android::AttributionConfig config;
  config.appToken = ClientConfig::Get(kAppTokenSetting);
  config.environment = android::AttributionEnvironment::Production;
  config.allowSuppressLogLevel = true;
  config.logLevel = android::AttributionLogLevel::Info;
  android::Attribution::Current().Start(config);
}
