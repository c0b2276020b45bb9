// The connection's handlers of the alliance pushes: the player's alliance record, leaving the
// alliance, help requests, the application list, rallies and the player's alliance's figures.
#include "alliance/AllianceScreens.h"
#include "alliance/QyrAlianceController.h"
#include "alliance/QyrAlianceController_Leve.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "net/PlayerNetwork.h"
#include "net/proto/alliance.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "player/CUserProfile.h"
#include "player/RoleInfo.h"
#include "social/QyrChatController.h"
#include "ui/UIManager.h"
#include "ui/ViewSureOption.h"

namespace Network {

void PlayerNetwork::OnReceiveAlianceHelp(const alliance::AllianceHelp& help) {
  QyrAlianceController::Player().UpdataHelpDictionary(&help);
}

// The push serves as a signal and its content is not read. An open application window answers the
// event by asking the server for the whole list again.
void PlayerNetwork::OnChangeApplyList(const alliance::AllianceApplyInfo&) {
  QyrAlianceController::OnRefreshApplyViewCallBack().Invoke();
}

void PlayerNetwork::OnReceiveAlianceInfor(const alliance::AllianceInfo& info) {
  engine::Debug::Log("[PlayerNetwork] > OnReceiveAlianceInfor >  " + info.basic().name());
  // Must be read before set_allianceid below overwrites it, since it tells a new membership from
  // an update of an existing one.
  const int32_t allianceBefore = CUserProfile::m_userProfile().allianceid();
  if (const auto chat = QyrChatController::Instance()) chat->createChatSession();
  RoleInfo& role = *GlobalData::RoleData();
  role.UpdateAlaicneInfo(&info);
  CUserProfile::m_userProfile().set_allianceid(info.allianceid());
  // An id below 1 means the player had no alliance until now. Going from 0 to 25 reports an
  // approved application; a further push while the id is 25 just updates the record.
  if (allianceBefore < 1) role.QyrAlianceControler.OnRecvApplyApproved();
}

void PlayerNetwork::OnReceiveGoOutAliance(const alliance::AllianceResp&) {
  // The rank has to be checked before UpdateAlaicneInfo(nullptr) at the end clears the record it
  // is read from.
  RoleInfo& role = *GlobalData::RoleData();
  // The leader left or disbanded it; anyone else was removed and is told so.
  if (role.my_AllianceUserInfo && role.my_AllianceUserInfo->rank() != Five_Leve)
    ViewSureOption::ShowSureOption({}, LanguageString::GetLang("alliance_function_047"));
  role.UpdateAlaicneInfo(nullptr);
}

void PlayerNetwork::OnReceiveAlianceRelly(SocketConnectEventArgs*) {}

void PlayerNetwork::OnReserveALIANCE_INFOR(const alliance::AllianceInfo& info) {
  // Without an alliance of the player's own there is nothing to copy into or to refresh.
  const auto& own = GlobalData::RoleData()->my_AllianceUserInfo;
  if (!own) return;
  // Power and member count are the two fields copied; name, notice, rank and the rest of the
  // record stay as they are. The event then makes an active information tab redraw.
  own->set_power(info.power());
  own->set_membercount(info.membercount());
  QyrAlianceController::OnRefreshMainViewCallBack().Invoke();
}

void PlayerNetwork::OnReserveRankChange(const alliance::AllianceRankInfo& rank) {
  const auto& own = GlobalData::RoleData()->my_AllianceUserInfo;
  if (!own) return;
  // The shared record is changed first, so button checks that compare the rank use the new value
  // from the next press on.
  own->set_rank(rank.rank());
  if (const auto chat = QyrChatController::Instance())
    chat->UpdataPlayerInfo("allianceRank", std::to_string(rank.rank()));
  if (const auto& ui = UIManager::Instance())
    ui->AddHudText(StringUtils::Format("你被{0}将联盟阶级由阶级{1}变更为阶级{2}", rank.membername(),
                                       std::to_string(rank.prevrank()), std::to_string(rank.rank())));
}

void PlayerNetwork::OnReceiveGetNewGift(SocketConnectEventArgs*) {
  const auto& own = GlobalData::RoleData()->my_AllianceUserInfo;
  if (!own) return;
  // The count is kept up locally, one per push: 4 becomes 5 without asking for the gift list. The
  // information tab hands this number to the gift window when it opens.
  own->set_giftcount(own->giftcount() + 1);
  if (const auto& refresh = AllianceScreens::Current().RefreshGifts) refresh();
}

}  // namespace Network
