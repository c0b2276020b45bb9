// The bridge to the ad-conversion reports of the app's Java side (class "com.adwords.AdwordsUtil").
// The conversion labels are deployment values of the client configuration. Failures of the Java
// side reach the caller.
#pragma once

#include <string>

class AdwardsSdkUtil {
 public:
  AdwardsSdkUtil() = delete;

  static constexpr const char* kJavaClass = "com.adwords.AdwordsUtil";
  static constexpr const char* kPurchaseLabelSetting = "AdwordsLabelPurchase";
  static constexpr const char* kLoginLabelSetting = "AdwordsLabelLogin";

  // The configured labels.
  static std::string ADWORDS_LABEL_PERCHASE();
  static std::string ADWORDS_LABEL_LOGIN();

  // Static int method "report"(label); the Java side's answer (0 without one).
  static int report(const std::string& label);
  // Static int method "report3"(label, value, currencyCode).
  static int reportPerchase(const std::string& label, const std::string& value,
                            const std::string& currencyCode);
};
