// The line popup (window 190): the sender's name, a go-to button for the map point the line
// names, copy into the chat input, block or unblock the sender, report the line.
#pragma once

#include "player/DataModel.h"
#include "ui/PopupPanel.h"

namespace widgets {
class UIButton;
class UILabel;
}  // namespace widgets

class QyrChatLittleView : public PopupPanel {
 public:
  QyrChatLittleView() = default;
  QyrChatLittleView(const QyrChatLittleView& other) : PopupPanel(other) {}

  // Opens the popup under the centre anchor.
  static engine::Ref<QyrChatLittleView> ShowView();
  static void CloseView();

  void InitData(const DataModel::QyrWorldChatJson& line);
  // The block label: "unblock" when the sender is blocked.
  void RefreshBlockLabel();
  // Centres the kingdom map on the line's point (entering the map first when elsewhere), then
  // closes the popup and the chat window.
  void OnGo();
  void OnCopy();
  // Command 802: blocks the sender (op 1), or unblocks (op 2) when blocked.
  void OnBlock();
  // Command 803: reports the line.
  void OnReport();

  DataModel::QyrWorldChatJson ChatData;
  engine::Ref<widgets::UIButton> Chat_Name, Chat_Go, Chat_Copy, Chat_FengSuo, Chat_GiveUp, Chat_GoOut, m_bg;
  engine::Ref<widgets::UILabel> m_blockLabel;

 protected:
  void Awake() override;
  void Start() override;
};
