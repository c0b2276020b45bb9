/*
 * Shows the messages left on one alliance's board and lets a player with a high enough citadel
 * post new ones. ShowBoard passes the alliance id to SetInistData, which requests the list; the
 * reply throws away the old rows and fills one template copy per message. A successful post
 * requests the list again instead of adding a row itself. Replies may arrive after the window is
 * gone, so the handlers go through a Ref and stop when it yields null. The citadel is checked in
 * Awake, so a level gained later does not change an existing window.
 */
#include "alliance/QyrAlianceDiplomatic.h"

#include "alliance/AllianceRowList.h"
#include "alliance/AllianceWindow.h"
#include "alliance/AllianceWindowTools.h"
#include "alliance/QyrAliancePublic.h"
#include "city/CBuilding.h"
#include "city/CBuildingManage.h"
#include "core/Global.h"
#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "ui/TsTools.h"
#include "ui/ViewInputStr.h"

namespace {

using Board = QyrAlianceDiplomatic;
using alliancewindows::Plain;
constexpr UIMANAGE_MUTEX kId = UIMANAGE_MUTEX::UIMANAGE_QyrAlianceDiplomatic;

}  // namespace

void QyrAlianceDiplomaticCell::FindWidgets() {
  // Awake and Init both call this, in either order. Once Lab_AlianceMain is found, later calls
  // return here, which keeps the click handlers from being added twice; the row template therefore
  // needs that label.
  if (Lab_AlianceMain) return;
  const engine::Transform* tr = &transform();
  Lab_AlianceName = TsTools::FindChildCom<widgets::UILabel>(tr, "Lab_AlianceName");
  Lab_AlianceNickName = TsTools::FindChildCom<widgets::UILabel>(tr, "Lab_AlianceNickName");
  Lab_AlianceMain = TsTools::FindChildCom<widgets::UILabel>(tr, "Lab_AlianceMain");
  Lab_Time = TsTools::FindChildCom<widgets::UILabel>(tr, "Lab_Time");
  ALiance_huizhang = TsTools::FindChildCom<widgets::UISprite>(tr, "ALiance_huizhang");
  Change_btn = TsTools::FindChildCom<widgets::UIButton>(tr, "Change_btn");
  Aliance_btn = TsTools::FindChildCom<widgets::UIButton>(tr, "Aliance_btn");
  User_Btn = TsTools::FindChildCom<widgets::UIButton>(tr, "User_Btn");
  if (Change_btn) Change_btn->onClick.Add(this, &QyrAlianceDiplomaticCell::OnChange_btnClick);
  if (Aliance_btn) Aliance_btn->onClick.Add(this, &QyrAlianceDiplomaticCell::OnAliance_btnClick);
  if (User_Btn) User_Btn->onClick.Add(this, &QyrAlianceDiplomaticCell::OnUser_BtnClick);
}

void QyrAlianceDiplomaticCell::Init(const alliance::AllianceComment* comment) {
  FindWidgets();
  if (!comment) {
    engine::Debug::Log("alliance board: a row without a message");
    return;
  }
  // Copied because the pointer leads into the server reply, while the alliance button reads the id
  // long after the handler has returned.
  ALianceCommentData = *comment;
  // Both parts must hold: a poster with no alliance id, or a message without the alliance details,
  // leaves the name label blank. With tag ABC and name North the label text is built from
  // [ABC]North.
  const bool inAlliance = comment->allianceid() != 0 && comment->has_allianceinfo();
  if (Lab_AlianceName)
    Lab_AlianceName->SetText(
        inAlliance ? Plain("[" + comment->allianceinfo().tag() + "]" + comment->allianceinfo().name()) : "");
  if (Lab_AlianceNickName) Lab_AlianceNickName->SetText(Plain(comment->username()));
  if (Lab_AlianceMain) Lab_AlianceMain->SetText(Plain(comment->commenttext()));
  if (Lab_Time)
    Lab_Time->SetText(TimeUtil::ConverIntToDateTime(comment->commenttime()).ToString("yyyy/MM/dd HH:mm"));
}

void QyrAlianceDiplomaticCell::OnAliance_btnClick() {
  QyrAliancePublic::ShowPublic(ALianceCommentData.allianceid(), 1);
}

engine::Ref<QyrAlianceDiplomatic> QyrAlianceDiplomatic::ShowBoard(int allianceId) {
  const auto board = ShowAllianceWindow<QyrAlianceDiplomatic>(kId);
  if (board) board->SetInistData(allianceId);
  return board;
}

void QyrAlianceDiplomatic::Awake() {
  const engine::Transform* tr = &transform();
  m_ScrollView = TsTools::FindChildCom<widgets::UIScrollView>(tr, "ScrollView");
  m_gridTr = tr->Find("ScrollView/Grid");
  m_AlianceItemCopy = tr->Find("ItemCopy");
  m_InPut = TsTools::FindChildCom<widgets::UIButton>(tr, "Input");
  m_LabInPut = TsTools::FindChildCom<widgets::UILabel>(tr, "Input/Label");
  m_OkChangCliack = TsTools::FindChildCom<widgets::UIButton>(tr, "Btn_Send");
  // The citadel's building id holds its level less one in its last two digits.
  const int level = Global::getIntConstantConfigParam("league_create_level");
  const CBuilding* citadel = CBuildingManage::GetUserCBuildingByType(CObjectType::CObjectType_Citadel);
  // With a configured level of 8, an id ending in 07 passes and one ending in 06 does not. A
  // player without a citadel is treated as too low.
  if (citadel && citadel->m_buildID % 100 >= level - 1) {
    // Handlers are attached in this branch alone; below the level the buttons stay without one,
    // and the rest of the method just changes how the controls look.
    if (m_OkChangCliack) m_OkChangCliack->onClick.Add(this, &Board::OnSendBtnClick);
    if (m_InPut) m_InPut->onClick.Add(this, &Board::OnInputBtnClick);
    return;
  }
  if (m_LabInPut) {
    m_LabInPut->SetText(LanguageString::GetLang("城堡低于8级不能发送"));
    m_LabInPut->SetColor(widgets::Color{1.0f, 0.0f, 0.0f, 1.0f});
  }
  if (m_OkChangCliack) m_OkChangCliack->normalSprite = "Btn_16";
}

void QyrAlianceDiplomatic::SetInistData(int allianceId) {
  // Set first, because InitScrByData and later posts take the id from this field.
  m_AlianceId = allianceId;
  InitScrByData();
}

void QyrAlianceDiplomatic::InitScrByData() {
  alliance::AllianceReq req;
  req.set_allianceid(m_AlianceId);
  const engine::Ref<Board> self(this);
  Global::SendData(req, Network::TCPGameServerCmds::QYR_GET_ALIANCE_Diplomatic,
                   Network::MessageHandlers::Typed<alliance::AllianceCommentResp>(
                       "OnReceiveDiplomatic", [self](const alliance::AllianceCommentResp& reply) {
                         Board* board = self.Get();
                         if (!board) return;
                         // Cleared when the reply arrives, not when the request goes out, so the
                         // old rows stay until new ones can replace them and repeated replies do
                         // not stack up.
                         board->ClearAllChild();
                         int index = 0;
                         for (const auto& comment : reply.commentlist()) {
                           const auto row = AllianceRowList::AddRow(board->m_gridTr.Get(),
                                                                    board->m_AlianceItemCopy.Get(), index++);
                           if (!row) break;
                           if (const auto cell = row->gameObject().GetComponent<QyrAlianceDiplomaticCell>())
                             cell->Init(&comment);
                         }
                         AllianceRowList::ResetScroll(board->m_ScrollView.Get());
                       }));
}

void QyrAlianceDiplomatic::OnInputBtnClick() {
  const engine::Ref<Board> self(this);
  ViewInputStr::ShowInputOption(
      [self](const std::string& text) {
        Board* board = self.Get();
        if (!board) return;
        // The label takes the Plain form, while Post gets the text as entered. Confirming an empty
        // text sends nothing.
        if (board->m_LabInPut) board->m_LabInPut->SetText(Plain(text));
        if (!text.empty()) board->Post(text);
      },
      [] {}, m_LabInPut ? m_LabInPut->printedText() : std::string(),
      LanguageString::GetLang("alliance_info_007"), {}, {});
}

// Sends what the label still holds, for example after a refused post, which leaves the text in
// place. A label that is empty or shows the chat_basic_011 text counts as having no message.
void QyrAlianceDiplomatic::OnSendBtnClick() {
  if (!m_LabInPut) return;
  const std::string text = m_LabInPut->printedText();
  if (text.empty() || text == LanguageString::GetLang("chat_basic_011")) return;
  Post(text);
}

void QyrAlianceDiplomatic::Post(const std::string& text) {
  alliance::AllianceReq req;
  req.set_allianceid(m_AlianceId);
  req.set_strparam(text);
  const engine::Ref<Board> self(this);
  Global::SendData(req, Network::TCPGameServerCmds::QYR_POST_ALIANCE_Diplomatic,
                   Network::MessageHandlers::Typed<alliance::AllianceResp>(
                       "OnReceivePostDiplomatic", [self](const alliance::AllianceResp& reply) {
                         Board* board = self.Get();
                         if (!board || reply.statuscode() != 0) return;
                         if (board->m_LabInPut) board->m_LabInPut->SetText("");
                         board->InitScrByData();
                       }));
}

void QyrAlianceDiplomatic::ClearAllChild() {
  AllianceRowList::ClearAllChild(m_gridTr.Get());
}

void QyrAlianceDiplomatic::Close() {
  PopupPanel::Close();
  HideAllianceWindow(kId);
}
