// The install-attribution SDK: started once with the app token and environment, then events by
// token (with revenue for purchases). The desktop SDK has no such service and sends nothing;
// tests install the recording one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace android {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

struct AttributionConfig {
  std::string appToken;
  AttributionEnvironment environment = AttributionEnvironment::Production;
  bool allowSuppressLogLevel = false;
  AttributionLogLevel logLevel = AttributionLogLevel::Info;
};

struct AttributionEvent {
  std::string token;
  std::optional<double> revenue;  // a purchase: its amount in `currency`
  std::string currency;
  std::string transactionId;
  bool operator==(const AttributionEvent&) const = default;
};

class Attribution {
 public:
  virtual ~Attribution() = default;
  virtual void Start(const AttributionConfig& config) = 0;
  virtual void TrackEvent(const AttributionEvent& event) = 0;

  static Attribution& Current();
  static void SetCurrent(std::shared_ptr<Attribution> sdk);  // null: the desktop one
};

class DesktopAttribution : public Attribution {
 public:
  void Start(const AttributionConfig&) override {}
  void TrackEvent(const AttributionEvent&) override {}
};

class RecordingAttribution : public Attribution {
 public:
  void Start(const AttributionConfig& config) override { starts.push_back(config); }
  void TrackEvent(const AttributionEvent& event) override { events.push_back(event); }

  std::vector<AttributionConfig> starts;
  std::vector<AttributionEvent> events;
};

}  // namespace android
