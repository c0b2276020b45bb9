/*
 * Forwards conversion reports to static Java methods and turns each answer into an int; the labels
 * come from the client configuration.
 */
#include "core/AdwardsSdkUtil.h"

#include <variant>

#include "core/ClientConfig.h"
#include "platform/android/JavaBridge.h"

namespace {

// get_if gives null when the variant holds another type, so an answer that is no 32-bit integer
// reads as 0.
int IntOf(const android::JavaValue& value) {
  const auto* number = std::get_if<int32_t>(&value);
  return number ? *number : 0;
}

}  // namespace

std::string AdwardsSdkUtil::ADWORDS_LABEL_PERCHASE() {
  return ClientConfig::Get(kPurchaseLabelSetting);
}

std::string AdwardsSdkUtil::ADWORDS_LABEL_LOGIN() {
  return ClientConfig::Get(kLoginLabelSetting);
}

int AdwardsSdkUtil::report(const std::string& label) {
  return IntOf(android::JavaBridge::Current().CallStatic(kJavaClass, "report", {label}));
}

int AdwardsSdkUtil::reportPerchase(const std::string& label, const std::string& value,
                                   const std::string& currencyCode) {
  return IntOf(
      android::JavaBridge::Current().CallStatic(kJavaClass, "report3", {label, value, currencyCode}));
}
