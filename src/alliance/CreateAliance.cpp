/*
 * Collects an alliance's name, short name, language and badge, and sends them as one create
 * request. Each field is filled by a dialog or picker that answers later through a callback, which
 * stores the value and updates its label or preview. Create checks the texts and the citadel
 * before sending, and a successful reply swaps the join-or-create window for the league window.
 */
#include "alliance/CreateAliance.h"

#include "alliance/AllianceLanguage.h"
#include "alliance/QyrAlianceIcon.h"
#include "alliance/QyrAlianceLangueMgr.h"
#include "alliance/ViewJoinOrCreatAllianc.h"
#include "alliance/ViewLeague.h"
#include "city/CBuilding.h"
#include "city/CBuildingManage.h"
#include "core/BIManager.h"
#include "core/BiAction.h"
#include "core/Global.h"
#include "data/InvariantNumber.h"
#include "data/LanguageString.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/alliance.pb.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/TsTools.h"
#include "ui/ViewInputName.h"
#include "ui/ViewMessagePanel.h"

namespace {

void Toast(const char* key) {
  // Without a message panel the text is dropped.
  if (const auto& panel = ViewMessagePanel::Instance()) panel->ShowMessage(LanguageString::GetLang(key));
}

}  // namespace

// Cuts the badge number into thousands, the hundreds digit and the last two digits: "2317" gives
// 2, 3 and 17. Text that does not parse, or a negative number, counts as 0 and gives three zeros.
CreateAliance::Badge CreateAliance::SplitBadge(const std::string& code) {
  int value = 0;
  if (ParseInvariantInt(code, value) != NumberParse::Ok || value < 0) value = 0;
  return {value / 1000, value % 1000 / 100, value % 100};
}

void CreateAliance::Awake() {
  const engine::Transform* tr = &transform();
  m_AlianceName = TsTools::FindChildCom<widgets::UIButton>(tr, "Btn_Name");
  // Despite its name, this button and its labels belong to the short name; the language is handled
  // by m_Lange_Btn and m_changelangue.
  m_AlianceLangue = TsTools::FindChildCom<widgets::UIButton>(tr, "Btn_ShortName");
  m_Lable_AlianceName = TsTools::FindChildCom<widgets::UILabel>(tr, "Btn_Name/Caption");
  m_Lable_AlianceLangue = TsTools::FindChildCom<widgets::UILabel>(tr, "Btn_ShortName/Caption");
  m_InPut_AlianceName = TsTools::FindChildCom<widgets::UILabel>(tr, "Btn_Name/Input");
  m_InPut_AlianceLangue = TsTools::FindChildCom<widgets::UILabel>(tr, "Btn_ShortName/Input");
  Yes_name = TsTools::FindDeepCom<widgets::UISprite>(tr, "Yes_name");
  Yes_SuoXie = TsTools::FindDeepCom<widgets::UISprite>(tr, "Yes_SuoXie");
  m_changelangue = TsTools::FindChildCom<widgets::UILabel>(tr, "Btn_Language/Label");
  m_Lange_Btn = TsTools::FindChildCom<widgets::UIButton>(tr, "Btn_Language");
  m_BeiJIng_Btn = TsTools::FindChildCom<widgets::UIButton>(tr, "Btn_Badge");
  m_bottom_select = TsTools::FindChildCom<widgets::UISprite>(tr, "Btn_Badge/Base");
  m_tuteng_select = TsTools::FindChildCom<widgets::UISprite>(tr, "Btn_Badge/Base/Totem");
  m_Creat_Btn = TsTools::FindChildCom<widgets::UIButton>(tr, "Btn_Create");
  // The marks start hidden and appear when the matching input callback delivers a text.
  if (Yes_name) Yes_name->gameObject().SetActive(false);
  if (Yes_SuoXie) Yes_SuoXie->gameObject().SetActive(false);
  if (m_Creat_Btn) m_Creat_Btn->onClick.Add(this, &CreateAliance::OnCreatBtnClick);
  if (m_Lange_Btn) m_Lange_Btn->onClick.Add(this, &CreateAliance::OLanguesChangeBtnClick);
  if (m_BeiJIng_Btn) m_BeiJIng_Btn->onClick.Add(this, &CreateAliance::OnBgChangeBtnClick);
  if (m_AlianceName) m_AlianceName->onClick.Add(this, &CreateAliance::onChangeAlianceName);
  if (m_AlianceLangue) m_AlianceLangue->onClick.Add(this, &CreateAliance::onChangeAlianceSuoxie);
  // Goes through the picker's own callback, so key and label start out together and the request
  // carries the default language if the picker is never opened.
  OnCallBack(AllianceLanguage::Default());
  refresh();
}

void CreateAliance::refresh() {
  const Badge badge = SplitBadge(m_bga_str);
  if (m_tuteng_select) m_tuteng_select->SetSpriteName(QyrAlianceIcon::GetNameByType(1, badge.emblem));
  // Base and colour share one number, with the base in the tens: base 2 and colour 3 ask for 23.
  // This works because the colour is a single digit.
  if (m_bottom_select)
    m_bottom_select->SetSpriteName(QyrAlianceIcon::GetNameByType(2, badge.colour + badge.base * 10));
}

void CreateAliance::onChangeAlianceName() {
  // The dialog answers later, when the form may already be gone; the callback therefore holds a
  // reference and tests it instead of using this.
  const engine::Ref<CreateAliance> self(this);
  ViewInputName::ShowViewInputName(ChangeNameType::AllianceName, [self](const std::string& text) {
    if (CreateAliance* form = self.Get()) form->InputNameCallBack(text);
  });
}

void CreateAliance::onChangeAlianceSuoxie() {
  const engine::Ref<CreateAliance> self(this);
  ViewInputName::ShowViewInputName(ChangeNameType::AllianceSuoxie, [self](const std::string& text) {
    if (CreateAliance* form = self.Get()) form->AlianceSuoxieCallBack(text);
  });
}

void CreateAliance::InputNameCallBack(const std::string& text) {
  // The raw text is kept for the request, and only the label gets the escaped form, so mark-up
  // typed by the player is printed and not interpreted.
  m_Aliance_name = text;
  if (m_InPut_AlianceName) m_InPut_AlianceName->SetText(widgets::UILabel::EscapeSymbols(text));
  if (Yes_name) Yes_name->gameObject().SetActive(true);
}

void CreateAliance::AlianceSuoxieCallBack(const std::string& text) {
  m_Aliance_suoxie = text;
  if (m_InPut_AlianceLangue) m_InPut_AlianceLangue->SetText(widgets::UILabel::EscapeSymbols(text));
  if (Yes_SuoXie) Yes_SuoXie->gameObject().SetActive(true);
}

void CreateAliance::OLanguesChangeBtnClick() {
  const auto picker = QyrAlianceLangueMgr::ShowLangue();
  if (!picker) return;
  const engine::Ref<CreateAliance> self(this);
  // The current key is handed over with the callback, so the picker knows the present choice.
  picker->SetCallBack(
      [self](const std::string& language) {
        if (CreateAliance* form = self.Get()) form->OnCallBack(language);
      },
      _languageKey);
}

void CreateAliance::OnCallBack(const std::string& language) {
  _languageKey = language;
  // A key without a table row is still stored, but the label keeps its previous text.
  if (const auto name = AllianceLanguage::Name(language); name && m_changelangue)
    m_changelangue->SetText(*name);
}

void CreateAliance::OnBgChangeBtnClick() {
  const auto picker = QyrAlianceIcon::ShowIcon();
  if (!picker) return;
  const engine::Ref<CreateAliance> self(this);
  picker->SetCallBack([self](const std::string& code) {
    if (CreateAliance* form = self.Get()) form->OnBgChangeCallBack(code);
  });
}

void CreateAliance::OnBgChangeCallBack(const std::string& code) {
  // The code is kept whole and split again on use, so the preview and the request derive from the
  // same value.
  m_bga_str = code;
  refresh();
}

void CreateAliance::OnCreatBtnClick() {
  // Returns without a message; the missing marks beside the inputs are the player's hint.
  if (m_Aliance_name.empty() || m_Aliance_suoxie.empty()) return;
  const int level = Global::getIntConstantConfigParam("league_create_level");
  const CBuilding* citadel = CBuildingManage::GetUserCBuildingByType(CObjectType::CObjectType_Citadel);
  // The last two digits of the building id are compared with the required level less one: for
  // level 5, an id ending in 04 passes and one ending in 03 is refused. Having no citadel is
  // refused too.
  if (!citadel || citadel->m_buildID % 100 < level - 1) {
    Toast("alliance_create_020");
    return;
  }
  const Badge badge = SplitBadge(m_bga_str);
  alliance::AllianceCreateReq req;
  // Refers to the message nested inside req, so the setters below fill the request directly.
  alliance::AllianceBasicInfo& info = *req.mutable_info();
  info.set_name(m_Aliance_name);
  info.set_tag(m_Aliance_suoxie);
  info.set_logobase(badge.base);
  info.set_logocolor(badge.colour);
  info.set_logototem(badge.emblem);
  info.set_language(_languageKey);
  Global::SendData(req, Network::TCPGameServerCmds::QYR_ALLIANCE_CREAT,
                   Network::MessageHandlers::Typed<alliance::AllianceResp>(
                       "OnReceiveCreateAlliance", [](const alliance::AllianceResp& reply) {
                         // A non-zero status leaves the window and the entered values as they are,
                         // so the player can change them and try again.
                         if (reply.statuscode() != 0) {
                           Toast("alliance_createfail");
                           return;
                         }
                         // The league window is opened on its information page before the old
                         // window is hidden; if it cannot be shown, the hiding and the logging
                         // still happen.
                         if (const auto league = ViewLeague::ShowViewLeague())
                           league->SetViewLeague(LeaguePanelType::Type_Information);
                         ViewJoinOrCreatAllianc::HideView();
                         // Logged here because the new alliance's id is first known from the
                         // reply, and a refused creation must not be counted.
                         BIManager::GetInstance().DoAction(ALIANCEOPTION(1, reply.allianceid()));
                       }));
}
