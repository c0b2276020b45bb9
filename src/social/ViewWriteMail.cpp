/*
 * Keeps the settings of the next opening in the client context, fills a mail form from them and
 * hands the written mail to CMailManage. ShowViewWriteMail stores the settings and asks the node
 * registry for the window; OnEnable then copies them into the inputs, and SendOnClick reads the
 * inputs back, so edits made by the player are what is sent. The alliance flag is the exception:
 * it is read from the shared settings again at sending.
 */
#include "social/ViewWriteMail.h"

#include "core/ClientContext.h"
#include "data/LanguageString.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIInput.h"
#include "social/CMailManage.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

constexpr float kRemoveTime = 5.0f;
constexpr const char* kAllianceLabelKey = "alliance_function_048";

// One set per client context, not per window: a second call of ShowViewWriteMail overwrites what
// an open window will read when it sends.
struct WriteMailSettings {
  bool isAllianceMail = false;
  std::string userName;
  std::string title;
  bool enableChangeUserName = true;
};

WriteMailSettings& Settings() {
  return ClientState<WriteMailSettings>();
}

// A disabled input takes no typing; its label still shows its value.
void SetEditable(const engine::Ref<widgets::UIInput>& input, bool on) {
  if (input) input->SetEnabled(on);
}

}  // namespace

bool& ViewWriteMail::m_isAllianceMail() {
  return Settings().isAllianceMail;
}
std::string& ViewWriteMail::m_userName() {
  return Settings().userName;
}
std::string& ViewWriteMail::m_mailTielt() {
  return Settings().title;
}
bool& ViewWriteMail::m_enableChangeUserName() {
  return Settings().enableChangeUserName;
}

void ViewWriteMail::ShowViewWriteMail(bool IsAllianceMail, const std::string& userName,
                                      const std::string& title, bool enableChangeUserName) {
  // Stored before the window is shown, because OnEnable takes its texts from here. Without a
  // registry the settings stay stored and nothing opens.
  m_isAllianceMail() = IsAllianceMail;
  m_userName() = userName;
  m_mailTielt() = title;
  m_enableChangeUserName() = enableChangeUserName;
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  registry->ShowUINodes<ViewWriteMail>(UIMANAGE_MUTEX::UIMANAGE_ViewWriteMail,
                                       ui ? ui->CenterAnchor() : nullptr, kRemoveTime);
}

void ViewWriteMail::CloseView() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewWriteMail, kRemoveTime);
}

void ViewWriteMail::Awake() {
  const engine::Transform* root = &transform();
  m_inputName = TsTools::FindChildCom<widgets::UIInput>(root, "InputName");
  m_inputTitle = TsTools::FindChildCom<widgets::UIInput>(root, "InputMeg");
  m_inputContent = TsTools::FindChildCom<widgets::UIInput>(root, "InputContent");
  m_sendBtn = TsTools::FindChildCom<widgets::UIButton>(root, "SendBtn");
  engine::Ref<ViewWriteMail> self(this);
  if (m_sendBtn)
    m_sendBtn->onClick
        .Add([self] {
          if (self) self->SendOnClick();
        })
        .Release();
}

void ViewWriteMail::OnEnable() {
  // For an alliance mail the caller's userName is ignored and the localized label stands in the
  // name field.
  const std::string name = m_isAllianceMail() ? LanguageString::GetLang(kAllianceLabelKey) : m_userName();
  if (m_inputName) m_inputName->Set(name, false);
  if (m_inputTitle) m_inputTitle->Set(m_mailTielt(), false);
  if (m_inputContent) m_inputContent->Set("", false);
  // One flag governs both name and subject, so a caller that fixes the recipient fixes the subject
  // too; the content input is left alone.
  SetEditable(m_inputName, m_enableChangeUserName());
  SetEditable(m_inputTitle, m_enableChangeUserName());
}

void ViewWriteMail::OnDisable() {
  // Only the name is dropped on closing; the other settings stay until the next ShowViewWriteMail.
  m_userName().clear();
}

void ViewWriteMail::SendOnClick() {
  const std::string name = m_inputName ? m_inputName->value() : std::string();
  const std::string title = m_inputTitle ? m_inputTitle->value() : std::string();
  const std::string content = m_inputContent ? m_inputContent->value() : std::string();
  // Leaves the window open with its texts kept, so the player can complete them.
  if (title.empty() || content.empty()) return;
  if (m_isAllianceMail() && name.empty()) {
    engine::Debug::Log("Plase input name");
    return;
  }
  CMailManage::SendMailSend(name, title, content, m_isAllianceMail());
  CloseView();
}
