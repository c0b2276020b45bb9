/*
 * Collects engine log lines in a bounded queue and turns them into coloured text for drawing.
 * ShowLog asks the node registry for the window, Awake publishes the instance and works out the
 * layout, and the listener held between OnEnable and OnDisable feeds HandleLog. Lines are kept
 * whether or not isShow is set; DrawnLines reads them only while it is.
 */
#include "core/LogConsole.h"

#include "core/ClientContext.h"
#include "platform/engine/Screen.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

struct LogConsoleState {
  engine::Ref<LogConsole> instance;
};

constexpr widgets::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr widgets::Color kYellow{1.0f, 0.92f, 0.016f, 1.0f};

}  // namespace

LogType LogTypeOf(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Info: return LogType::Log;
    case engine::LogLevel::Warning: return LogType::Warning;
    case engine::LogLevel::Error: return LogType::Error;
    case engine::LogLevel::Exception: return LogType::Exception;
  }
  // Reached only by a value outside the four cases above; it counts as a plain log line.
  return LogType::Log;
}

LogConsole::LogConsole()
    : LogTypeColorDic{{LogType::Assert, widgets::kWhite},
                      {LogType::Error, kRed},
                      {LogType::Exception, kRed},
                      {LogType::Log, widgets::kWhite},
                      {LogType::Warning, kYellow}} {}

engine::Ref<LogConsole>& LogConsole::Instance() {
  return ClientState<LogConsoleState>().instance;
}

void LogConsole::ShowLog() {
  // A live console blocks a second one.
  if (Instance()) return;
  UIManager* ui = UIManager::Instance().Get();
  auto registry = UINodeManager::Instance();
  if (ui == nullptr || !ui->ShowLogConsole || !registry) return;
  registry->ShowUINodes<LogConsole>(UIMANAGE_MUTEX::UIMANAGE_LogConsole, ui->CenterAnchor(), 5.0f);
}

void LogConsole::Awake() {
  // As shipped the console stays inert: its component goes at once.
  engine::Object::Destroy(engine::Ref<engine::Object>(this));
  Instance() = engine::Ref<LogConsole>(this);
  const auto width = static_cast<float>(engine::Screen::width());
  const auto height = static_cast<float>(engine::Screen::height());
  windowRect = {20, 20, width - 40, height - 40};
  // Only the width sets the scale. At 1920 wide it is about 1.69, and the font size 33.8 is cut to
  // 33.
  guiScaleFactor = width / kNativeWidth;
  styleFontSize = static_cast<int>(20 * guiScaleFactor);
  titleBarRect = {0, 0, 10000 * guiScaleFactor, 500};
  buttonSpacing = 20 * guiScaleFactor;
}

void LogConsole::OnEnable() {
  // Engine entries are passed on with an empty stack trace.
  m_listener = engine::Debug::AddListener(
      [this](const engine::LogEntry& entry) { HandleLog(entry.message, {}, LogTypeOf(entry.level)); });
}

void LogConsole::OnDisable() {
  engine::Debug::RemoveListener(m_listener);
  m_listener = 0;
}

void LogConsole::HandleLog(const std::string& message, const std::string& stackTrace, LogType type) {
  LogList.push_back({message, stackTrace, type});
  // Trimming follows the push, so the newest line stays: the 1001st pushes out the first.
  if (restrictLogCount) {
    while (LogList.size() > static_cast<std::size_t>(maxLogs)) LogList.pop_front();
  }
}

std::vector<LogConsole::DrawnLine> LogConsole::DrawnLines() const {
  std::vector<DrawnLine> lines;
  if (!isShow) return lines;
  lines.reserve(LogList.size());
  // Oldest first. The at() lookup throws for a type without a colour, so a new LogType also needs
  // an entry in the constructor's map.
  for (const auto& log : LogList) lines.push_back({log.message, LogTypeColorDic.at(log.type)});
  return lines;
}
