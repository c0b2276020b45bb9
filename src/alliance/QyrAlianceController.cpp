/*
 * Decides which alliance window the player gets and keeps the player's help requests and pending
 * applications. A member goes straight to the league window; for anyone else the server is asked
 * for the application list, which SetApplyList stores and ShowJoinWindows then reads to choose the
 * window. An approved application runs the same entry again after closing the alliance windows.
 * Renames go to the server first and change the local record when the reply succeeds. The refresh
 * callbacks and the loading flag live in client state, apart from the controller object.
 */
#include "alliance/QyrAlianceController.h"

#include <algorithm>

#include "alliance/AllianceScreens.h"
#include "alliance/ViewLeague.h"
#include "core/ClientContext.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "player/CItemManage.h"
#include "player/RoleInfo.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewMessagePanel.h"

namespace {
struct AllianceViewState {
  engine::Delegate<void()> refreshMainView;
  engine::Delegate<void()> refreshApplyView;
  bool loadingFinish = false;
};
}  // namespace

engine::Delegate<void()>& QyrAlianceController::OnRefreshMainViewCallBack() {
  return ClientState<AllianceViewState>().refreshMainView;
}

engine::Delegate<void()>& QyrAlianceController::OnRefreshApplyViewCallBack() {
  return ClientState<AllianceViewState>().refreshApplyView;
}

bool& QyrAlianceController::IsLoadingFinish() {
  return ClientState<AllianceViewState>().loadingFinish;
}

QyrAlianceController& QyrAlianceController::Player() {
  return GlobalData::RoleData()->QyrAlianceControler;
}

QyrAlianceController::HelpKey QyrAlianceController::HelpKeyOf(const alliance::AllianceHelp& request) {
  return {request.uid(), request.helptype()};
}

void QyrAlianceController::UpdataHelpDictionary(const alliance::AllianceHelp* request) {
  if (request == nullptr) return;
  const HelpKey key = HelpKeyOf(*request);
  // Both tests matter: 0 of 0 erases the key, while a filled request such as 10 of 10 is still
  // stored. Erasing an absent key does nothing, yet the callback below still runs.
  if (request->helpmax() == request->helpcount() && request->helpmax() == 0) {
    m_Help_data.erase(key);
  } else {
    m_Help_data[key] = *request;
  }
  OnHelpHappendCallBack.Invoke();
}

// Each entry goes through the single-request overload, so three requests raise the callback three
// times and a listener may see the map partly filled on the first two. If two entries share a key,
// the later one wins.
void QyrAlianceController::UpdataHelpDictionary(const std::vector<alliance::AllianceHelp>& requests) {
  m_Help_data.clear();
  for (const alliance::AllianceHelp& request : requests) UpdataHelpDictionary(&request);
}

void QyrAlianceController::OnHelpClick() {
  if (const auto& show = AllianceScreens::Current().ShowHelp) show();
}

// SetApplyList makes new objects, so an item held since before a refresh matches nothing and the
// list stays unchanged, even if the same alliance is listed again.
void QyrAlianceController::DeletApplyItem(const ApplyItem& item) {
  const auto found = std::find(m_Apply_list.begin(), m_Apply_list.end(), item);
  if (found != m_Apply_list.end()) m_Apply_list.erase(found);
}

QyrAlianceController::ApplyItem QyrAlianceController::GetApplyById(int allianceId) const {
  for (const ApplyItem& item : m_Apply_list)
    if (item && item->allianceid() == allianceId) return item;
  return nullptr;
}

void QyrAlianceController::SetApplyList(const alliance::AllianceListResp& reply) {
  m_Apply_list.clear();
  for (const auto& entry : reply.alliancelist())
    m_Apply_list.push_back(std::make_shared<alliance::AllianceSimpleInfo>(entry));
}

void QyrAlianceController::OpenAlianceView() {
  if (GlobalData::RoleData()->my_AllianceUserInfo) {
    if (const auto league = ViewLeague::ShowViewLeague())
      league->SetViewLeague(LeaguePanelType::Type_Information);
    return;
  }
  Global::SendData(alliance::AllianceReq(), Network::TCPGameServerCmds::QYR_GET_USER_APPLY_LIST,
                   Network::MessageHandlers::Typed<alliance::AllianceListResp>(
                       "OnReceiveUserApplyList", [](const alliance::AllianceListResp& reply) {
                         // Looked up anew rather than captured, so the handler keeps no pointer to
                         // the controller that sent the request.
                         QyrAlianceController& controller = QyrAlianceController::Player();
                         // The list is replaced before ShowJoinWindows, which picks its window by
                         // whether the list is empty.
                         controller.SetApplyList(reply);
                         controller.ShowJoinWindows();
                       }));
}

void QyrAlianceController::ShowJoinWindows() const {
  const AllianceScreens& screens = AllianceScreens::Current();
  const auto& show = m_Apply_list.empty() ? screens.ShowWelcome : screens.ShowJoinOrCreateApplications;
  if (show) show();
}

// The extent must match the list, here and in the header: too many entries do not compile, while
// too few are padded with value-initialised ids, which GoOutAlianceView would also pass to
// HideUINode.
const std::array<UIMANAGE_MUTEX, 14> QyrAlianceController::AlianceView = {
    UIMANAGE_MUTEX::UIMANAGE_DAIHAO_NAME,
    UIMANAGE_MUTEX::UIMANAGE_QyrAlianceIconMgr,
    UIMANAGE_MUTEX::UIMANAGE_QyrAlianceLangueMgr,
    UIMANAGE_MUTEX::UIMANAGE_QyrAllianceMemberControl,
    UIMANAGE_MUTEX::UIMANAGE_QyrAlianceMember,
    UIMANAGE_MUTEX::UIMANAGE_QyrAlianceApply,
    UIMANAGE_MUTEX::UIMANAGE_QyrAlianceFunction,
    UIMANAGE_MUTEX::UIMANAGE_AlianceJoiinCreatView,
    UIMANAGE_MUTEX::UIMANAGE_QyrGift,
    UIMANAGE_MUTEX::UIMANAGE_Welcome_AliancejoinView,
    UIMANAGE_MUTEX::UIMANAGE_QyrAliancePublic,
    UIMANAGE_MUTEX::UIMANAGE_QyrHelp,
    UIMANAGE_MUTEX::UIMANAGE_ViewQyrRankLeve,
    UIMANAGE_MUTEX::UIMANAGE_ViewLeague,
};

void QyrAlianceController::GoOutAlianceView() {
  const auto& windows = UINodeManager::Instance();
  if (!windows) return;
  for (UIMANAGE_MUTEX id : AlianceView) windows->HideUINode(id, 5);
}

namespace {
bool IsWindowActive(UIMANAGE_MUTEX id) {
  const auto& windows = UINodeManager::Instance();
  if (!windows) return false;
  // A window that exists but is hidden does not count: the object and its parents must be active.
  const auto window = windows->GetUINode<PopupPanel>(id);
  return window && window->gameObject().activeInHierarchy();
}
}  // namespace

void QyrAlianceController::OnRecvApplyApproved() {
  // Comes before the loading check, so listeners are told even when the rest is skipped.
  OnRefreshMainViewCallBack().Invoke();
  if (!IsLoadingFinish()) return;
  if (IsWindowActive(UIMANAGE_MUTEX::UIMANAGE_Welcome_AliancejoinView) ||
      IsWindowActive(UIMANAGE_MUTEX::UIMANAGE_AlianceJoiinCreatView)) {
    // The windows for players without an alliance no longer apply.
    GoOutAlianceView();
    // Must follow GoOutAlianceView: AlianceView includes the league window, so the opposite order
    // would hide the window just opened.
    OpenAlianceView();
    return;
  }
  if (const auto& ui = UIManager::Instance()) ui->AddHudText(LanguageString::GetLang("mail_subtitle_4002"));
}

namespace {

// The rename of the alliance's name (shortName false) or short name: the reply of statusCode 0
// shows the toast and takes the text into the own record; every reply logs the item's use.
void SendRename(const std::string& text, bool isImmediately, int itemId, bool shortName) {
  const auto& own = GlobalData::RoleData()->my_AllianceUserInfo;
  alliance::AllianceReq req;
  req.set_item1(itemId);
  req.set_allianceid(own ? own->allianceid() : 0);
  req.set_strparam(text);
  req.set_isimmediately(isImmediately);
  const auto cmd = shortName ? Network::TCPGameServerCmds::QYR_CHANGE_ALICNE_SHORTNAME
                             : Network::TCPGameServerCmds::QYR_CHANGE_ALIANCE_NAME;
  // The text is captured by copy because the parameter is a reference that may be gone when the
  // reply arrives.
  Global::SendData(
      req, cmd,
      Network::MessageHandlers::Typed<alliance::AllianceResp>(
          "OnReceiveChangeAlianceName", [text, itemId, shortName](const alliance::AllianceResp& reply) {
            if (reply.statuscode() == 0) {
              if (const auto& panel = ViewMessagePanel::Instance())
                panel->ShowMessage(
                    LanguageString::GetLang(shortName ? "alliance_codenamesuccess" : "alliance_namesuccess"));
              // Read again at reply time, since the record may have been dropped or replaced after
              // the request was sent.
              if (const auto& record = GlobalData::RoleData()->my_AllianceUserInfo) {
                alliance::AllianceBasicInfo& basic = *record->mutable_basic();
                if (shortName) {
                  basic.set_tag(text);
                } else {
                  basic.set_name(text);
                }
              }
              // Raised after the record is written, so listeners that read it find the new text.
              QyrAlianceController::OnRefreshMainViewCallBack().Invoke();
            }
            common::ItemSpec used;
            used.set_itemid(itemId);
            used.set_itemcount(1);
            CItemManage::DoLogUseItem(used);
          }));
}

}  // namespace

void QyrAlianceController::ChangeAliancename(const std::string& name, bool isImmediately, int itemId) {
  SendRename(name, isImmediately, itemId, false);
}

void QyrAlianceController::ChangeAlianceShortName(const std::string& shortName, bool isImmediately,
                                                  int itemId) {
  SendRename(shortName, isImmediately, itemId, true);
}
