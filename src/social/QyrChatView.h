// The chat window (window 135): the world and alliance tabs, the line cells (newest first; own
// lines, other players' lines and system lines each from their own template), the input with
// its send button, and the button back to the newest lines.
#pragma once

#include <string>
#include <vector>

#include "ui/PopupPanel.h"

namespace widgets {
class UIButton;
class UIInput;
class UILabel;
class UIScrollView;
class UISprite;
class UITable;
}  // namespace widgets

enum class ChatView_Type { ChatView_Aliance = 0, ChatView_World = 1 };

class QyrChatView : public PopupPanel {
 public:
  static constexpr float kToDownOffset = 100.0f;  // scrolled this far, the view offers its way back

  QyrChatView() = default;
  QyrChatView(const QyrChatView& other) : PopupPanel(other) {}

  // Opens the window under the centre anchor.
  static engine::Ref<QyrChatView> ShowView();
  // The chat window shown under the centre anchor ("QyrChatView(Clone)"), or absent.
  static engine::Ref<QyrChatView> FindOpen();

  // Puts the text into the input and marks it as edited.
  void SetSendText(const std::string& text);
  // Closes the window (hides window 135).
  void Close() override;
  void OpenChatViewBy(ChatView_Type type) { NowTyrpe = type; }
  void OnWorldTab();
  void OnAlianceTab();
  // Sends the edited input to the tab's channel.
  void OnSend();
  // The session, then every cell rebuilt and laid out.
  void Refresh();
  void Rebuild();

  // Profile fields to the chat plug-in (kept for testing the plug-in; nothing binds them).
  void TestHeadPic();
  void TestAsn();
  void TestAllianceId();
  void TestAllianceRank();
  void TestUserName();
  void TestVipLevel();

  ChatView_Type NowTyrpe = ChatView_Type::ChatView_World;
  engine::Ref<engine::Transform> m_gridTr;  // parent of the line cells
  engine::Ref<widgets::UITable> m_table;
  engine::Ref<engine::GameObject> m_AlianceItemCopy, m_ChatItemMeCopy, m_ChatSystem;  // cell templates
  engine::Ref<widgets::UIScrollView> m_ScrollView;
  engine::Ref<widgets::UIInput> Chat_Input;
  engine::Ref<widgets::UILabel> m_inputLabel;
  engine::Ref<widgets::UISprite> m_inputSprite, m_sendSprite, m_emojiSprite, m_toDownSprite;
  engine::Ref<widgets::UIButton> m_Send, BiaoQing, World, Aliance, m_toDown, m_unRead, m_offLine;
  bool m_InputChange = false;  // the input was edited since the last send
  int n = 0;                   // the test profile value
  std::vector<engine::Ref<engine::GameObject>> m_cells;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void DestroyCells();
};
