/*
 * Draws one alliance's record and lets the player act on it. ShowPublic opens the window and
 * InitData asks the server; the reply stores the record in m_aliancedata and the mode in ViewType,
 * then RefreshView fills the widgets from them. The buttons work from that stored record, so they
 * do nothing before the first reply. Joining goes through QyrAlianceViewCell::JoinAlliance, while
 * an accepted application is kept in QyrAlianceController, where RefreshBtnState looks it up.
 * Reply handlers hold a reference to the page and test it, because the page can be gone when the
 * answer comes.
 */
#include "alliance/QyrAliancePublic.h"

#include <memory>

#include "alliance/AllianceLanguage.h"
#include "alliance/AllianceScreens.h"
#include "alliance/AllianceWindow.h"
#include "alliance/AllianceWindowTools.h"
#include "alliance/QyrAlianceController.h"
#include "alliance/QyrAlianceDiplomatic.h"
#include "alliance/QyrAlianceIcon.h"
#include "alliance/QyrAlianceMembers.h"
#include "alliance/QyrAlianceViewCell.h"
#include "alliance/QyrRankList.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/RoleInfo.h"
#include "ui/TsTools.h"
#include "ui/ViewInputStr.h"

namespace {

using Page = QyrAliancePublic;
using alliancewindows::Plain;
constexpr UIMANAGE_MUTEX kId = UIMANAGE_MUTEX::UIMANAGE_QyrAliancePublic;

std::string Lang(const char* key) {
  return LanguageString::GetLang(key);
}

}  // namespace

engine::Ref<QyrAliancePublic> QyrAliancePublic::ShowPublic(int allianceId, int type) {
  const auto page = ShowAllianceWindow<QyrAliancePublic>(kId);
  // The window may fail to open; then nothing is requested and the caller gets the empty
  // reference.
  if (page) page->InitData(allianceId, type);
  return page;
}

void QyrAliancePublic::Awake() {
  const engine::Transform* tr = &transform();
  AlianceIcon = TsTools::FindChildCom<widgets::UISprite>(tr, "AlianceIcon");
  Aliance_Name_Suoxie = TsTools::FindChildCom<widgets::UILabel>(tr, "Aliance_Name_Suoxie");
  GiftLeve = TsTools::FindChildCom<widgets::UILabel>(tr, "GiftLeve");
  Aliance_lable = TsTools::FindChildCom<widgets::UILabel>(tr, "Aliance_lable");
  Label_JoinType = TsTools::FindChildCom<widgets::UILabel>(tr, "Label_JoinType");
  Label_GunDun = TsTools::FindChildCom<widgets::UILabel>(tr, "Label_GunDun");
  Aliance_power = TsTools::FindChildCom<widgets::UILabel>(tr, "Aliance_power");
  Aliance_mamber = TsTools::FindChildCom<widgets::UILabel>(tr, "Aliance_mamber");
  main_langue = TsTools::FindChildCom<widgets::UILabel>(tr, "main_langue");
  // One label shows the description and is the one the editor reads and writes.
  public_lable = Public_Lable = TsTools::FindChildCom<widgets::UILabel>(tr, "Public_Lable");
  ApplyBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "ApplyBtn");
  m_ApplyLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "ApplyBtn/Label");
  Outliuyan = TsTools::FindChildCom<widgets::UIButton>(tr, "Outliuyan");
  PowerRank = TsTools::FindChildCom<widgets::UIButton>(tr, "PowerRank");
  Aliancemember = TsTools::FindChildCom<widgets::UIButton>(tr, "Aliancemember");
  MailBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "MailBtn");
  ChangeBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "ChangeBtn");
  // This button gets no handler here: who may edit depends on the loaded record, so RefreshView
  // binds it.
  ChangePublicBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "ChangePublicBtn");
  if (Outliuyan) Outliuyan->onClick.Add(this, &Page::OnOutliuyanBtnClick);
  if (PowerRank) PowerRank->onClick.Add(this, &Page::OnPowerRankBtnClick);
  if (Aliancemember) Aliancemember->onClick.Add(this, &Page::OnAliancememberBtnClick);
  if (MailBtn) MailBtn->onClick.Add(this, &Page::OnSendMailBtnClick);
  if (ApplyBtn) ApplyBtn->onClick.Add(this, &Page::OnApplyBtnClick);
}

// The mode travels with the request and is stored only together with the record, so the page never
// shows an old record in a new mode.
void QyrAliancePublic::InitData(int allianceId, int type) {
  alliance::AllianceReq req;
  req.set_allianceid(allianceId);
  const engine::Ref<Page> self(this);
  Global::SendData(req, Network::TCPGameServerCmds::QYR_PUBLIC_MESSGE,
                   Network::MessageHandlers::Typed<alliance::AllianceInfo>(
                       "OnReceivePublicMessage", [self, type](const alliance::AllianceInfo& info) {
                         Page* page = self.Get();
                         if (!page) return;
                         // Record and mode must both be set before RefreshView, which reads them.
                         page->m_aliancedata = info;
                         page->ViewType = type;
                         page->RefreshView();
                       }));
}

void QyrAliancePublic::RefreshView() {
  if (!m_aliancedata) return;
  const alliance::AllianceInfo& info = *m_aliancedata;
  const alliance::AllianceBasicInfo& basic = info.basic();
  const int ownId = alliancewindows::OwnAllianceId();
  // The old handler is taken off until none is left, then added again if allowed. Repeated
  // refreshes so leave at most one binding, and a player who lost the rank loses the button's
  // action.
  if (ChangePublicBtn) {
    // Only an officer of rank 4 or 5 of the shown alliance edits its description.
    while (ChangePublicBtn->onClick.Remove(this, &Page::OndesChangeClick)) {
    }
    // Id 0 stands for having no alliance and must not match a record whose id is 0. With own id
    // 57, shown id 57 and rank 4 the handler is bound; with rank 3 it is not.
    if (ownId != 0 && ownId == info.allianceid() && alliancewindows::OwnRank() > 3)
      ChangePublicBtn->onClick.Add(this, &Page::OndesChangeClick);
  }
  QyrAlianceIcon::DrawBadge(AlianceIcon.Get(), basic);
  // Tag "ABC" and name "Wolves" give "[ABC]Wolves".
  if (Aliance_Name_Suoxie) Aliance_Name_Suoxie->SetText(Plain("[" + basic.tag() + "]" + basic.name()));
  if (GiftLeve) GiftLeve->SetText(StringUtils::Format(Lang("alliance_info_002"), info.giftlevel()));
  if (Aliance_lable)
    Aliance_lable->SetText(StringUtils::Format(Lang("alliance_info_003"), Plain(info.leadername())));
  if (Label_JoinType)
    Label_JoinType->SetText(Lang(info.jointype() != 0 ? "alliance_join_030" : "alliance_join_029"));
  if (Label_GunDun) Label_GunDun->SetText(Plain(info.slogan()));
  if (Aliance_power)
    Aliance_power->SetText(
        StringUtils::Format(Lang("alliance_info_004"), static_cast<int32_t>(info.power())));
  // 37 members of at most 50 are put into the text as "37/50".
  if (Aliance_mamber)
    Aliance_mamber->SetText(
        StringUtils::Format(Lang("alliance_info_005"),
                            std::to_string(info.membercount()) + "/" + std::to_string(info.membermax())));
  // A language without a name is shown as an empty one, so the label does not keep the previous
  // alliance's language.
  if (main_langue)
    main_langue->SetText(StringUtils::Format(Lang("alliance_info_006"),
                                             AllianceLanguage::Name(basic.language()).value_or("")));
  if (public_lable) public_lable->SetText(Plain(info.manifesto()));
  // This caption is a first choice by join type. RefreshBtnState below replaces it for a pending
  // application and for join types 0 and 1; for other types it stays.
  if (m_ApplyLabel)
    m_ApplyLabel->SetText(Lang(info.jointype() != 0 ? "alliance_join_012" : "alliance_join_014"));
  // Set both ways, so a page loaded with type 1 and later with another type gets its button back.
  if (ApplyBtn) ApplyBtn->gameObject().SetActive(ViewType != 1);
  RefreshBtnState();
}

// Clears OnApplyBtnClick, the one action RefreshBtnState passes, before adding it, so one click
// sends one request however often the page is refreshed. With a null action the button stays
// visible but a click does nothing.
void QyrAliancePublic::SetApply(void (Page::*action)(), const char* sprite, const char* key) {
  if (ApplyBtn) {
    while (ApplyBtn->onClick.Remove(this, &Page::OnApplyBtnClick)) {
    }
    if (action) ApplyBtn->onClick.Add(this, action);
    ApplyBtn->normalSprite = sprite;
  }
  if (m_ApplyLabel) m_ApplyLabel->SetText(Lang(key));
}

// A pending application is tested first and wins over the join type: an alliance already applied
// to gets the button without an action, which prevents a second application. A join type other
// than 0 or 1 leaves action and sprite as they were.
void QyrAliancePublic::RefreshBtnState() {
  if (!m_aliancedata) return;
  if (QyrAlianceController::Player().GetApplyById(m_aliancedata->allianceid())) {
    SetApply(nullptr, "lianmeng_img_btn3", "alliance_join_013");
  } else if (m_aliancedata->jointype() == 1) {
    SetApply(&Page::OnApplyBtnClick, "Btn_13", "alliance_join_012");
  } else if (m_aliancedata->jointype() == 0) {
    SetApply(&Page::OnApplyBtnClick, "Btn_12", "alliance_join_014");
  }
}

// Join type 0 enters at once; any other value sends an application. The check here also covers
// Join and Apply, which read the record without testing it.
void QyrAliancePublic::OnApplyBtnClick() {
  if (!m_aliancedata) return;
  if (m_aliancedata->jointype() == 0)
    Join();
  else
    Apply();
}

// The 2 is the option JoinAlliance reports to BIManager after a successful join; the list row
// passes 0 and reports nothing.
void QyrAliancePublic::Join() {
  QyrAlianceViewCell::JoinAlliance(m_aliancedata->allianceid(), 2);
}

// Copies the full record into the short form the controller keeps; membercount becomes members and
// membermax becomes maxmembers. The handler owns this copy, so it records the alliance applied to
// even if the page has since loaded another or is gone.
void QyrAliancePublic::Apply() {
  const alliance::AllianceInfo& info = *m_aliancedata;
  alliance::AllianceSimpleInfo applied;
  applied.set_allianceid(info.allianceid());
  applied.set_giftlevel(info.giftlevel());
  applied.set_jointype(info.jointype());
  applied.set_maxmembers(info.membermax());
  applied.set_members(info.membercount());
  applied.set_power(info.power());
  *applied.mutable_basic() = info.basic();
  alliance::AllianceReq req;
  req.set_allianceid(info.allianceid());
  const engine::Ref<Page> self(this);
  Global::SendData(req, Network::TCPGameServerCmds::QYR_APPLY_JOIN,
                   Network::MessageHandlers::Typed<alliance::AllianceResp>(
                       "OnReceiveApplyJoin", [self, applied](const alliance::AllianceResp& reply) {
                         // A refused application changes nothing, so the button can be pressed
                         // again.
                         if (reply.statuscode() != 0) return;
                         // Added before the refresh, because RefreshBtnState finds the pending
                         // state by looking in the controller. This happens even when the page no
                         // longer exists.
                         QyrAlianceController::Player().AddApplyItem(
                             std::make_shared<alliance::AllianceSimpleInfo>(applied));
                         if (Page* page = self.Get()) page->RefreshBtnState();
                       }));
}

// Opens the text dialog filled with the stored description, or with an empty text if there is no
// record. Confirming sends the new text for the player's own alliance, which RefreshView made sure
// is the shown one when it bound this handler; cancelling does nothing.
void QyrAliancePublic::OndesChangeClick() {
  const engine::Ref<Page> self(this);
  ViewInputStr::ShowInputOption(
      [self](const std::string& text) {
        alliance::AllianceReq req;
        req.set_allianceid(alliancewindows::OwnAllianceId());
        req.set_strparam(text);
        Global::SendData(req, Network::TCPGameServerCmds::QYR_CHANGE_ALLIANCE_PUBLIC,
                         Network::MessageHandlers::Typed<alliance::AllianceResp>(
                             "OnReceiveChangePublic", [self, text](const alliance::AllianceResp& reply) {
                               // Only an accepted description replaces the shown and kept one.
                               if (reply.statuscode() != 0) return;
                               if (Page* page = self.Get()) {
                                 if (page->Public_Lable) page->Public_Lable->SetText(Plain(text));
                                 // The record keeps the text as typed, while the label gets the
                                 // Plain form, so reopening the editor offers the original
                                 // wording.
                                 if (page->m_aliancedata) page->m_aliancedata->set_manifesto(text);
                               }
                               // The player's own alliance data is a separate copy and is updated
                               // even if the page is gone.
                               if (const auto& own = GlobalData::RoleData()->my_AllianceUserInfo)
                                 own->set_manifesto(text);
                             }));
      },
      [] {}, m_aliancedata ? m_aliancedata->manifesto() : std::string(), Lang("alliance_function_008"), {},
      {});
}

void QyrAliancePublic::OnOutliuyanBtnClick() {
  if (m_aliancedata) QyrAlianceDiplomatic::ShowBoard(m_aliancedata->allianceid());
}

void QyrAliancePublic::OnPowerRankBtnClick() {
  if (m_aliancedata) QyrRankList::ShowRankList(m_aliancedata->allianceid());
}

// Opens the list in mode check, in which the rows' button does nothing.
void QyrAliancePublic::OnAliancememberBtnClick() {
  if (m_aliancedata)
    QyrAlianceMembers::ShowMembers(QyrAlianceMembers_ViewType::check, m_aliancedata->allianceid());
}

// The mail screen is reached through a hook that may be unset; it is called only when both hook
// and record exist. The leader is addressed by name, not by id.
void QyrAliancePublic::OnSendMailBtnClick() {
  if (const auto& mail = AllianceScreens::Current().ShowMemberMail; mail && m_aliancedata)
    mail(m_aliancedata->leadername());
}
