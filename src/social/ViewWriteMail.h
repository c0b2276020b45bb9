// The write-mail window (115): a mail to a player or to the whole alliance, opened already
// filled by its caller (a reply, a mail to a member, an alliance mail) and sent as written.
#pragma once

#include <string>

#include "ui/PopupPanel.h"

namespace widgets {
class UIButton;
class UIInput;
}  // namespace widgets

class ViewWriteMail : public PopupPanel {
 public:
  ViewWriteMail() = default;
  ViewWriteMail(const ViewWriteMail& other) : PopupPanel(other) {}

  // Stores the settings of the next opening and opens the window.
  static void ShowViewWriteMail(bool IsAllianceMail, const std::string& userName, const std::string& title,
                                bool enableChangeUserName);
  static void CloseView();

  // Sends the mail when subject and content are written (and, for an alliance mail, the name
  // field holds its label), then closes.
  void SendOnClick();

  static bool& m_isAllianceMail();
  static std::string& m_userName();
  static std::string& m_mailTielt();
  static bool& m_enableChangeUserName();

  engine::Ref<widgets::UIInput> m_inputName, m_inputTitle, m_inputContent;
  engine::Ref<widgets::UIButton> m_sendBtn;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
