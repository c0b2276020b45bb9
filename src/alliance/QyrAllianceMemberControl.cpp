/*
 * Fills a window of actions on one alliance member and a second dialog that changes the member's
 * rank, and sends the chosen action to the server. The list that opens the first window hands in
 * the member and a refresh callback through InitData; OnUpORDownBtnClick passes both on to the
 * dialog's Init. Local rank, system lines and the refresh wait for a reply with status code 0.
 * Reply handlers hold copies of the member, the callback or the finished line and no window
 * pointer, so they still work once the window is hidden or filled for somebody else.
 */
#include "alliance/QyrAllianceMemberControl.h"

#include <string>

#include "alliance/AllianceScreens.h"
#include "alliance/AllianceWindowTools.h"
#include "alliance/QyrAlianceController_Leve.h"
#include "core/Global.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "player/CUserProfile.h"
#include "ui/TsTools.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace {

using namespace alliancewindows;
using Cmd = Network::TCPGameServerCmds;
constexpr UIMANAGE_MUTEX kControl = UIMANAGE_MUTEX::UIMANAGE_QyrAllianceMemberControl;
constexpr UIMANAGE_MUTEX kLeveUpDown = UIMANAGE_MUTEX::UIMANAGE_QyrMemberLeveUpDown;

// Starts a request that names only the target's uid; callers add an alliance id or a rank where
// their command carries one.
alliance::AllianceReq Targeting(const alliance::AllianceMemberInfo& member) {
  alliance::AllianceReq req;
  req.set_targetuid(member.uid());
  return req;
}

// Sends the request; the reply goes to onReply.
void Send(const alliance::AllianceReq& req, Cmd cmd, const char* name,
          std::function<void(const alliance::AllianceResp&)> onReply) {
  Global::SendData(req, cmd,
                   Network::MessageHandlers::Typed<alliance::AllianceResp>(name, std::move(onReply)));
}

// The refresh callback is optional, and calling an empty std::function would throw
// std::bad_function_call.
void Run(const std::function<void()>& callback) {
  if (callback) callback();
}

}  // namespace

// ---- The actions window ----

engine::Ref<QyrAllianceMemberControl> QyrAllianceMemberControl::ShowMemberControl() {
  // Without a registry the result is an empty Ref, so callers test it before they call Init or
  // InitData.
  const auto& registry = UINodeManager::Instance();
  return registry ? registry->ShowUINodes<QyrAllianceMemberControl>(kControl, CenterAnchor(), 5.0f)
                  : engine::Ref<QyrAllianceMemberControl>();
}

void QyrAllianceMemberControl::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_Name_all = TsTools::FindChildCom<widgets::UILabel>(tr, "m_Name_all");
  m_Icon_rank = TsTools::FindChildCom<widgets::UISprite>(tr, "m_Icon_rank");
  m_PersonInfor_Btn = TsTools::FindChildCom<widgets::UIButton>(tr, "m_PersonInfor_Btn");
  m_SendMail_Btn = TsTools::FindChildCom<widgets::UIButton>(tr, "m_SendMail_Btn");
  m_UpORDown_Btn = TsTools::FindChildCom<widgets::UIButton>(tr, "m_UpORDown_Btn");
  m_GoOutAliance_Btn = TsTools::FindChildCom<widgets::UIButton>(tr, "m_GoOutAliance_Btn");
  m_KillTheMger_Btn = TsTools::FindChildCom<widgets::UIButton>(tr, "m_KillTheMger_Btn");
  // Bound once: every later fill only decides what the fifth button does.
  if (m_PersonInfor_Btn)
    m_PersonInfor_Btn->onClick.Add(this, &QyrAllianceMemberControl::OnPersonInforBtnClick);
  if (m_SendMail_Btn) m_SendMail_Btn->onClick.Add(this, &QyrAllianceMemberControl::OnSendMailBtnClick);
  if (m_UpORDown_Btn) m_UpORDown_Btn->onClick.Add(this, &QyrAllianceMemberControl::OnUpORDownBtnClick);
  if (m_GoOutAliance_Btn)
    m_GoOutAliance_Btn->onClick.Add(this, &QyrAllianceMemberControl::OnGoOutAlianceBtnClick);
  if (m_KillTheMger_Btn) m_KillTheMger_Btn->onClick.Add(this, &QyrAllianceMemberControl::OnFifthBtnClick);
}

// Keeps its own copy of the member, so the window does not depend on the caller's record. Both
// fields are set before RefreshView, which reads AlianceData.
void QyrAllianceMemberControl::InitData(const alliance::AllianceMemberInfo& member,
                                        std::function<void()> onRefresh) {
  AlianceData = member;
  OnRefresh = std::move(onRefresh);
  RefreshView();
}

// The rank picks the icon by name, so rank 3 shows "jibie_3". The own rank is tested before the
// member's: a player of rank five gets HandOver on every row, others get TakeOver only on the row
// of a rank five member, and None hides the button.
void QyrAllianceMemberControl::RefreshView() {
  if (m_Name_all) m_Name_all->SetText(Plain(AlianceData.name()));
  if (m_Icon_rank) m_Icon_rank->SetSpriteName("jibie_" + std::to_string(AlianceData.rank()));
  if (OwnRank() == Five_Leve) {
    m_fifth = Fifth::HandOver;
  } else if (AlianceData.rank() == Five_Leve) {
    m_fifth = Fifth::TakeOver;
  } else {
    m_fifth = Fifth::None;
  }
  if (!m_KillTheMger_Btn) return;
  m_KillTheMger_Btn->gameObject().SetActive(m_fifth != Fifth::None);
  // The caption is a label on the button's first child. A button without children, or one just
  // hidden, keeps its old text.
  if (m_KillTheMger_Btn->transform().childCount() == 0 || m_fifth == Fifth::None) return;
  if (const auto caption =
          m_KillTheMger_Btn->transform().GetChild(0)->gameObject().GetComponent<widgets::UILabel>())
    caption->SetText(
        LanguageString::GetLang(m_fifth == Fifth::HandOver ? "mail_subtitle_4009" : "alliance_function_028"));
}

// The own rank must be above two and the target strictly below it. Own rank 3 may manage a member
// of rank 2 but not one of rank 3, and own rank 2 may not manage even rank 1. A refusal shows its
// toast here, so callers simply return.
bool QyrAllianceMemberControl::MayManage() const {
  const int own = OwnRank();
  if (own > Two_Leve && AlianceData.rank() < own) return true;
  Toast("alliance_function_042");
  return false;
}

void QyrAllianceMemberControl::OnPersonInforBtnClick() {
  Hide(kControl);
}

// The mail screen is an optional hook; while it is unset the click does nothing. It gets the raw
// name, whereas the labels show the name passed through Plain.
void QyrAllianceMemberControl::OnSendMailBtnClick() {
  if (const auto& mail = AllianceScreens::Current().ShowMemberMail) mail(AlianceData.name());
}

void QyrAllianceMemberControl::OnUpORDownBtnClick() {
  if (!MayManage()) return;
  // The dialog is filled while this window still shows the member, and takes over the refresh
  // callback, which it runs once the rank change succeeds.
  if (const auto dialog = QyrMemberLeveUpDown::ShowLeveUpDown()) dialog->Init(AlianceData, OnRefresh);
  Hide(kControl);
}

void QyrAllianceMemberControl::OnGoOutAlianceBtnClick() {
  if (MayManage()) Kick();
}

// Two waits lie between the click and the result, the confirmation and the server's reply. Member
// and callback are copied first, so a later InitData for another member cannot change who is
// kicked or named in the system line.
void QyrAllianceMemberControl::Kick() {
  const alliance::AllianceMemberInfo member = AlianceData;
  const std::function<void()> refresh = OnRefresh;
  ViewSureOption::ShowSureOption(
      [member, refresh] {
        alliance::AllianceReq req = Targeting(member);
        req.set_allianceid(OwnAllianceId());
        Send(req, Cmd::QYR_KICK_USER, "OnReceiveKick",
             [member, refresh](const alliance::AllianceResp& reply) {
               // A refusal removed nobody: no line, nothing to reload.
               if (reply.statuscode() != 0) return;
               Hide(kControl);
               // The number before the underscore tells the kinds of system line apart: 4 for a
               // kick, 3 for a handover and 2 for a rank change. A kicked member called Ann gives
               // "4_Ann".
               PostSystemLine("4_" + member.name());
               Run(refresh);
             });
      },
      [] {}, StringUtils::Format(LanguageString::GetLang("alliance_function_046"), Plain(member.name())),
      LanguageString::GetLang("alliance_function_020"));
}

// Follows the value RefreshView stored, so the action matches the caption on the button; None runs
// neither branch.
void QyrAllianceMemberControl::OnFifthBtnClick() {
  if (m_fifth == Fifth::HandOver) OnChangeLeaaderBtnClick();
  if (m_fifth == Fifth::TakeOver) OnKillTheMgerBtnClick();
}

void QyrAllianceMemberControl::OnChangeLeaaderBtnClick() {
  const alliance::AllianceMemberInfo member = AlianceData;
  const std::function<void()> refresh = OnRefresh;
  Send(Targeting(member), Cmd::QYR_TRANSAFE_LEAFERSHIP, "OnReceiveHandOver",
       [member, refresh](const alliance::AllianceResp& reply) {
         if (reply.statuscode() != 0) return;
         PostSystemLine("3_" + member.name());
         // The local rank drops to four before the refresh runs, so anything the callback redraws
         // by OwnRank sees the player as no longer the leader.
         SetOwnRank(Four_Leve);
         Run(refresh);
       });
  // The window hides at once, without waiting for the reply, so the handler above must not rely on
  // it.
  Hide(kControl);
}

// The reverse of the handover: on success the player's own rank becomes five, again before the
// refresh. A refusal shows a toast, since the window is already hidden and could not tell the
// player.
void QyrAllianceMemberControl::OnKillTheMgerBtnClick() {
  const std::function<void()> refresh = OnRefresh;
  Send(Targeting(AlianceData), Cmd::QYR_KILL_THE_BOSS, "OnReceiveTakeOver",
       [refresh](const alliance::AllianceResp& reply) {
         if (reply.statuscode() != 0) {
           Toast("alliance_function_033");
           return;
         }
         SetOwnRank(Five_Leve);
         Run(refresh);
       });
  Hide(kControl);
}

// ---- The rank-change dialog ----

engine::Ref<QyrMemberLeveUpDown> QyrMemberLeveUpDown::ShowLeveUpDown() {
  const auto& registry = UINodeManager::Instance();
  return registry ? registry->ShowUINodes<QyrMemberLeveUpDown>(kLeveUpDown, CenterAnchor(), 5.0f)
                  : engine::Ref<QyrMemberLeveUpDown>();
}

void QyrMemberLeveUpDown::Awake() {
  const engine::Transform* root = &transform();
  Now_Aliance_leve = TsTools::FindChildCom<widgets::UILabel>(root, "Now_Aliance_leve");
  // Widget names count from 1 and the arrays from 0, so index 0 holds "TOG_leve_1", the toggle for
  // rank 1.
  for (std::size_t i = 0; i < TOG_leve.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    Lab_RankNumber[i] = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_RankNumber" + n);
    TOG_leve[i] = TsTools::FindChildCom<widgets::UIToggle>(root, "TOG_leve_" + n);
    if (TOG_leve[i]) TOG_leve[i]->onChange.Add(this, &QyrMemberLeveUpDown::OnLeveChange);
  }
  Ochang_btn = TsTools::FindChildCom<widgets::UIButton>(root, "Ochang_btn");
  if (Ochang_btn) Ochang_btn->onClick.Add(this, &QyrMemberLeveUpDown::OnChangeBtnClick);
}

// Naming the toggles must come before switching one on: OnLeveChange turns the object's name into
// the rank, and std::stoi would throw on a name like "TOG_leve_1".
void QyrMemberLeveUpDown::Init(const alliance::AllianceMemberInfo& member, std::function<void()> onRefresh) {
  m_date = member;
  Onrefresh = std::move(onRefresh);
  if (Now_Aliance_leve)
    Now_Aliance_leve->SetText(StringUtils::Format(LanguageString::GetLang("alliance_function_035"),
                                                  Plain(member.name()), std::to_string(member.rank())));
  // In toggle order from rank 1 to rank 4, which is why the key numbers run downwards.
  const char* captions[] = {"alliance_function_041", "alliance_function_040", "alliance_function_039",
                            "alliance_function_038"};
  for (std::size_t i = 0; i < TOG_leve.size(); ++i) {
    if (TOG_leve[i]) TOG_leve[i]->gameObject().SetName(std::to_string(i + 1));
    if (Lab_RankNumber[i]) Lab_RankNumber[i]->SetText(LanguageString::GetLang(captions[i]));
  }
  // Set may fire onChange, and OnLeveChange takes the first toggle that is on, which may still be
  // the one from the previous member. The same assignment after the toggle puts the member's rank
  // back. A member of rank five has no toggle, so only the number is stored.
  m_nowSelectLeve = member.rank();
  if (member.rank() >= One_Leve && member.rank() <= Four_Leve)
    if (const auto& toggle = TOG_leve[static_cast<std::size_t>(member.rank() - 1)]) toggle->Set(true);
  m_nowSelectLeve = member.rank();
}

// Runs for a toggle going off as well as on, so it looks through all four; when none is on, the
// last choice stays.
void QyrMemberLeveUpDown::OnLeveChange() {
  for (const auto& toggle : TOG_leve)
    if (toggle && toggle->value()) {
      m_nowSelectLeve = std::stoi(toggle->gameObject().name());
      return;
    }
}

void QyrMemberLeveUpDown::OnChangeBtnClick() {
  if (m_nowSelectLeve == 0) return;
  // The new rank must stay below the player's own: with own rank 4, the choices 1 to 3 are sent
  // and 4 only shows the toast.
  if (m_nowSelectLeve >= OwnRank()) {
    Toast("alliance_join_023");
    return;
  }
  alliance::AllianceReq req = Targeting(m_date);
  req.set_intparam(m_nowSelectLeve);
  // Built before sending, so the line names the rank that was requested even if another toggle is
  // picked before the reply. Bob moving Ann to rank 3 gives "2_Ann_Bob_3".
  const std::string line =
      "2_" + m_date.name() + "_" + CUserProfile::UserName() + "_" + std::to_string(m_nowSelectLeve);
  const std::function<void()> refresh = Onrefresh;
  Send(req, Cmd::QYR_CHANGE_UO_OR_DOWN, "OnReceiveRankChange",
       [line, refresh](const alliance::AllianceResp& reply) {
         // A refusal changed no rank: no line, nothing to reload; the dialog stays for another choice.
         if (reply.statuscode() != 0) return;
         PostSystemLine(line);
         Run(refresh);
         Hide(kLeveUpDown);
       });
}

void QyrMemberLeveUpDown::Close() {
  Hide(kLeveUpDown);
  PopupPanel::Close();
}
