/*
 * Shows the chat lines of the selected tab and sends what the player types. Awake finds the
 * widgets and templates, Start binds the buttons, and OnEnable subscribes Refresh to the
 * controller and asks for data. New data and both tab buttons lead to Refresh, which throws away
 * all cells and builds them again from the controller's list for NowTyrpe. m_InputChange links the
 * input to OnSend, which does nothing until it is set. Widgets that were not found stay null, so
 * they are tested before use.
 */
#include "social/QyrChatView.h"

#include "alliance/QyrAlianceController.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITable.h"
#include "player/RoleInfo.h"
#include "player/UserInfo.h"
#include "social/QyrChatController.h"
#include "social/QyrChatText.h"
#include "social/QyrChatViewCell.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

constexpr float kRemoveTime = 5.0f;
// Used both as the alpha of the input row on the world tab and as the grey of the disabled down
// button, about 0.59.
constexpr float kDimmed = 150.0f / 255.0f;
// FindOpen looks the window up by this name, so it must match the name of the object that ShowView
// creates.
constexpr const char* kOpenName = "QyrChatView(Clone)";

engine::Transform* Center() {
  auto ui = UIManager::Instance();
  return ui ? ui->CenterAnchor() : nullptr;
}

bool InAlliance() {
  const auto& role = GlobalData::RoleData();
  return role && role->my_AllianceUserInfo;
}

void SetAlpha(const engine::Ref<widgets::UISprite>& sprite, float alpha) {
  if (sprite) sprite->SetAlpha(alpha);
}

engine::Ref<widgets::UISprite> SpriteOf(const engine::Ref<widgets::UIButton>& button) {
  // A missing button gives a missing sprite, which SetAlpha and Update accept.
  return button ? button->gameObject().GetComponent<widgets::UISprite>() : nullptr;
}

}  // namespace

engine::Ref<QyrChatView> QyrChatView::ShowView() {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  return registry->ShowUINodes<QyrChatView>(UIMANAGE_MUTEX::UIMANAGE_QyrChatView, Center(), kRemoveTime);
}

engine::Ref<QyrChatView> QyrChatView::FindOpen() {
  engine::Transform* center = Center();
  const engine::Ref<engine::Transform> found = center ? center->Find(kOpenName) : nullptr;
  // A window that exists but is hidden counts as not open.
  if (!found || !found->gameObject().activeInHierarchy()) return {};
  return found->gameObject().GetComponent<QyrChatView>();
}

void QyrChatView::Awake() {
  const engine::Transform* root = &transform();
  m_ScrollView = TsTools::FindDeepCom<widgets::UIScrollView>(root, "ScrollView");
  m_table = TsTools::FindDeepCom<widgets::UITable>(root, "Grid");
  // The cells become children of the table's own transform, so that Reposition lays them out.
  m_gridTr = m_table ? engine::Ref<engine::Transform>(&m_table->transform()) : nullptr;
  const auto templateOf = [root](std::string_view name) {
    engine::Transform* found = TsTools::FindDeep(*root, name);
    return found ? engine::Ref<engine::GameObject>(&found->gameObject()) : nullptr;
  };
  m_AlianceItemCopy = templateOf("AlianceItem");
  m_ChatItemMeCopy = templateOf("ChatItemMe");
  m_ChatSystem = templateOf("ChatSystem");
  // The templates are only copied, never shown; Rebuild switches each copy on.
  for (const auto& copy : {m_AlianceItemCopy, m_ChatItemMeCopy, m_ChatSystem})
    if (copy) copy->SetActive(false);
  Chat_Input = TsTools::FindDeepCom<widgets::UIInput>(root, "Chat_Input");
  // The label comes from the input itself, so that the prompt and SetSendText write where the
  // typed text appears.
  m_inputLabel = Chat_Input ? Chat_Input->label : nullptr;
  m_inputSprite = Chat_Input ? Chat_Input->gameObject().GetComponent<widgets::UISprite>() : nullptr;
  m_Send = TsTools::FindDeepCom<widgets::UIButton>(root, "Send");
  BiaoQing = TsTools::FindDeepCom<widgets::UIButton>(root, "BiaoQing");
  World = TsTools::FindDeepCom<widgets::UIButton>(root, "World");
  Aliance = TsTools::FindDeepCom<widgets::UIButton>(root, "Aliance");
  m_toDown = TsTools::FindDeepCom<widgets::UIButton>(root, "ToDown");
  m_unRead = TsTools::FindDeepCom<widgets::UIButton>(root, "UnRead");
  m_offLine = TsTools::FindDeepCom<widgets::UIButton>(root, "OffLine");
  m_sendSprite = SpriteOf(m_Send);
  m_emojiSprite = SpriteOf(BiaoQing);
  m_toDownSprite = SpriteOf(m_toDown);
}

void QyrChatView::Start() {
  PopupPanel::Start();
  const engine::Ref<QyrChatView> self(this);
  // Serves the handlers that are plain member functions. Each click goes through self, so a click
  // after the window is gone does nothing.
  const auto bind = [&self](const engine::Ref<widgets::UIButton>& button, void (QyrChatView::*action)()) {
    if (button)
      button->onClick
          .Add([self, action] {
            if (QyrChatView* view = self.Get()) (view->*action)();
          })
          .Release();
  };
  bind(m_Send, &QyrChatView::OnSend);
  bind(World, &QyrChatView::OnWorldTab);
  bind(Aliance, &QyrChatView::OnAlianceTab);
  if (m_toDown)
    m_toDown->onClick
        .Add([self] {
          if (self && self->m_ScrollView) self->m_ScrollView->ResetPosition();
        })
        .Release();
  if (m_unRead)
    m_unRead->onClick
        .Add([] {
          // Asks from time 0, while the offline button below asks from the stored time.
          if (auto chat = QyrChatController::Instance()) chat->GetChatDataByTime(0);
        })
        .Release();
  if (m_offLine)
    m_offLine->onClick
        .Add([] {
          auto chat = QyrChatController::Instance();
          // A time of 0 or less is not sent, since 0 is what the unread button uses.
          if (chat && chat->UserOfflineTime > 0) chat->GetChatDataByTime(chat->UserOfflineTime);
        })
        .Release();
  if (Chat_Input)
    Chat_Input->onChange
        .Add([self] {
          // Typing only marks the input as edited; OnSend reads the text itself.
          if (self) self->m_InputChange = true;
        })
        .Release();
}

void QyrChatView::OnEnable() {
  auto chat = QyrChatController::Instance();
  if (!chat) return;
  chat->createChatSession();
  // Subscribed before the data is asked for, so that an answer arriving during the call still
  // reaches Refresh.
  chat->GetChatStringCallBack.Add(this, &QyrChatView::Refresh);
  chat->GetChatData();
}

void QyrChatView::OnDisable() {
  if (auto chat = QyrChatController::Instance())
    chat->GetChatStringCallBack.Remove(this, &QyrChatView::Refresh);
  DestroyCells();
}

void QyrChatView::Update() {
  if (!m_toDown || !m_ScrollView || !m_ScrollView->panel()) return;
  // At an offset of 99 the button is off and grey, from 100 it is on and white.
  const bool scrolled = m_ScrollView->panel()->clipOffset().y >= kToDownOffset;
  m_toDown->SetIsEnabled(scrolled);
  if (m_toDownSprite) m_toDownSprite->SetColor({1.0f, 1.0f, 1.0f, scrolled ? 1.0f : kDimmed});
}

void QyrChatView::SetSendText(const std::string& text) {
  if (Chat_Input) Chat_Input->Set(text, false);
  // The input keeps the raw text, which is what OnSend sends; only the label gets the escaped
  // form.
  if (m_inputLabel) m_inputLabel->SetText(widgets::UILabel::EscapeSymbols(text));
  // Set by hand, so OnSend accepts the text without relying on the input's onChange.
  m_InputChange = true;
}

void QyrChatView::Close() {
  PopupPanel::Close();
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_QyrChatView, kRemoveTime);
}

void QyrChatView::OnWorldTab() {
  if (auto chat = QyrChatController::Instance()) chat->GetChatData();
  // Refresh reads NowTyrpe to choose list and look, so the tab must be set before it.
  NowTyrpe = ChatView_Type::ChatView_World;
  Refresh();
}

void QyrChatView::OnAlianceTab() {
  // A player without an alliance is taken to the alliance window instead, and NowTyrpe keeps its
  // old value.
  if (!InAlliance()) {
    Close();
    QyrAlianceController::Player().OpenAlianceView();
    return;
  }
  NowTyrpe = ChatView_Type::ChatView_Aliance;
  // The tab is already set here, so a Refresh caused by the answer shows the alliance list.
  if (auto chat = QyrChatController::Instance()) chat->GetAlicneMessageDate();
  Refresh();
}

void QyrChatView::OnSend() {
  // Stops a second click from sending again: the flag goes down at the end and rises only with the
  // next edit.
  if (!m_InputChange) return;
  auto chat = QyrChatController::Instance();
  const std::string text = Chat_Input ? Chat_Input->value() : std::string();
  if (chat) {
    if (NowTyrpe == ChatView_Type::ChatView_World) {
      chat->QyrSendChatMessage(text);
    } else {
      chat->SendAliacneMessage(text);
    }
  }
  if (Chat_Input) Chat_Input->Set("", false);
  if (m_inputLabel) m_inputLabel->SetText(LanguageString::GetLang("chat_basic_011"));
  // Comes last, so that a change event raised by emptying the input does not leave the flag set.
  m_InputChange = false;
}

void QyrChatView::Refresh() {
  auto chat = QyrChatController::Instance();
  if (chat) chat->createChatSession();
  Rebuild();
  // Laid out only after Rebuild, when the old cells are inactive and the new ones are in place.
  if (m_table) m_table->Reposition();
}

void QyrChatView::Rebuild() {
  auto chat = QyrChatController::Instance();
  // Without a controller the cells already shown stay as they are.
  if (!chat) return;
  const bool world = NowTyrpe == ChatView_Type::ChatView_World;
  // Tells the controller which channel is on view.
  chat->isWorld = world;
  // The input row is dimmed on the world tab and opaque on the alliance tab.
  const float alpha = world ? kDimmed : 1.0f;
  SetAlpha(m_inputSprite, alpha);
  SetAlpha(m_sendSprite, alpha);
  SetAlpha(m_emojiSprite, alpha);
  if (world && m_inputLabel) m_inputLabel->SetText(LanguageString::GetLang("chat_basic_011"));
  // Comes before the check of the parent, so old cells go even when no new ones can be made.
  DestroyCells();
  if (!m_gridTr) return;
  const auto& lines = world ? chat->All_World_ChatData : chat->All_Aliance_ChatData;
  const auto& user = GlobalData::m_userInfo();
  // Line ids are text, so the player's number is turned into text once for the comparisons below.
  const std::string own = user ? std::to_string(user->userID()) : std::string();
  m_cells.reserve(lines.size());
  // Walks the list from its end, so the last entry becomes the first cell.
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    const bool system = chattext::IsSystemLine(*it);
    // The system test comes first: a system line posted by the player still gets the system
    // template.
    const auto& copy = system ? m_ChatSystem : (it->ID == own ? m_ChatItemMeCopy : m_AlianceItemCopy);
    // A missing template drops only its own lines.
    if (!copy) continue;
    auto cell = engine::Object::Instantiate(copy, m_gridTr.Get());
    // The copy comes from an inactive template. It is switched on before InitData, which writes to
    // the labels that the cell's Awake looks up.
    cell->SetActive(true);
    if (system) {
      if (auto sys = cell->GetComponent<QyrChatViewCellSys>()) sys->InitData(*it);
    } else if (auto line = cell->GetComponent<QyrChatViewCell>()) {
      line->InitData(*it);
    }
    // DestroyCells knows only what is recorded here; a cell left out would stay in the grid after
    // the next Rebuild.
    m_cells.push_back(cell);
  }
}

void QyrChatView::DestroyCells() {
  // Inactive at once, so the table no longer lays them out; destroyed at the frame's end.
  for (const auto& cell : m_cells) {
    // A cell may already have been destroyed elsewhere, so the entry is tested first.
    if (!cell) continue;
    cell->SetActive(false);
    engine::Object::Destroy(cell);
  }
  m_cells.clear();
}

void QyrChatView::TestHeadPic() {
  if (auto chat = QyrChatController::Instance()) chat->UpdataPlayerInfo("headPic", "Character_2003");
}
void QyrChatView::TestAsn() {
  if (auto chat = QyrChatController::Instance()) chat->UpdataPlayerInfo("asn", "GM" + std::to_string(n));
}
void QyrChatView::TestAllianceId() {
  // Writes n twice in a row: n = 7 gives "77".
  if (auto chat = QyrChatController::Instance())
    chat->UpdataPlayerInfo("allianceId", std::to_string(n) + std::to_string(n));
}
void QyrChatView::TestAllianceRank() {
  if (auto chat = QyrChatController::Instance()) chat->UpdataPlayerInfo("allianceRank", std::to_string(n));
}
void QyrChatView::TestUserName() {
  if (auto chat = QyrChatController::Instance())
    chat->UpdataPlayerInfo("userName", "Change" + std::to_string(n));
}
void QyrChatView::TestVipLevel() {
  if (auto chat = QyrChatController::Instance()) chat->UpdataPlayerInfo("vipLevel", std::to_string(n));
}
