/*
 * Steps the player through four pages, numbered 0 to 3, that lead to a platform login and then
 * either bind the account at the server or store it locally. ChangeView shows a page and wires its
 * buttons, and those buttons fill NowDate before NextPage moves on. On the last page Check starts
 * the login, whose answer goes to LoginDelegate or LoginDelegateBing depending on
 * NowDate.isLongin. now_Page and NowDate.ViewID must always change together, because reopening the
 * window shows NowDate while Close counts back from now_Page.
 */
#include "account/QyrAccountSetView.h"

#include "core/FacebookSdkUtil.h"
#include "core/Global.h"
#include "data/LanguageString.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/SettingsStore.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewMessagePanel.h"

namespace {

void Message(const std::string& text) {
  if (auto panel = ViewMessagePanel::Instance()) panel->ShowMessage(text);
}

// Writes name and id as a pair, so the stored id always belongs to the stored platform.
void NotePlatform(const std::string& userId) {
  engine::SettingsStore::SetString("pfname", "facebook");
  engine::SettingsStore::SetString("pfId", userId);
}

}  // namespace

engine::Ref<QyrAccountSetView> QyrAccountSetView::ShowView() {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  return registry->ShowUINodes<QyrAccountSetView>(UIMANAGE_MUTEX::UIMANAGE_QyrAccountSetView,
                                                  ui ? ui->CenterAnchor() : nullptr, 5.0f);
}

void QyrAccountSetView::Awake() {
  // The page objects are named "0" to "3" in the layout, and that number is also their index in
  // GamenView and their ViewID.
  for (int i = 0; i < 4; ++i) GamenView[static_cast<size_t>(i)] = transform().Find(std::to_string(i));
}

void QyrAccountSetView::Close() {
  if (now_Page > 0) {
    // Going back keeps the platform and mode already chosen in NowDate; the next forward step
    // overwrites them.
    --now_Page;
    NowDate.ViewID = now_Page;
    ChangeView(NowDate);
    return;
  }
  PopupPanel::Close();
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_QyrAccountSetView, 5.0f);
}

void QyrAccountSetView::Wire(int page, const char* button, void (QyrAccountSetView::*step)()) {
  auto found = TsTools::FindChildCom<widgets::UIButton>(GamenView[static_cast<size_t>(page)], button);
  if (!found) return;
  // A page is wired again each time it is shown. Without the clear, a second visit would leave two
  // handlers on the button, and one press on page 0 would jump to page 2.
  found->onClick.Clear();
  found->onClick.Add(this, step);
}

void QyrAccountSetView::ChangeView(const ViewData& data) {
  for (int i = 0; i < 4; ++i)
    if (auto page = GamenView[static_cast<size_t>(i)]) page->gameObject().SetActive(i == data.ViewID);
  switch (data.ViewID) {
    case 0:
      Wire(0, "GameCenter", &QyrAccountSetView::Nothing);
      Wire(0, "OverPF_Set", &QyrAccountSetView::NextPage);
      break;
    case 1:
      Wire(1, "FaceBook", &QyrAccountSetView::ChooseFacebook);
      Wire(1, "Weixin", &QyrAccountSetView::ChooseWeixin);
      break;
    case 2:
      Wire(2, "bing", &QyrAccountSetView::Bind);
      Wire(2, "login", &QyrAccountSetView::NoteForLogin);
      break;
    case 3: Wire(3, "check", &QyrAccountSetView::Check); break;
    default: break;
  }
}

void QyrAccountSetView::NextPage() {
  ++now_Page;
  NowDate.ViewID = now_Page;
  ChangeView(NowDate);
}

void QyrAccountSetView::Check() {
  if (NowDate.PF != PFSTR[0]) return;
  engine::Ref<QyrAccountSetView> self(this);
  // The mode is copied now because the player can go back and choose the other one while the login
  // is still pending.
  const bool note = NowDate.isLongin;
  FacebookSdkUtil::login([self, note](bool success) {
    if (!self) return;
    if (note)
      self->LoginDelegateBing(success);
    else
      self->LoginDelegate(success);
  });
}

std::string QyrAccountSetView::LoggedInUser(bool success) {
  if (!success) return {};
  const auto token = FacebookSdkUtil::accessToken();
  return token ? token->userId : std::string();
}

void QyrAccountSetView::LoginDelegate(bool success) {
  // A failed or cancelled login may leave an older token: nothing is bound then.
  const std::string user = LoggedInUser(success);
  if (user.empty()) return;
  FaceBookUID = user;
  Message(LanguageString::GetLang("Blnd_Facebook") + user);
  request::LoginReq req;
  req.set_pf("facebook");
  req.set_pfid(user);
  // The reply handler captures the user id by value and not the window, so it still works if the
  // window has closed. The platform is stored only after status 0, so a refused bind leaves the
  // settings unchanged.
  Global::SendData(req, Network::TCPGameServerCmds::BING_PF_ACCOUNT,
                   Network::MessageHandlers::Typed<response::PlatformBindInfo>(
                       "OnReceiveBindPlatform", [user](const response::PlatformBindInfo& reply) {
                         if (reply.status() != 0) return;
                         Message(LanguageString::GetLang("Blnd_FbSuccess") + user);
                         NotePlatform(user);
                       }));
}

void QyrAccountSetView::LoginDelegateBing(bool success) {
  const std::string user = LoggedInUser(success);
  if (user.empty()) return;
  FaceBookUID = user;
  Message(LanguageString::GetLang("Blnd_Facebook") + user);
  // No server request here: the settings are written as soon as the login succeeds.
  NotePlatform(user);
}
