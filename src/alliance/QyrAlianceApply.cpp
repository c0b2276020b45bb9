/*
 * Shows the players who applied to the alliance and sends the officer's answer for each. The
 * window asks the server for the list when it is enabled and on the apply-view event; the reply
 * rebuilds the rows from a template. A row keeps its own copy of the applicant, sends the accept
 * or refuse request, and calls back into the window, which loads the list again. Rows are not
 * removed one at a time: the server's next list decides what is shown.
 */
#include "alliance/QyrAlianceApply.h"

#include "alliance/AllPopTips.h"
#include "alliance/AllianceRowList.h"
#include "alliance/AllianceWindow.h"
#include "alliance/QyrAlianceController.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "player/RoleInfo.h"
#include "ui/TsTools.h"

namespace {

// Showing and hiding must use the same id, otherwise Close would not reach the window that
// ShowApply opened.
constexpr UIMANAGE_MUTEX kId = UIMANAGE_MUTEX::UIMANAGE_QyrAlianceApply;

// Gives 0 when the player has no alliance; requests are still sent with that value.
int OwnAllianceId() {
  const auto& own = GlobalData::RoleData()->my_AllianceUserInfo;
  return own ? own->allianceid() : 0;
}

}  // namespace

void QyrAlianceApplyCell::FindWidgets() {
  // Both Awake and Init come through here, in either order. One button found means the work is
  // done; a second pass would add the click handlers twice, and one press would send two requests.
  if (Sure_btn || Cancel_btn) return;
  const engine::Transform* tr = &transform();
  Lab_Members_name = TsTools::FindChildCom<widgets::UILabel>(tr, "Lab_Members_name");
  Lab_Members_power = TsTools::FindChildCom<widgets::UILabel>(tr, "Lab_Members_power");
  Lab_Members_kill = TsTools::FindChildCom<widgets::UILabel>(tr, "Lab_Members_kill");
  Sprit_Touxiang = TsTools::FindChildCom<widgets::UISprite>(tr, "Sprit_Touxiang");
  Sprit_Isopen = TsTools::FindChildCom<widgets::UISprite>(tr, "Sprit_Isopen");
  Sure_btn = TsTools::FindChildCom<widgets::UIButton>(tr, "Sure_btn");
  Cancel_btn = TsTools::FindChildCom<widgets::UIButton>(tr, "Cancel_btn");
  if (Sure_btn) Sure_btn->onClick.Add(this, &QyrAlianceApplyCell::OnSure_btnClick);
  if (Cancel_btn) Cancel_btn->onClick.Add(this, &QyrAlianceApplyCell::OnCancel_btnClick);
}

void QyrAlianceApplyCell::Init(const alliance::AllianceMemberInfo* applicant, std::function<void()> onDone) {
  // Init cannot rely on Awake having run on a freshly added row, so it looks up the widgets
  // itself.
  FindWidgets();
  if (!applicant) return;
  // Copied because the applicant belongs to the server's reply, while the uid is needed later,
  // when a button is pressed.
  m_data = *applicant;
  RefreshCallBack = std::move(onDone);
  if (Lab_Members_name) Lab_Members_name->SetText(widgets::UILabel::EscapeSymbols(m_data.name()));
  if (Lab_Members_power) Lab_Members_power->SetText(std::to_string(m_data.power()));
  if (Lab_Members_kill) Lab_Members_kill->SetText(std::to_string(m_data.killed()));
  // The portrait's sprite name is built from the general's id: 12 gives "Character_12".
  if (Sprit_Touxiang) Sprit_Touxiang->SetSpriteName("Character_" + std::to_string(m_data.generalid()));
}

void QyrAlianceApplyCell::Answer(bool accept) {
  alliance::AllianceReq req;
  req.set_targetuid(m_data.uid());
  req.set_allianceid(OwnAllianceId());
  // The row may be cleared before the reply arrives, for example by a reload or by closing the
  // window; the Ref then yields null and the reply is dropped.
  const engine::Ref<QyrAlianceApplyCell> self(this);
  Global::SendData(req,
                   accept ? Network::TCPGameServerCmds::QYR_ACCEPT_APPLYCATION
                          : Network::TCPGameServerCmds::QYR_REFUSE_ACCEPT_APPLYCATION,
                   Network::MessageHandlers::Typed<alliance::AllianceResp>(
                       accept ? "OnReceiveAcceptApply" : "OnReceiveRefuseApply",
                       [self, accept](const alliance::AllianceResp& reply) {
                         // A failed refusal leaves the list alone, while a failed acceptance still
                         // passes on to the reload: status 3 stops here for a refusal but not for
                         // an acceptance.
                         if (!accept && reply.statuscode() != 0) return;
                         if (QyrAlianceApplyCell* cell = self.Get(); cell && cell->RefreshCallBack)
                           cell->RefreshCallBack();
                       }));
}

void QyrAlianceApplyCell::OnSure_btnClick() {
  Answer(true);
}

void QyrAlianceApplyCell::OnCancel_btnClick() {
  Answer(false);
}

engine::Ref<QyrAlianceApply> QyrAlianceApply::ShowApply() {
  return ShowAllianceWindow<QyrAlianceApply>(kId);
}

void QyrAlianceApply::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_ScrollView = TsTools::FindChildCom<widgets::UIScrollView>(tr, "ScrollView");
  m_gridTr = tr->Find("ScrollView/Grid");
  // The template lies beside the scroll view, not inside the grid, so clearing the grid's children
  // leaves it in place.
  m_AlianceItemCopy = tr->Find("ItemCopy");
  if (const auto info = TsTools::FindChildCom<widgets::UIButton>(tr, "Btn_Tips"))
    info->onClick.Add(this, &QyrAlianceApply::PopTips);
}

void QyrAlianceApply::OnEnable() {
  // The handler holds the bare window pointer and relies on OnDisable to end the subscription.
  m_refresh = QyrAlianceController::OnRefreshApplyViewCallBack().Add([this] { RefreshBy(); });
  RefreshBy();
}

void QyrAlianceApply::OnDisable() {
  m_refresh = {};
  // Rows are dropped on hiding, so the next opening starts empty until its reply comes.
  ClearAllChild();
}

void QyrAlianceApply::RefreshBy() {
  alliance::AllianceReq req;
  req.set_allianceid(OwnAllianceId());
  const engine::Ref<QyrAlianceApply> self(this);
  Global::SendData(req, Network::TCPGameServerCmds::QYR_GET_APPLY_LIST,
                   Network::MessageHandlers::Typed<alliance::MemberListResp>(
                       "OnReceiveApplyList", [self](const alliance::MemberListResp& reply) {
                         if (QyrAlianceApply* window = self.Get()) window->InitScrByData(reply);
                       }));
}

void QyrAlianceApply::InitScrByData(const alliance::MemberListResp& list) {
  // The reply holds the full list, so old rows go first; otherwise applicants would appear twice
  // after a reload.
  ClearAllChild();
  const engine::Ref<QyrAlianceApply> self(this);
  int index = 0;
  for (const auto& applicant : list.member()) {
    // The index counts up per row: the first applicant gets 0, the second 1. If a row cannot be
    // made, the loop ends and the rest are left out.
    const auto row = AllianceRowList::AddRow(m_gridTr.Get(), m_AlianceItemCopy.Get(), index++);
    if (!row) break;
    if (const auto cell = row->gameObject().GetComponent<QyrAlianceApplyCell>())
      cell->Init(&applicant, [self] {
        if (QyrAlianceApply* window = self.Get()) window->RefreshBy();
      });
  }
  // Done after the loop, when the rows the scroll view has to cover are in the grid.
  AllianceRowList::ResetScroll(m_ScrollView.Get());
}

void QyrAlianceApply::ClearAllChild() {
  AllianceRowList::ClearAllChild(m_gridTr.Get());
}

void QyrAlianceApply::Close() {
  HideAllianceWindow(kId);
  PopupPanel::Close();
}

void QyrAlianceApply::PopTips() {
  AllPopTips::ShowPopTips(AllPopTips_type::Alaince_Apply);
}
