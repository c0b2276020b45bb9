// The client's own log entry points; in this build every one does nothing (the engine's log is
// written through engine::Debug).
#pragma once

#include <exception>
#include <string_view>

namespace engine {
class Object;
}

namespace Common_Base {

class SLGDebug {
 public:
  SLGDebug() = delete;

  static void Log(std::string_view) {}
  static void Log(std::string_view, const engine::Object*) {}
  static void LogError(std::string_view) {}
  static void LogError(std::string_view, const engine::Object*) {}
  static void LogWarning(std::string_view) {}
  static void LogWarning(std::string_view, const engine::Object*) {}
  static void LogException(const std::exception&) {}
  static void LogException(const std::exception&, const engine::Object*) {}
  static void LogWeb(std::string_view) {}
  static void LogLocalFile(std::string_view) {}
  static void LogLocalFileForSDK(std::string_view) {}
};

}  // namespace Common_Base
