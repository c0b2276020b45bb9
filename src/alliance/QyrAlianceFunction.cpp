/*
 * Runs the menu of alliance actions, with one panel per rank from 1 to 5. Awake finds the buttons
 * from a table of paths and connects them to methods; SetAlianceLeve then shows the panel of the
 * rank. The changes of slogan, recruitment, language and badge share SendChange: the own record is
 * altered after the server accepts, and then the alliance windows refresh. Leaving and disbanding
 * ask first and clear the membership when the reply succeeds. Callbacks that need the menu check a
 * Ref first, as it may be gone by then.
 */
#include "alliance/QyrAlianceFunction.h"

#include <charconv>

#include "alliance/AllianceWindow.h"
#include "alliance/AllianceWindowTools.h"
#include "alliance/InformationPanel.h"
#include "alliance/QyrAlianceController.h"
#include "alliance/QyrAlianceIcon.h"
#include "alliance/QyrAlianceLangueMgr.h"
#include "alliance/QyrAlianceMembers.h"
#include "alliance/QyrAliancePublic.h"
#include "alliance/ViewLeague.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/ItemTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "player/CItemManage.h"
#include "player/CUserProfile.h"
#include "player/RoleInfo.h"
#include "player/ViewUseItemOption.h"
#include "ui/TsTools.h"
#include "ui/ViewInputName.h"
#include "ui/ViewSureOption.h"

namespace {

using Menu = QyrAlianceFunction;
using Cmd = Network::TCPGameServerCmds;
using alliancewindows::OwnAllianceId;
constexpr UIMANAGE_MUTEX kId = UIMANAGE_MUTEX::UIMANAGE_QyrAlianceFunction;

using ButtonField = engine::Ref<widgets::UIButton> Menu::*;
// One row of the table: the Ref member to fill, the path below the window and the method its click
// runs. Several rows share a method because the rank panels have their own copies of a button,
// each needing its own member.
struct Binding {
  ButtonField field;
  const char* path;
  void (Menu::*action)();
};

// Where each button lies in the template and what it does.
constexpr Binding kBindings[] = {
    {&Menu::m_Public_Btn, "Panel1/Btn_Public", &Menu::AliancePublicInfo},
    {&Menu::m_Public_Btn2, "Panel2/Btn_Public", &Menu::AliancePublicInfo},
    {&Menu::m_Public_Btn3, "Panel3/Btn_Public", &Menu::AliancePublicInfo},
    {&Menu::m_Public_Btn4, "Panel4/Btn_Public", &Menu::AliancePublicInfo},
    {&Menu::m_ChangePublicInfo, "Panel5/Btn_Public", &Menu::AliancePublicInfo},
    {&Menu::m_OutAliance_Btn, "Panel1/Btn_Leave", &Menu::OnOutAlianceBtnClick},
    {&Menu::m_OutAliance_Btn2, "Panel2/Btn_Leave", &Menu::OnOutAlianceBtnClick},
    {&Menu::m_OutAliance_Btn3, "Panel3/Btn_Leave", &Menu::OnOutAlianceBtnClick},
    {&Menu::m_OutAliance_Btn4, "Panel4/Btn_Leave", &Menu::OnOutAlianceBtnClick},
    {&Menu::m_ChangeMengNei, "Panel4/Btn_Notice", &Menu::ChangeMengneiXuuangao},
    {&Menu::m_ChangeMengNei4, "Panel5/Btn_Notice", &Menu::ChangeMengneiXuuangao},
    {&Menu::m_ChangeGongkai, "Panel4/Btn_Description", &Menu::ChangGongkai},
    {&Menu::m_ChangeGongkai4, "Panel5/Btn_Description", &Menu::ChangGongkai},
    {&Menu::m_ChangeBiaoyu, "Panel4/Btn_Slogan", &Menu::ChangeBiaoyu},
    {&Menu::m_ChangeBiaoyu4, "Panel5/Btn_Slogan", &Menu::ChangeBiaoyu},
    {&Menu::AlianceZhaomu, "Panel5/Btn_Recruit", &Menu::OnAlianceZhaomuBtnClick},
    {&Menu::m_ClearAliance_Btn, "Panel5/Btn_Disband", &Menu::OnClearAlianceBtnClick},
    {&Menu::m_abdicateBtn, "Panel5/Btn_Abdicate", &Menu::AlianceAbdicateBtnClick},
    {&Menu::m_ChangAlianc_langue, "Panel5/Btn_Language", &Menu::OLanguesChangeBtnClick},
    {&Menu::m_ChangHuizhang, "Panel5/Btn_Badge", &Menu::OnBgChangeBtnClick},
    {&Menu::m_changAlianceName, "Panel5/Btn_Name", &Menu::UseChangeAlianceName},
    {&Menu::m_changAlaincsuoxie, "Panel5/Btn_ShortName", &Menu::UseChangeAlianceSlogn},
};

// Returns a reference to the shared pointer in the role data, not a copy, so a call inside a reply
// sees the record as it is then. It is null for a player without an alliance, hence the check
// before each use.
const std::shared_ptr<alliance::AllianceInfo>& Own() {
  return GlobalData::RoleData()->my_AllianceUserInfo;
}

alliance::AllianceReq ForOwn() {
  alliance::AllianceReq req;
  req.set_allianceid(OwnAllianceId());
  return req;
}

// Sends the request; a reply with statusCode 0 runs `applied` and then refreshes the alliance
// windows.
template <class Applied>
void SendChange(const alliance::AllianceReq& req, Cmd cmd, const char* name, Applied applied) {
  Global::SendData(req, cmd,
                   Network::MessageHandlers::Typed<alliance::AllianceResp>(
                       name, [applied](const alliance::AllianceResp& reply) {
                         if (reply.statuscode() != 0) return;
                         // The new value is written before the refresh, because listeners that
                         // redraw from the record would otherwise show the old one. The functor is
                         // held as a const copy, so its call operator must be const.
                         applied();
                         QyrAlianceController::OnRefreshMainViewCallBack().Invoke();
                       }));
}

void HideMenuAndLeague() {
  alliancewindows::Hide(kId);
  alliancewindows::Hide(UIMANAGE_MUTEX::UIMANAGE_ViewLeague);
}

}  // namespace

const char* QyrAlianceFunction::JoinTypeKey(int joinType) {
  // Any value other than 1 gets the second text, including the 0 that Awake passes when there is
  // no record.
  return joinType == 1 ? "alliance_join_030" : "alliance_join_029";
}

engine::Ref<QyrAlianceFunction> QyrAlianceFunction::ShowFunctions(int rank) {
  const auto menu = ShowAllianceWindow<QyrAlianceFunction>(kId);
  if (menu) menu->SetAlianceLeve(rank);
  return menu;
}

void QyrAlianceFunction::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  // Panel1 to Panel5 in the template land at index 0 to 4. A panel the template lacks leaves an
  // empty Ref, which OpenViewLeague skips.
  for (int i = 0; i < 5; ++i)
    if (const auto panel = tr->Find("Panel" + std::to_string(i + 1)))
      Panels[static_cast<size_t>(i)] = engine::Ref<engine::GameObject>(&panel->gameObject());
  // Writes the found button through the member pointer, then connects the row's method. A path
  // that is not found leaves the member empty and its action unconnected.
  for (const Binding& binding : kBindings) {
    auto& button = this->*binding.field;
    button = TsTools::FindChildCom<widgets::UIButton>(tr, binding.path);
    if (button) button->onClick.Add(this, binding.action);
  }
  m_Title_Label = TsTools::FindChildCom<widgets::UILabel>(tr, "Title");
  m_zhaomu_type = TsTools::FindChildCom<widgets::UILabel>(tr, "Panel5/Btn_Recruit/Label");
  if (m_zhaomu_type)
    m_zhaomu_type->SetText(LanguageString::GetLang(JoinTypeKey(Own() ? Own()->jointype() : 0)));
}

void QyrAlianceFunction::SetAlianceLeve(int rank) {
  m_alinace_leve = static_cast<QyrAlianceController_Leve>(rank);
  RefreshView();
}

void QyrAlianceFunction::RefreshView() {
  // Ranks count from 1 and panels from 0: rank 4 opens index 3, which is Panel4. A rank outside 1
  // to 5, such as Not_set, leaves the panels as they are.
  if (m_alinace_leve >= One_Leve && m_alinace_leve <= Five_Leve) OpenViewLeague(m_alinace_leve - 1);
}

void QyrAlianceFunction::OpenViewLeague(int index) {
  for (int i = 0; i < static_cast<int>(Panels.size()); ++i)
    if (const auto& panel = Panels[static_cast<size_t>(i)]) panel->SetActive(i == index);
}

void QyrAlianceFunction::AliancePublicInfo() {
  QyrAliancePublic::ShowPublic(OwnAllianceId(), 1);
}

void QyrAlianceFunction::ChangGongkai() {
  // Opens the same page as AliancePublicInfo and then calls its OndesChangeClick, sparing the
  // player that click.
  if (const auto page = QyrAliancePublic::ShowPublic(OwnAllianceId(), 1)) page->OndesChangeClick();
}

// The menu is hidden first, then the work is passed to the InformationPanel on the league window's
// first panel. If that window, panel or component is missing, the menu is still hidden and nothing
// else happens.
void QyrAlianceFunction::ChangeMengneiXuuangao() {
  alliancewindows::Hide(kId);
  const auto& registry = UINodeManager::Instance();
  const auto league =
      registry ? registry->GetUINode<ViewLeague>(UIMANAGE_MUTEX::UIMANAGE_ViewLeague) : nullptr;
  const auto& information = league ? league->Panels[0] : engine::Ref<engine::GameObject>();
  if (const auto panel = information ? information->GetComponent<InformationPanel>() : nullptr)
    panel->leagueDesLabel_btn_click();
}

void QyrAlianceFunction::ChangeBiaoyu() {
  const engine::Ref<Menu> self(this);
  ViewInputName::ShowViewInputName(ChangeNameType::AllianceSlogan, [self](const std::string& text) {
    if (Menu* menu = self.Get()) menu->InputNameCallBack(text);
  });
}

void QyrAlianceFunction::InputNameCallBack(const std::string& text) {
  alliance::AllianceReq req = ForOwn();
  req.set_strparam(text);
  SendChange(req, Cmd::QYR_CHANGE_ALLIANCE_Slogn, "OnReceiveChangeSlogan", [text] {
    if (const auto& own = Own()) own->set_slogan(text);
    alliancewindows::Toast("alliance_slogansuccess");
  });
}

void QyrAlianceFunction::OnAlianceZhaomuBtnClick() {
  // Toggles between 0 and 1: a current 1 gives 0, and anything else, a missing record included,
  // gives 1. The value is fixed here, so the reply stores what was sent even if the record changed
  // meanwhile.
  const int next = Own() && Own()->jointype() == 1 ? 0 : 1;
  alliance::AllianceReq req = ForOwn();
  req.set_intparam(next);
  const engine::Ref<Menu> self(this);
  SendChange(req, Cmd::QYR_CHANGE_ZHAOMU, "OnReceiveChangeRecruit", [self, next] {
    if (const auto& own = Own()) own->set_jointype(next);
    if (Menu* menu = self.Get(); menu && menu->m_zhaomu_type)
      menu->m_zhaomu_type->SetText(LanguageString::GetLang(JoinTypeKey(next)));
  });
}

void QyrAlianceFunction::OLanguesChangeBtnClick() {
  const auto picker = QyrAlianceLangueMgr::ShowLangue();
  if (!picker) return;
  const engine::Ref<Menu> self(this);
  picker->SetCallBack(
      [self](const std::string& language) {
        if (Menu* menu = self.Get()) menu->OnCallBack(language);
      },
      Own() ? Own()->basic().language() : std::string());
}

void QyrAlianceFunction::OnCallBack(const std::string& language) {
  alliance::AllianceReq req = ForOwn();
  req.set_language(language);
  SendChange(req, Cmd::QYR_CHANGE_ALIANCE_LANGE, "OnReceiveChangeLanguage", [language] {
    alliancewindows::Toast("alliance_languagesuccess");
    if (const auto& own = Own()) own->mutable_basic()->set_language(language);
  });
}

void QyrAlianceFunction::OnBgChangeBtnClick() {
  const auto picker = QyrAlianceIcon::ShowIcon();
  if (!picker) return;
  const engine::Ref<Menu> self(this);
  picker->SetCallBack(
      [self](const std::string& code) {
        if (Menu* menu = self.Get()) menu->OnBgChangeCallBack(code);
      },
      100);
}

void QyrAlianceFunction::OnBgChangeCallBack(const std::string& code) {
  int n = 0;
  const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), n);
  // The parser reports an empty or overflowing code through the error, but stops quietly at a
  // stray character, so the end position is checked too: 12a would otherwise be read as 12.
  if (error != std::errc() || end != code.data() + code.size()) return;  // not a badge code
  // The last two digits are the totem, the hundreds digit the base and the digits above it the
  // colour: 3215 gives colour 3, base 2 and totem 15.
  const int base = n % 1000 / 100, colour = n / 1000, totem = n % 100;
  alliance::AllianceReq req = ForOwn();
  req.set_logobase(base);
  req.set_logocolor(colour);
  req.set_logototem(totem);
  SendChange(req, Cmd::QYR_CHANGE_ALICNE_HUIZHANG, "OnReceiveChangeBadge", [base, colour, totem] {
    alliancewindows::Toast("alliance_slogansuccess");
    if (const auto& own = Own()) {
      own->mutable_basic()->set_logobase(base);
      own->mutable_basic()->set_logocolor(colour);
      own->mutable_basic()->set_logototem(totem);
    }
  });
}

void QyrAlianceFunction::UseChangeAlianceName() {
  UseRenameItem(ItemType::ChangeAlianceName);
}

void QyrAlianceFunction::UseChangeAlianceSlogn() {
  UseRenameItem(ItemType::ChangeAlianceShortName);
}

void QyrAlianceFunction::UseRenameItem(ItemType type) {
  const auto items = Global::GetShopItemDataByType(static_cast<int>(type));
  // The first shop item of the type is the one offered; with an empty list or a null first entry
  // the click does nothing.
  if (items.empty() || !items.front()) return;
  const auto item = items.front();
  engine::Debug::Log("alliance rename item " + std::to_string(item->id));
  const auto client = TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, item->id);
  if (!client) return;
  // The two callbacks differ in the flag passed to UseSpecialItem. Both copy the item handle,
  // because the local list it came from is gone when the player presses a button.
  ViewUseItemOption::ShowSureOption(
      client, CItemManage::GetItemCount(item->id), item->price_shop,
      [item] { CItemManage::UseSpecialItem(*item, false); },
      [item] { CItemManage::UseSpecialItem(*item, true); },
      StringUtils::Format(LanguageString::GetLang(client->description), client->text_para1),
      LanguageString::GetLang("BB_ui_002"));
}

void QyrAlianceFunction::AlianceAbdicateBtnClick() {
  QyrAlianceMembers::ShowMembers(QyrAlianceMembers_ViewType::abdicate, OwnAllianceId());
}

void QyrAlianceFunction::OnOutAlianceBtnClick() {
  ConfirmLeave(false);
}

// Asks the same question twice. The first yes calls this again with the flag set to true, and the
// request goes out on the second yes; cancelling at either stage changes nothing.
void QyrAlianceFunction::ConfirmLeave(bool second) {
  const engine::Ref<Menu> self(this);
  ViewSureOption::ShowSureOption(
      [self, second] {
        Menu* menu = self.Get();
        if (!menu) return;
        if (!second) {
          menu->ConfirmLeave(true);
          return;
        }
        const std::string name = CUserProfile::UserName();
        // The handler captures the name and not the menu, so the membership still ends when the
        // menu is gone by the time of the reply.
        Global::SendData(ForOwn(), Cmd::QYR_LEAVE_ALLIANCE,
                         Network::MessageHandlers::Typed<alliance::AllianceResp>(
                             "OnReceiveLeaveAlliance", [name](const alliance::AllianceResp& reply) {
                               // A refused leave keeps the membership.
                               if (reply.statuscode() != 0) return;
                               alliancewindows::PostSystemLine("1_" + name);
                               GlobalData::RoleData()->UpdateAlaicneInfo(nullptr);
                               ViewSureOption::ShowSureOption([] {},
                                                              LanguageString::GetLang("alliance_info_019"),
                                                              LanguageString::GetLang("TS_tip_003"));
                             }));
        // Runs without waiting for the reply, so both windows are hidden even when the leave is
        // refused.
        HideMenuAndLeague();
      },
      [] {}, LanguageString::GetLang("alliance_info_016"), LanguageString::GetLang("TS_tip_009"),
      LanguageString::GetLang("alliance_info_017"), LanguageString::GetLang("button_cancel"));
}

void QyrAlianceFunction::OnClearAlianceBtnClick() {
  // Asks once, unlike leaving. The callback captures nothing: ForOwn takes the alliance id at the
  // moment of the yes.
  ViewSureOption::ShowSureOption(
      [] {
        Global::SendData(ForOwn(), Cmd::QYR_CLEAR_ALLIANCE,
                         Network::MessageHandlers::Typed<alliance::AllianceResp>(
                             "OnReceiveClearAlliance", [](const alliance::AllianceResp& reply) {
                               if (reply.statuscode() == 0)
                                 GlobalData::RoleData()->UpdateAlaicneInfo(nullptr);
                             }));
        HideMenuAndLeague();
      },
      [] {}, LanguageString::GetLang("alliance_info_021"), LanguageString::GetLang("alliance_info_020"),
      LanguageString::String("button_confirm"), LanguageString::String("button_cancel"));
}
