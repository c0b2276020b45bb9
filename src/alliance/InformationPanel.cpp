/*
 * Draws the player's alliance record into the information tab and turns its buttons into window
 * hooks, server requests or calls to other windows. Awake binds the widgets, and while the tab is
 * active a subscription reruns Refresh whenever the main-view event fires. Click handlers read the
 * shared record anew through Own(), since it can be missing or replaced between two presses.
 * Replies and dialog callbacks may arrive after the tab is gone, so they hold either nothing of
 * the panel or a Ref they test first.
 */
#include "alliance/InformationPanel.h"

#include "alliance/AllianceScreens.h"
#include "alliance/QyrAlianceController.h"
#include "alliance/QyrAlianceController_Leve.h"
#include "alliance/QyrAlianceIcon.h"
#include "alliance/ViewLeague.h"
#include "city/CBuilding.h"
#include "city/CBuildingManage.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/alliance.pb.h"
#include "player/BackpackerPanel.h"
#include "player/RoleInfo.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewInputStr.h"

namespace {

// The Citadel's level index (level - 1) from which alliance mail may be written.
constexpr int kMailLevelIndex = 7;

// Returns the role's own pointer by reference, not a copy, so a later call sees a changed record.
// It is null while the player has no alliance, and callers must test it.
const std::shared_ptr<alliance::AllianceInfo>& Own() {
  return GlobalData::RoleData()->my_AllianceUserInfo;
}

// A text from outside: printed as it is, mark-up included.
std::string Plain(const std::string& text) {
  return widgets::UILabel::EscapeSymbols(text);
}

void Toast(const char* key) {
  if (const auto& ui = UIManager::Instance()) ui->AddHudText(LanguageString::GetLang(key));
}

// A button missing from the layout is skipped, so the remaining ones are still bound.
template <class F>
void Bind(const engine::Ref<widgets::UIButton>& button, InformationPanel* panel, F method) {
  if (button) button->onClick.Add(panel, method);
}

}  // namespace

void InformationPanel::Awake() {
  const engine::Transform* tr = &transform();
  nameLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "nameLabel");
  mengzhuLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "mengzhuLabel");
  shiliLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "shiliLabel");
  membersLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "membersLabel");
  QYR_biaoyu = TsTools::FindChildCom<widgets::UILabel>(tr, "QYR_biaoyu");
  leagueDesLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "leagueDesLabel");
  leagueDesLabel_btn = TsTools::FindChildCom<widgets::UIButton>(tr, "leagueDesLabel/leagueDesLabel_btn");
  AlianceIcon = TsTools::FindChildCom<widgets::UISprite>(tr, "AlianceIcon");
  waijiaoBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "waijiaoBtn");
  membersBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "membersBtn");
  requestBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "requestBtn");
  giftLevBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "giftLevBtn");
  leagueShopBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "leagueShopBtn");
  leagueMessageBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "leagueMessageBtn");
  leagueRankBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "leagueRankBtn");
  leagueFunction = TsTools::FindChildCom<widgets::UIButton>(tr, "leagueFunction");
  Bind(waijiaoBtn, this, &InformationPanel::waijiaoBtn_click);
  Bind(membersBtn, this, &InformationPanel::membersBtn_click);
  Bind(requestBtn, this, &InformationPanel::requestBtn_click);
  Bind(giftLevBtn, this, &InformationPanel::giftLevBtn_click);
  Bind(leagueShopBtn, this, &InformationPanel::leagueShopBtn_click);
  Bind(leagueMessageBtn, this, &InformationPanel::leagueMessageBtn_click);
  Bind(leagueRankBtn, this, &InformationPanel::leagueRankBtn_click);
  Bind(leagueFunction, this, &InformationPanel::leagueFunction_click);
  // Decided once: a lower rank's notice never reacts, also after a promotion.
  if (Own() && Own()->rank() >= Four_Leve)
    Bind(leagueDesLabel_btn, this, &InformationPanel::leagueDesLabel_btn_click);
}

// Refresh runs first because changes made while the tab was inactive were not delivered to it.
void InformationPanel::OnEnable() {
  Refresh();
  m_refresh = QyrAlianceController::OnRefreshMainViewCallBack().Add([this] { Refresh(); });
}

// The handler captures the bare panel pointer, so the subscription must end here; assigning an
// empty one drops it.
void InformationPanel::OnDisable() {
  m_refresh = {};
}

void InformationPanel::Refresh() {
  const auto& own = Own();
  // Without a record the labels keep whatever they showed before.
  if (!own) return;
  const alliance::AllianceBasicInfo& basic = own->basic();
  QyrAlianceIcon::DrawBadge(AlianceIcon.Get(), basic);
  // Tag "ABC" and name "Wolves" give "[ABC]Wolves". The joined text is escaped as a whole, so the
  // added brackets are printed too and not read as mark-up.
  if (nameLabel) nameLabel->SetText(Plain("[" + basic.tag() + "]" + basic.name()));
  // Just the leader's name is escaped, before it goes into the language text; mark-up in that text
  // itself still works.
  if (mengzhuLabel)
    mengzhuLabel->SetText(
        StringUtils::Format(LanguageString::GetLang("alliance_info_003"), Plain(own->leadername())));
  if (shiliLabel)
    shiliLabel->SetText(StringUtils::Format(LanguageString::GetLang("alliance_info_004"),
                                            StringUtils::FormatNum(own->power())));
  // 12 members of at most 50 are shown as "12/50" within the language text.
  if (membersLabel)
    membersLabel->SetText(
        StringUtils::Format(LanguageString::GetLang("alliance_info_005"),
                            std::to_string(own->membercount()) + "/" + std::to_string(own->membermax())));
  if (leagueDesLabel) leagueDesLabel->SetText(Plain(own->notice()));
  if (QYR_biaoyu) {
    QYR_biaoyu->SetText(Plain(own->slogan()));
    // Sets the state both ways: an empty slogan hides the object, and a later refresh with a
    // slogan shows it again.
    QYR_biaoyu->gameObject().SetActive(!own->slogan().empty());
  }
  // The gift level has no label field; it is written to the button's first child. The count is
  // tested first because GetChild(0) needs a child to exist.
  if (giftLevBtn && giftLevBtn->transform().childCount() > 0)
    if (const auto label = giftLevBtn->transform().GetChild(0)->gameObject().GetComponent<widgets::UILabel>())
      label->SetText(StringUtils::Format(LanguageString::GetLang("alliance_info_002"), own->giftlevel()));
}

void InformationPanel::waijiaoBtn_click() {
  if (const auto& show = AllianceScreens::Current().ShowDiplomacy; show && Own()) show(Own()->allianceid());
}

void InformationPanel::membersBtn_click() {
  // Manger opens the member list for managing, unlike the three modes the friends tab uses.
  if (const auto& show = AllianceScreens::Current().ShowMembers; show && Own())
    show(QyrAlianceMembers_ViewType::Manger, Own()->allianceid());
}

void InformationPanel::leagueRankBtn_click() {
  if (const auto& show = AllianceScreens::Current().ShowRankList; show && Own()) show(Own()->allianceid());
}

void InformationPanel::leagueFunction_click() {
  // This hook takes the player's rank, where the neighbouring ones take the alliance id.
  if (const auto& show = AllianceScreens::Current().ShowFunctions; show && Own()) show(Own()->rank());
}

void InformationPanel::requestBtn_click() {
  if (!Own()) return;
  // Ranks below Four_Leve get a notice instead of the application list, and the hook is not
  // called.
  if (Own()->rank() < Four_Leve) {
    Toast("alliance_function_042");
    return;
  }
  if (const auto& show = AllianceScreens::Current().ShowApplications) show();
}

void InformationPanel::giftLevBtn_click() {
  alliance::AllianceReq req;
  req.set_allianceid(1);  // the server asks for 1 here, not the alliance's id
  // The reply handler captures nothing of the panel, so the gift window can open even if this tab
  // has closed in the meantime.
  Global::SendData(req, Network::TCPGameServerCmds::QYR_GIFTLIST_REQ,
                   Network::MessageHandlers::Typed<alliance::AllianceGiftList>(
                       "OnReceiveGiftList", [](const alliance::AllianceGiftList& gifts) {
                         const auto& show = AllianceScreens::Current().ShowGifts;
                         if (!show) return;
                         // The gift count is read when the reply arrives, not at the press;
                         // without a record by then it is 0.
                         const auto window = show(gifts, Own() ? Own()->giftcount() : 0);
                         if (!window) return;
                         // Closing the gift window destroys it on the next frame.
                         window->onClose
                             .Add([] {
                               if (const auto& registry = UINodeManager::Instance())
                                 registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_QyrGift, 0.0f);
                             })
                             .Release();
                       }));
}

void InformationPanel::leagueShopBtn_click() {
  // Set before the bag is shown, so that the category is already in place when it opens.
  BackpackerPanel::DefaultCategory() = 1;
  // Closing the bag leads back to the alliance view, which is needed because the league window is
  // closed below. If no bag was opened there is nothing to attach to.
  if (const auto bag = BackpackerPanel::ShowViewBackPack())
    bag->onClose.Add([] { QyrAlianceController::Player().OpenAlianceView(); }).Release();
  ViewLeague::CloseLeague();
}

void InformationPanel::leagueMessageBtn_click() {
  const CBuilding* citadel = CBuildingManage::GetUserCBuildingByType(CObjectType::CObjectType_Citadel);
  // The last two digits of the build id are the level index: an id ending in 07 is level 8 and
  // passes, one ending in 06 is level 7 and gets the notice. A missing citadel is refused the same
  // way.
  if (!citadel || citadel->m_buildID % 100 < kMailLevelIndex) {
    Toast("chat_basic_013");
    return;
  }
  if (const auto& show = AllianceScreens::Current().ShowAllianceMail) show();
}

void InformationPanel::leagueDesLabel_btn_click() {
  const auto& own = Own();
  if (!own) return;
  // The dialog and the server reply can both outlast the panel, so they carry a Ref instead of the
  // bare pointer.
  const engine::Ref<InformationPanel> self(this);
  ViewInputStr::ShowInputOption(
      [self](const std::string& text) {
        // Fetched again on confirmation, because the player may have left the alliance while
        // typing; then nothing is sent.
        const auto& record = Own();
        if (!record) return;
        alliance::AllianceReq req;
        req.set_allianceid(record->allianceid());
        req.set_strparam(text);
        // The text is captured by value, as the dialog's string need not exist any more when the
        // reply comes.
        Global::SendData(req, Network::TCPGameServerCmds::QYR_CHANGE_ALLIANCE_NOTIC,
                         Network::MessageHandlers::Typed<alliance::AllianceResp>(
                             "OnReceiveChangeNotice", [self, text](const alliance::AllianceResp& reply) {
                               // Zero means accepted. With any other code both the record and the
                               // label keep the old notice.
                               if (reply.statuscode() != 0) return;
                               // The record is updated even if the panel is gone, so the next
                               // Refresh shows the new notice; the label below is changed
                               // directly, without the main-view event.
                               if (const auto& changed = Own()) changed->set_notice(text);
                               if (InformationPanel* panel = self.Get(); panel && panel->leagueDesLabel)
                                 panel->leagueDesLabel->SetText(Plain(text));
                             }));
      },
      [] {}, own->notice(), LanguageString::GetLang("alliance_function_007"), "", "");
}
