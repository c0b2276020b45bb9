// The chat button of the HUD. This holds what the UI root uses of it: the chat switch.
#pragma once

#include "core/ClientContext.h"
#include "platform/engine/GameObject.h"

class QyrChatBtn : public engine::Behaviour {
 public:
  // The newest button made: the current context's.
  static engine::Ref<QyrChatBtn>& Instance() { return ClientState<InstanceSlot>().instance; }

  // Stores the switch and sets the button's active state to it.
  void UpdateChatSwitch(bool on) {
    m_chatSwitch = on;
    gameObject().SetActive(on);
  }
  bool ChatSwitch() const { return m_chatSwitch; }

 protected:
  void Awake() override { Instance() = engine::Ref<QyrChatBtn>(this); }

 private:
  struct InstanceSlot {
    engine::Ref<QyrChatBtn> instance;
  };
  bool m_chatSwitch = true;  // as last set
};
