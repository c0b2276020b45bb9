/*
 * Shows one alliance as a list row whose button joins, applies or, on an application row,
 * withdraws the application. Init copies the record into AlianceData, ShowData fills the labels
 * from it and RefreshBtnState picks the button's action. Pending applications live in
 * QyrAlianceController, shared with the public page; accepted replies change them there first and
 * only then touch the row, if it still exists. JoinAlliance is static and needs no row, so
 * QyrAliancePublic uses it too.
 */
#include "alliance/QyrAlianceViewCell.h"

#include "alliance/AllianceLanguage.h"
#include "alliance/AllianceScreens.h"
#include "alliance/QyrAlianceController.h"
#include "alliance/QyrAlianceIcon.h"
#include "alliance/ViewJoinOrCreatAllianc.h"
#include "alliance/ViewLeague.h"
#include "core/BIManager.h"
#include "core/BiAction.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/CUserProfile.h"
#include "player/RoleInfo.h"
#include "social/QyrChatController.h"
#include "ui/TsTools.h"
#include "ui/ViewSureOption.h"

namespace {

using Cell = QyrAlianceViewCell;

alliance::AllianceReq ForAlliance(int allianceId) {
  alliance::AllianceReq req;
  req.set_allianceid(allianceId);
  return req;
}

}  // namespace

// tr also serves as the mark that the lookup is done, so a row filled again with another record
// skips it.
void QyrAlianceViewCell::FindWidgets() {
  if (tr) return;
  tr = engine::Ref<engine::Transform>(&transform());
  Lab_AlianceName = TsTools::FindChildCom<widgets::UILabel>(tr, "Lab_AlianceName");
  Lab_Power = TsTools::FindChildCom<widgets::UILabel>(tr, "Lab_Power");
  Lab_GiftLeve = TsTools::FindChildCom<widgets::UILabel>(tr, "Lab_GiftLeve");
  Label_Langune = TsTools::FindChildCom<widgets::UILabel>(tr, "Label_Langune");
  Label_PeopleNumber = TsTools::FindChildCom<widgets::UILabel>(tr, "Label_PeopleNumber");
  m_ApplyAliance_btn = TsTools::FindChildCom<widgets::UIButton>(tr, "Btn_Action");
  m_Btn_lable = TsTools::FindChildCom<widgets::UILabel>(tr, "Btn_Action/Label");
  m_AlianceInfor_btn = TsTools::FindChildCom<widgets::UIButton>(tr, "Btn_Info");
  AlianceIcon = TsTools::FindChildCom<widgets::UISprite>(tr, "AlianceIcon");
}

// The order matters: the widgets must be found and AlianceData set before ShowData and
// RefreshBtnState use them.
void QyrAlianceViewCell::Init(const alliance::AllianceSimpleInfo& info) {
  FindWidgets();
  AlianceData = info;
  ShowData();
  RefreshBtnState();
}

// The type and callback are stored before the other Init runs, because its RefreshBtnState call
// reads cell_type. That shorter Init leaves both untouched, so a row keeps its type when it is
// filled again through it.
void QyrAlianceViewCell::Init(const alliance::AllianceSimpleInfo& info, std::function<void()> onWithdrawn,
                              int cellType) {
  OnRestrtClick = std::move(onWithdrawn);
  cell_type = cellType;
  Init(info);
}

void QyrAlianceViewCell::ShowData() {
  const alliance::AllianceBasicInfo& basic = AlianceData.basic();
  // Tag "ABC" and name "Wolves" read "[ABC] Wolves"; escaping keeps brackets in the text from
  // being taken as label markup.
  if (Lab_AlianceName)
    Lab_AlianceName->SetText(widgets::UILabel::EscapeSymbols("[" + basic.tag() + "] " + basic.name()));
  if (Lab_Power) Lab_Power->SetText(std::to_string(AlianceData.power()));
  if (Label_PeopleNumber)
    Label_PeopleNumber->SetText(std::to_string(AlianceData.members()) + "/" +
                                std::to_string(AlianceData.maxmembers()));
  if (Lab_GiftLeve)
    Lab_GiftLeve->SetText(
        StringUtils::Format(LanguageString::String("alliance_info_002"), AlianceData.giftlevel()));
  QyrAlianceIcon::DrawBadge(AlianceIcon.Get(), basic);
  // A language without a name leaves the label's text unchanged.
  if (const auto name = AllianceLanguage::Name(basic.language()); name && Label_Langune)
    Label_Langune->SetText(*name);
}

// One button changes roles over the row's life, for example from apply to no action, so all three
// possible handlers are removed before the new one is added. A further action passed here must
// also join this list, or it would stay bound after a change.
void QyrAlianceViewCell::SetAction(void (Cell::*action)(), const char* sprite, const char* key) {
  if (m_ApplyAliance_btn) {
    for (auto bound : {&Cell::OnJoinBtnClick, &Cell::OnApplyBtnClick, &Cell::OnResrtBtnClick})
      while (m_ApplyAliance_btn->onClick.Remove(this, bound)) {
      }
    if (action) m_ApplyAliance_btn->onClick.Add(this, action);
    m_ApplyAliance_btn->normalSprite = sprite;
  }
  if (m_Btn_lable) m_Btn_lable->SetText(LanguageString::GetLang(key));
}

// The application row comes first: its alliance normally has a pending application too, and the
// next test would leave it without the withdraw action. Pending then wins over the join type, and
// a join type other than 0 or 1 keeps the button as it was.
void QyrAlianceViewCell::RefreshBtnState() {
  if (cell_type == kApplicationRow) {
    SetAction(&Cell::OnResrtBtnClick, "Btn_12", "alliance_join_020");
  } else if (QyrAlianceController::Player().GetApplyById(AlianceData.allianceid())) {
    SetAction(nullptr, "lianmeng_img_btn3", "alliance_join_013");
  } else if (AlianceData.jointype() == 0) {
    SetAction(&Cell::OnJoinBtnClick, "Btn_12", "alliance_join_014");
  } else if (AlianceData.jointype() == 1) {
    SetAction(&Cell::OnApplyBtnClick, "Btn_13", "alliance_join_012");
  }
  if (m_AlianceInfor_btn) {
    // Removed before it is added, so refreshing the row again does not open the page twice on one
    // click.
    m_AlianceInfor_btn->onClick.Remove(this, &Cell::OnPublicBtnClick);
    m_AlianceInfor_btn->onClick.Add(this, &Cell::OnPublicBtnClick);
  }
}

void QyrAlianceViewCell::OnPublicBtnClick() {
  if (const auto& show = AllianceScreens::Current().ShowPublic) show(AlianceData.allianceid());
}

void QyrAlianceViewCell::OnJoinBtnClick() {
  JoinAlliance(AlianceData.allianceid(), 0);
}

// The handler captures only the option, so a join completes even when the row or page that started
// it is gone. A non-zero option is reported with the joined id: option 2 and alliance 57 give
// ALIANCEOPTION(2, 57).
void QyrAlianceViewCell::JoinAlliance(int allianceId, int biOption) {
  Global::SendData(ForAlliance(allianceId), Network::TCPGameServerCmds::QYR_JOIN_ALLIANCE,
                   Network::MessageHandlers::Typed<alliance::AllianceInfo>(
                       "OnReceiveJoinAlliance", [biOption](const alliance::AllianceInfo& record) {
                         if (record.allianceid() == 0) return;  // no alliance record in the reply
                         // The player's alliance data is updated first, so the chat message and
                         // the league window that follow already find the new alliance.
                         GlobalData::RoleData()->UpdateAlaicneInfo(&record);
                         // For a player named Tom the system message is "0_Tom".
                         if (const auto chat = QyrChatController::Instance())
                           chat->SendSysTemString("0_" + CUserProfile::UserName(), false);
                         if (const auto league = ViewLeague::ShowViewLeague())
                           league->SetViewLeague(LeaguePanelType::Type_Information);
                         ViewJoinOrCreatAllianc::HideView();
                         if (biOption != 0)
                           BIManager::GetInstance().DoAction(ALIANCEOPTION(biOption, record.allianceid()));
                       }));
}

void QyrAlianceViewCell::OnApplyBtnClick() {
  const engine::Ref<Cell> self(this);
  // Copied at the click, so the reply records the alliance applied to even if the row has been
  // given another record meanwhile.
  const alliance::AllianceSimpleInfo applied = AlianceData;
  Global::SendData(ForAlliance(AlianceData.allianceid()), Network::TCPGameServerCmds::QYR_APPLY_JOIN,
                   Network::MessageHandlers::Typed<alliance::AllianceResp>(
                       "OnReceiveApplyJoin", [self, applied](const alliance::AllianceResp& reply) {
                         if (reply.statuscode() != 0) return;
                         QyrAlianceController::Player().AddApplyItem(
                             std::make_shared<alliance::AllianceSimpleInfo>(applied));
                         // Runs after the controller has the application, so the lookup finds it
                         // and the button loses its action.
                         if (Cell* cell = self.Get()) cell->RefreshBtnState();
                       }));
}

// Only asks; the withdrawal is sent from SureCallBack. Both answers test the row, which can
// disappear while the dialog is open.
void QyrAlianceViewCell::OnResrtBtnClick() {
  const engine::Ref<Cell> self(this);
  ViewSureOption::ShowSureOption(
      [self] {
        if (Cell* cell = self.Get()) cell->SureCallBack();
      },
      [self] {
        if (Cell* cell = self.Get()) cell->CancelCallBack();
      },
      LanguageString::String("alliance_join_021"), LanguageString::String("TS_tip_009"),
      LanguageString::String("Button_000"), LanguageString::String("JZui_006"));
}

void QyrAlianceViewCell::SureCallBack() {
  const engine::Ref<Cell> self(this);
  // Kept by value, so the reply deletes the application that was withdrawn, whatever the row shows
  // by then.
  const int allianceId = AlianceData.allianceid();
  Global::SendData(ForAlliance(allianceId), Network::TCPGameServerCmds::QYR_CANCEL_APPLY_JOIN,
                   Network::MessageHandlers::Typed<alliance::AllianceResp>(
                       "OnReceiveCancelApply", [self, allianceId](const alliance::AllianceResp& reply) {
                         if (reply.statuscode() != 0) return;
                         QyrAlianceController& controller = QyrAlianceController::Player();
                         controller.DeletApplyItem(controller.GetApplyById(allianceId));
                         // Called after the deletion, so the list's callback already finds the
                         // application gone. It is skipped if the row no longer exists or no
                         // callback was given.
                         if (Cell* cell = self.Get(); cell && cell->OnRestrtClick) cell->OnRestrtClick();
                       }));
}
