// The analytics plug-in: a session, events (category, action, label, value) and screen views. The
// desktop plug-in has no analytics service and sends nothing; tests install the recording one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace android {

struct AnalyticsEvent {
  std::string category;
  std::string action;
  std::string label;
  int64_t value = 0;
  bool operator==(const AnalyticsEvent&) const = default;
};

class Analytics {
 public:
  virtual ~Analytics() = default;
  // Starts the plug-in's session, which the events and screen views after it belong to.
  virtual void StartSession() = 0;
  virtual void LogEvent(const AnalyticsEvent& event) = 0;
  virtual void LogScreen(const std::string& screenName) = 0;

  static Analytics& Current();
  static void SetCurrent(std::shared_ptr<Analytics> analytics);  // null: the desktop one
};

class DesktopAnalytics : public Analytics {
 public:
  void StartSession() override {}
  void LogEvent(const AnalyticsEvent&) override {}
  void LogScreen(const std::string&) override {}
};

class RecordingAnalytics : public Analytics {
 public:
  void StartSession() override { ++sessionsStarted; }
  void LogEvent(const AnalyticsEvent& event) override { events.push_back(event); }
  void LogScreen(const std::string& screenName) override { screens.push_back(screenName); }

  std::vector<AnalyticsEvent> events;  // in the order logged
  std::vector<std::string> screens;
  int sessionsStarted = 0;
};

}  // namespace android
