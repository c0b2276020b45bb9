/*
 * Drives the chat button and its two preview labels. Awake finds the widgets and claims the shared
 * instance slot; while enabled, the button listens to the chat controller and redraws the previews
 * when the controller signals new text. Both labels read from one channel, chosen by the
 * controller's isWorld flag, whatever the label names suggest. The chat switch gates the click as
 * well as the visibility.
 */
#include "social/QyrChatBtn.h"

#include "core/GlobalData.h"
#include "net/proto/alliance.pb.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "player/RoleInfo.h"
#include "social/QyrChatController.h"
#include "social/QyrChatText.h"
#include "social/QyrChatView.h"
#include "ui/TsTools.h"

void QyrChatBtn::Awake() {
  World_LAb = TsTools::FindDeepCom<widgets::UILabel>(&transform(), "World_LAb");
  Aliance_Lab = TsTools::FindDeepCom<widgets::UILabel>(&transform(), "Aliance_Lab");
  ChatButton = gameObject().GetComponent<widgets::UIButton>();
  // The button component may sit on this object or on a child named ChatButton; the own one is
  // preferred.
  if (!ChatButton) ChatButton = TsTools::FindDeepCom<widgets::UIButton>(&transform(), "ChatButton");
  if (ChatButton) {
    // The click handler holds a reference and tests it before use, rather than keeping a bare
    // this.
    const engine::Ref<QyrChatBtn> self(this);
    ChatButton->onClick
        .Add([self] {
          if (self) self->OpenChat();
        })
        .Release();
  }
  // The first button keeps the slot; a second one does not replace it.
  if (!Instance()) Instance() = engine::Ref<QyrChatBtn>(this);
  m_ChatSwitchOn = true;
  // The HUD's template brings the button to its size when it shows it.
  transform().SetLocalScale(glm::vec3(0.0f));
}

void QyrChatBtn::OnEnable() {
  const auto& role = GlobalData::RoleData();
  auto chat = QyrChatController::Instance();
  // Without a controller there is nothing to listen to, and the button stays unsubscribed until it
  // is enabled again.
  if (!chat) return;
  // Done just while no alliance lines are held, so enabling the button again later does not repeat
  // the update.
  if (role && role->my_AllianceUserInfo && chat->All_Aliance_ChatData.empty()) {
    // The alliance again to the plug-in; a copy, since the record is replaced.
    const alliance::AllianceInfo current = *role->my_AllianceUserInfo;
    role->UpdateAlaicneInfo(&current);
  }
  chat->createChatSession();
  // Paired with the removal in OnDisable, so that enabling the button repeatedly does not add up
  // listeners. The Refresh that follows shows lines which arrived before the subscription.
  chat->GetChatStringCallBack.Add(this, &QyrChatBtn::Refresh);
  Refresh();
}

void QyrChatBtn::OnDisable() {
  if (auto chat = QyrChatController::Instance())
    chat->GetChatStringCallBack.Remove(this, &QyrChatBtn::Refresh);
}

void QyrChatBtn::OnDestroy() {
  // Clears the slot only when it holds this button, so destroying a duplicate leaves the real one
  // in place.
  if (Instance().Get() == this) Instance().Reset();
}

void QyrChatBtn::UpdateChatSwitch(bool on) {
  m_ChatSwitchOn = on;
  if (auto button = Instance()) button->gameObject().SetActive(on);
}

void QyrChatBtn::OpenChat() {
  if (m_ChatSwitchOn) QyrChatView::ShowView();
}

void QyrChatBtn::Refresh() {
  auto chat = QyrChatController::Instance();
  if (!chat) return;
  const auto& lines = chat->isWorld ? chat->All_World_ChatData : chat->All_Aliance_ChatData;
  const std::size_t count = lines.size();
  const auto set = [](const engine::Ref<widgets::UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
  };
  // The count is unsigned, so count - 2 must be computed only inside this branch. With 5 lines,
  // index 3 is the older and index 4 the newer text.
  if (count >= 2) {
    chattext::WriteMessageByDate(lines[count - 2], m_older);
    chattext::WriteMessageByDate(lines[count - 1], m_newer);
    if (!m_older.empty()) {
      set(Aliance_Lab, m_older);
      set(World_LAb, m_newer);
    } else {
      set(Aliance_Lab, m_newer);
    }
  } else if (count == 1) {
    chattext::WriteMessageByDate(lines[0], m_newer);
    set(World_LAb, m_newer);
  } else {
    set(World_LAb, "");
    set(Aliance_Lab, "");
  }
}
