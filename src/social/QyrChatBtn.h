// The chat button of the HUD: previews the two newest lines of the channel the chat window last
// showed and opens the chat window; the UI root switches it off in battle scenes.
#pragma once

#include <string>

#include "core/ClientContext.h"
#include "platform/engine/GameObject.h"

namespace widgets {
class UIButton;
class UILabel;
}  // namespace widgets

class QyrChatBtn : public engine::Behaviour {
 public:
  QyrChatBtn() = default;
  QyrChatBtn(const QyrChatBtn& other) : engine::Behaviour(other) {}

  // The button of the HUD, or absent.
  static engine::Ref<QyrChatBtn>& Instance() { return ClientState<InstanceSlot>().instance; }

  // Stores the switch here and shows or hides the button of Instance.
  void UpdateChatSwitch(bool on);
  bool ChatSwitch() const { return m_ChatSwitchOn; }
  // Opens the chat window while the switch is on.
  void OpenChat();
  // The previews from the newest lines.
  void Refresh();

  engine::Ref<widgets::UILabel> World_LAb, Aliance_Lab;
  engine::Ref<widgets::UIButton> ChatButton;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct InstanceSlot {
    engine::Ref<QyrChatBtn> instance;
  };
  bool m_ChatSwitchOn = true;
  std::string m_older, m_newer;  // the previews' texts, kept so that a refresh makes none
};
