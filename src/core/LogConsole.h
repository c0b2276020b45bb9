// The on-screen log console of developer builds: a window that keeps the engine's log lines
// with their type and draws them, each in its type's colour, in a draggable window with a clear
// and a close button. As shipped it removes its own component as soon as it is created, so it
// stays inert; nothing in the game depends on it.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/GuiRect.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/WidgetMath.h"
#include "ui/PopupPanel.h"

// The kinds of log line, numbered as the engine's log types.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// The type of an engine log line.
LogType LogTypeOf(engine::LogLevel level);

class LogConsole : public PopupPanel {
 public:
  struct Log {
    std::string message;
    std::string stackTrace;
    LogType type = LogType::Log;
  };
  // One line as the GUI pass draws it.
  struct DrawnLine {
    std::string text;
    widgets::Color color;
  };

  static constexpr int maxLogs = 1000;
  static constexpr float kNativeWidth = 1136;  // NativeResolution
  static constexpr float kNativeHeight = 640;
  static constexpr const char* kWindowTitle = "Log";
  static constexpr const char* kListHeader = "日志内容";  // the log's contents
  static constexpr const char* clearLabel = "清空日志";   // clear the log
  static constexpr const char* closeLabel = "关闭面板";   // close the panel
  static constexpr const char* kButtonTooltip = "Clear the contents of the console.";

  LogConsole();

  // The console published when created (absent once it is gone).
  static engine::Ref<LogConsole>& Instance();
  // Without a console, and when the window manager allows it, opens window 206 under the centre
  // anchor (remove time 5).
  static void ShowLog();

  // Keeps one line; beyond maxLogs the oldest go when restrictLogCount is set.
  void HandleLog(const std::string& message, const std::string& stackTrace, LogType type);
  // What the GUI pass draws while isShow: every kept line in its type's colour; nothing else.
  std::vector<DrawnLine> DrawnLines() const;
  // The toolbar's buttons: clear empties the list, close hides the window.
  void ClearLog() { LogList.clear(); }
  void CloseLog() { isShow = false; }

  std::deque<Log> LogList;
  std::map<LogType, widgets::Color> LogTypeColorDic;
  GuiRect windowRect;        // 20, 20 and the screen less 40 each way
  float guiScaleFactor = 1;  // screen width / 1136
  bool restrictLogCount = true;
  bool isShow = false;
  glm::vec2 scrollPosition{0.0f};
  int styleFontSize = 20;    // 20 x the scale; white text
  GuiRect titleBarRect;      // 0, 0, 10000 x the scale, 500
  float buttonSpacing = 20;  // 20 x the scale between the toolbar's buttons

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int m_listener = 0;  // the log listener while enabled
};
