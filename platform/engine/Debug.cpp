#include "platform/engine/Debug.h"

#include <atomic>
#include <cstdio>

namespace engine {
namespace {

Debug::Sink& CurrentSink() {
  static Debug::Sink sink;
  return sink;
}

std::atomic<int>& MinimumLevel() {
  static std::atomic<int> level{static_cast<int>(LogLevel::Info)};
  return level;
}

void DefaultSink(const LogEntry& entry) {
  std::fprintf(stderr, "[%s] %s\n", LogLevelName(entry.level), entry.message.c_str());
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
  }
  return "?";
}

std::mutex& Debug::Mutex() {
  static std::mutex mutex;
  return mutex;
}

void Debug::Log(std::string_view message) {
  Write(LogLevel::Info, message);
}
void Debug::LogWarning(std::string_view message) {
  Write(LogLevel::Warning, message);
}
void Debug::LogError(std::string_view message) {
  Write(LogLevel::Error, message);
}
void Debug::LogException(std::string_view message) {
  Write(LogLevel::Exception, message);
}

bool Debug::IsEnabled(LogLevel level) {
  return static_cast<int>(level) >= MinimumLevel().load(std::memory_order_relaxed);
}

void Debug::Write(LogLevel level, std::string_view message) {
  if (!IsEnabled(level)) return;
  const LogEntry entry{level, std::string(message)};
  std::lock_guard lock(Mutex());
  if (CurrentSink()) {
    CurrentSink()(entry);
  } else {
    DefaultSink(entry);
  }
}

void Debug::SetSink(Sink sink) {
  std::lock_guard lock(Mutex());
  CurrentSink() = std::move(sink);
}

void Debug::SetMinimumLevel(LogLevel level) {
  MinimumLevel().store(static_cast<int>(level), std::memory_order_relaxed);
}

LogCapture::LogCapture() {
  Debug::SetSink([this](const LogEntry& entry) {
    std::lock_guard lock(m_mutex);
    m_entries.push_back(entry);
  });
}

LogCapture::~LogCapture() {
  Debug::SetSink({});
}

std::vector<LogEntry> LogCapture::Entries() const {
  std::lock_guard lock(m_mutex);
  return m_entries;
}

bool LogCapture::Contains(std::string_view text) const {
  std::lock_guard lock(m_mutex);
  for (const auto& e : m_entries) {
    if (e.message.find(text) != std::string::npos) return true;
  }
  return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  std::lock_guard lock(m_mutex);
  for (const auto& e : m_entries) {
    if (e.level == level && e.message.find(text) != std::string::npos) return true;
  }
  return false;
}

void LogCapture::Clear() {
  std::lock_guard lock(m_mutex);
  m_entries.clear();
}

}  // namespace engine
