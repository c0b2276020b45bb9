#include "platform/engine/Debug.h"

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <thread>

namespace engine {
namespace {

// The log's statics live to the very end of the process (never destroyed): threads joined while
// the process ends may still write a line.
Debug::Sink& CurrentSink() {
  static auto* sink = new Debug::Sink();
  return *sink;
}

std::atomic<int>& MinimumLevel() {
  static std::atomic<int> level{static_cast<int>(LogLevel::Info)};
  return level;
}

void DefaultSink(const LogEntry& entry) {
  std::fprintf(stderr, "[%s] %s\n", LogLevelName(entry.level), entry.message.c_str());
}

struct ListenerEntry {
  int id;
  std::thread::id thread;
  std::shared_ptr<Debug::Listener> listener;
};

struct Listeners {
  std::mutex mutex;
  std::vector<ListenerEntry> entries;
  int nextId = 1;
  // The count of entries, kept beside them under the lock: a line is heard only by listeners its
  // own thread added, whose adding came before it on that thread, so while the count is 0 no
  // listener can hear the line and the lock is not taken.
  std::atomic<std::size_t> count{0};
};

Listeners& AllListeners() {
  static auto* listeners = new Listeners();
  return *listeners;
}

thread_local bool t_inListener = false;

// The entry a thread's lines are written in, kept from line to line so that a line costs no
// allocation of its own. A line written while the entry is being delivered (a listener's own
// line: the sinks run under the log's lock, which a line of their own would wait on forever) or
// once the thread's entry is gone (a line from a destructor at the thread's end) gets its own.
struct KeptEntry {
  static constexpr std::size_t kMaxKept = 4096;  // a longer line's buffer is not kept
  LogEntry entry{LogLevel::Info, {}};
  ~KeptEntry();
};
thread_local bool t_keptGone = false;  // trivially destroyed: readable to the thread's very end
KeptEntry::~KeptEntry() {
  t_keptGone = true;
}
thread_local KeptEntry t_kept;

void TellListeners(const LogEntry& entry) {
  if (t_inListener) return;
  auto& listeners = AllListeners();
  if (listeners.count.load(std::memory_order_acquire) == 0) return;
  std::vector<std::shared_ptr<Debug::Listener>> mine;
  {
    std::lock_guard lock(listeners.mutex);
    if (listeners.entries.empty()) return;
    const auto self = std::this_thread::get_id();
    for (const auto& e : listeners.entries) {
      if (e.thread == self) mine.push_back(e.listener);
    }
  }
  struct Hearing {
    Hearing() { t_inListener = true; }
    ~Hearing() { t_inListener = false; }
  } hearing;
  for (const auto& listener : mine) {
    try {
      (*listener)(entry);
    } catch (const std::exception& e) {
      // A listener that fails is reported to the sink only (the listeners stay out of it).
      Debug::LogException(std::string("log listener: ") + e.what());
    }
  }
}

}  // namespace

int Debug::AddListener(Listener listener) {
  auto& listeners = AllListeners();
  std::lock_guard lock(listeners.mutex);
  const int id = listeners.nextId++;
  listeners.entries.push_back(
      {id, std::this_thread::get_id(), std::make_shared<Listener>(std::move(listener))});
  listeners.count.store(listeners.entries.size(), std::memory_order_release);
  return id;
}

void Debug::RemoveListener(int id) {
  auto& listeners = AllListeners();
  std::lock_guard lock(listeners.mutex);
  std::erase_if(listeners.entries, [id](const ListenerEntry& e) { return e.id == id; });
  listeners.count.store(listeners.entries.size(), std::memory_order_release);
}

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
  static auto* mutex = new std::mutex();
  return *mutex;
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
  const auto deliver = [](const LogEntry& entry) {
    {
      std::lock_guard lock(Mutex());
      if (CurrentSink()) {
        CurrentSink()(entry);
      } else {
        DefaultSink(entry);
      }
    }
    TellListeners(entry);
  };
  if (t_keptGone || t_inListener) {
    deliver(LogEntry{level, std::string(message)});
    return;
  }
  KeptEntry& kept = t_kept;
  struct Release {
    KeptEntry& kept;
    ~Release() {
      if (kept.entry.message.capacity() > KeptEntry::kMaxKept) kept.entry.message = std::string();
    }
  } release{kept};
  kept.entry.level = level;
  kept.entry.message.assign(message);
  deliver(kept.entry);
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
