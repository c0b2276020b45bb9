// Toasts: short success messages, one line each in a grid, each gone 2.0 s after it appeared.
// The panel (id 65) is shown once by the home city and never hidden; lines accumulate as
// inactive children of the grid.
#pragma once

#include <string>

#include "ui/PopupPanel.h"

namespace widgets {
class UIGrid;
class UILabel;
}  // namespace widgets

class ViewMessagePanel : public PopupPanel {
 public:
  static engine::Ref<ViewMessagePanel>& Instance();  // the panel while it exists

  // Shows the panel under the centre anchor with remove time -1.
  static engine::Ref<ViewMessagePanel> Show();
  // Adds one toast line as the grid's last child.
  void ShowMessage(const std::string& text);
  // The localised text of a message type; empty when the table has no row for it.
  static std::string GetMessageType(int type);

  engine::Ref<engine::Transform> tr;        // its transform
  engine::Ref<engine::Transform> m_gridTr;  // "Grid"
  engine::Ref<widgets::UIGrid> m_grid;      // lays out the lines

 protected:
  void Awake() override;
  void OnDestroy() override;
};

// One toast line (template "MessageItem" of the common-UI pool).
class MessageItem : public engine::Behaviour {
 public:
  static constexpr float kShowSeconds = 2.0f;

  // Stores the text and writes it into the label.
  void RefreshUI(const std::string& text);

  engine::Ref<engine::Transform> tr;             // its transform
  engine::Ref<widgets::UILabel> m_messageLabel;  // "MessageLabel"
  std::string m_meg;                             // the text
  float time = 0.0f;                             // seconds shown

 protected:
  void Awake() override;
  // Plays the open sound, writes the text and restarts the time.
  void OnEnable() override;
  // Goes inactive once shown for more than 2.0 s.
  void Update() override;
};
