// The engine's log: levelled lines to a replaceable sink, so tests can capture and assert on them.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

// One line as the sink receives it.
struct LogEntry {
  LogLevel level;
  std::string message;
};

// Static log front end. Safe to call from any thread; the sink is called under a lock.
class Debug {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogException(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Replaces the sink; an empty sink restores the default (stderr, "[level] message").
  static void SetSink(Sink sink);
  // Lines below this level are dropped before they reach the sink.
  static void SetMinimumLevel(LogLevel level);
  // Whether a line of the level reaches the sink (skip building a line nobody reads).
  static bool IsEnabled(LogLevel level);

  // Listeners of the log, besides the sink (the in-game consoles). A listener hears the lines
  // written on the thread that added it, after the sink, never a line that a listener writes
  // itself. AddListener answers the id RemoveListener takes.
  using Listener = std::function<void(const LogEntry&)>;
  static int AddListener(Listener listener);
  static void RemoveListener(int id);

 private:
  static std::mutex& Mutex();
};

const char* LogLevelName(LogLevel level);

// Captures every line written while it is alive (tests). Restores the default sink after.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogEntry> Entries() const;
  // Whether some captured line of the level contains the text.
  bool Contains(std::string_view text) const;
  bool Contains(LogLevel level, std::string_view text) const;
  void Clear();

 private:
  mutable std::mutex m_mutex;
  std::vector<LogEntry> m_entries;
};

}  // namespace engine
