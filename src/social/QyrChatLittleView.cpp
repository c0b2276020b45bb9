/*
 * Shows a popup for one chat line and carries out what the player picks there. ShowView only opens
 * it; InitData copies the line into the view, and the button handlers work from that copy. Widgets
 * are found by name in Awake and bound in Start, and a missing one is skipped. Whether the sender
 * is blocked is not stored here: it is read from the chat controller's black list, which the reply
 * to a block request replaces before the label is refreshed.
 */
#include "social/QyrChatLittleView.h"

#include <string>

#include "core/Global.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "player/UserInfo.h"
#include "social/QyrChatController.h"
#include "social/QyrChatText.h"
#include "social/QyrChatView.h"
#include "ui/EmSceneState.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "world/WorldMap.h"

namespace {

constexpr float kRemoveTime = 5.0f;
// Op values of the black list command; the controller uses 0 to read the list.
constexpr int kBlock = 1, kUnblock = 2;

engine::Transform* Center() {
  auto ui = UIManager::Instance();
  return ui ? ui->CenterAnchor() : nullptr;
}

// The first label below a button.
engine::Ref<widgets::UILabel> LabelOf(const engine::Ref<widgets::UIButton>& button) {
  if (!button) return {};
  return button->gameObject().GetComponentInChildren<widgets::UILabel>(true);
}

// Ids are compared as text, so user 42 owns a line whose ID is exactly "42". Without a user record
// no line counts as the player's own.
bool OwnLine(const DataModel::QyrWorldChatJson& line) {
  const auto& user = GlobalData::m_userInfo();
  return user && line.ID == std::to_string(user->userID());
}

// Gives false when the controller is absent or the line has no readable sender id.
bool SenderBlocked(const DataModel::QyrWorldChatJson& line) {
  const auto chat = QyrChatController::Instance();
  const auto sender = chattext::SenderId(line);
  return chat && sender && chat->CheckUserInBlackList(*sender);
}

}  // namespace

engine::Ref<QyrChatLittleView> QyrChatLittleView::ShowView() {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  return registry->ShowUINodes<QyrChatLittleView>(UIMANAGE_MUTEX::UIMANAGE_QyrChatLittleView, Center(),
                                                  kRemoveTime);
}

void QyrChatLittleView::CloseView() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_QyrChatLittleView, kRemoveTime);
}

void QyrChatLittleView::Awake() {
  const engine::Transform* root = &transform();
  Chat_Name = TsTools::FindDeepCom<widgets::UIButton>(root, "Chat_Name");
  Chat_Go = TsTools::FindDeepCom<widgets::UIButton>(root, "Chat_Go");
  Chat_Copy = TsTools::FindDeepCom<widgets::UIButton>(root, "Chat_Copy");
  Chat_FengSuo = TsTools::FindDeepCom<widgets::UIButton>(root, "Chat_FengSuo");
  Chat_GiveUp = TsTools::FindDeepCom<widgets::UIButton>(root, "Chat_GiveUp");
  Chat_GoOut = TsTools::FindDeepCom<widgets::UIButton>(root, "Chat_GoOut");
  m_bg = TsTools::FindChildCom<widgets::UIButton>(root, "BG");
  // Looked up after Chat_FengSuo, since it sits below that button. It stays null without the
  // button, which RefreshBlockLabel allows for.
  m_blockLabel =
      Chat_FengSuo ? TsTools::FindChildCom<widgets::UILabel>(&Chat_FengSuo->transform(), "Label") : nullptr;
}

void QyrChatLittleView::Start() {
  PopupPanel::Start();
  // Click handlers hold this reference and check it, so a click that comes after the view is gone
  // does nothing.
  const engine::Ref<QyrChatLittleView> self(this);
  const auto bind = [&self](const engine::Ref<widgets::UIButton>& button,
                            void (QyrChatLittleView::*action)()) {
    if (button)
      button->onClick
          .Add([self, action] {
            if (QyrChatLittleView* view = self.Get()) (view->*action)();
          })
          .Release();
  };
  bind(Chat_Go, &QyrChatLittleView::OnGo);
  bind(Chat_Copy, &QyrChatLittleView::OnCopy);
  bind(Chat_FengSuo, &QyrChatLittleView::OnBlock);
  bind(Chat_GiveUp, &QyrChatLittleView::OnReport);
  for (const auto& button : {Chat_GoOut, m_bg})
    if (button) button->onClick.Add([] { CloseView(); }).Release();
}

void QyrChatLittleView::InitData(const DataModel::QyrWorldChatJson& line) {
  // Copied because the clicks come later, when the caller's line may no longer exist. It is also
  // set before RefreshBlockLabel, which reads it.
  ChatData = line;
  // The name is a player's own text, so its symbols are escaped to show as typed instead of being
  // read as label markup.
  if (auto label = LabelOf(Chat_Name)) label->SetText(widgets::UILabel::EscapeSymbols(line.Name));
  if (Chat_Go) {
    // The go-to button appears only for a line flagged as carrying a map point. Its numbers are
    // joined without spaces: K 3, X 120, Y 45, Z 0 reads "K:3X:120Y:45Z:0" after the caption.
    Chat_Go->gameObject().SetActive(line.IsMouth);
    if (auto label = LabelOf(Chat_Go))
      label->SetText(LanguageString::GetLang("ZJMdl_011") + " K:" + std::to_string(line.K) + "X:" +
                     std::to_string(line.X) + "Y:" + std::to_string(line.Y) + "Z:" + std::to_string(line.Z));
  }
  if (auto label = LabelOf(Chat_Copy)) label->SetText(LanguageString::GetLang("chat_basic_014"));
  if (auto label = LabelOf(Chat_GiveUp)) label->SetText(LanguageString::GetLang("chat_basic_017"));
  // Players can neither block nor report themselves, so both buttons are hidden on their own
  // lines.
  const bool other = !OwnLine(line);
  if (Chat_FengSuo) Chat_FengSuo->gameObject().SetActive(other);
  if (Chat_GiveUp) Chat_GiveUp->gameObject().SetActive(other);
  // The block label follows the line shown (the first show set it for the first line).
  RefreshBlockLabel();
}

void QyrChatLittleView::RefreshBlockLabel() {
  if (m_blockLabel)
    m_blockLabel->SetText(
        LanguageString::GetLang(SenderBlocked(ChatData) ? "chat_basic_016" : "chat_basic_015"));
}

void QyrChatLittleView::OnGo() {
  // With no map loaded, the target is stored before the scene change starts, so it is already
  // there when the map comes up. With a map present the view moves directly. Only X and Y are used
  // in both cases.
  if (!WorldMap::Instance()) {
    WorldMap::JumpWorldPos() =
        glm::vec3(static_cast<float>(ChatData.X), static_cast<float>(ChatData.Y), 0.0f);
    if (auto ui = UIManager::Instance()) ui->ChangeToMap("Kindom", EmSceneState::Kindom, true);
  } else {
    WorldMap::Instance()->MoveScreenToPointXY(ChatData.X, ChatData.Y, false);
  }
  CloseView();
  if (auto chat = QyrChatView::FindOpen()) chat->Close();
}

void QyrChatLittleView::OnCopy() {
  // Puts the message into the chat input without sending it; with no chat window open, only the
  // popup closes.
  if (auto chat = QyrChatView::FindOpen()) chat->SetSendText(ChatData.Message);
  CloseView();
}

void QyrChatLittleView::OnBlock() {
  const auto sender = chattext::SenderId(ChatData);
  if (!sender) return;
  request::ChatBlacklistReq req;
  // The op is chosen from the list as it stands at the click: a sender already on it gets 2,
  // anyone else 1.
  req.set_op(SenderBlocked(ChatData) ? kUnblock : kBlock);
  req.set_uid(*sender);
  const engine::Ref<QyrChatLittleView> self(this);
  Global::SendData(req, Network::TCPGameServerCmds::CHAT_BLACK_LIST,
                   Network::MessageHandlers::Typed<response::ChatBlacklistResp>(
                       "OnReceiveChatBlock", [self](const response::ChatBlacklistResp& reply) {
                         // The reply carries the whole list, so it replaces the controller's even
                         // if this popup has gone. The label comes second because it reads that
                         // list.
                         if (auto chat = QyrChatController::Instance())
                           chat->UpdateBlackList({reply.uids().begin(), reply.uids().end()});
                         if (QyrChatLittleView* view = self.Get()) view->RefreshBlockLabel();
                       }));
}

void QyrChatLittleView::OnReport() {
  const auto sender = chattext::SenderId(ChatData);
  request::ChatReportReq req;
  req.set_sid(1);
  // Unlike blocking, a report goes out without a readable sender id too, with uid 0; the name and
  // the message still identify the line.
  req.set_uid(sender.value_or(0));
  req.set_name(ChatData.Name);
  req.set_content(ChatData.Message);
  Global::SendData(req, Network::TCPGameServerCmds::CHAT_REPORT,
                   Network::MessageHandlers::Typed<response::ChatReportResp>(
                       "OnReceiveChatReport", [](const response::ChatReportResp&) {}));
}
