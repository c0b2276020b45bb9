/*
 * Keeps the player's alliance and brings the chat, the alliance windows and the profile into line
 * with it.
 */
#include "player/RoleInfo.h"

#include <string>

#include "net/proto/response.pb.h"
#include "player/CUserProfile.h"
#include "social/QyrChatController.h"

void RoleInfo::UpdateAlaicneInfo(const alliance::AllianceInfo* info) {
  const auto chat = QyrChatController::Instance();
  if (info != nullptr) {
    // A copy is kept, so the caller's message need not outlive the call.
    my_AllianceUserInfo = std::make_shared<alliance::AllianceInfo>(*info);
    if (chat)
      chat->UpDataAllianceInfo(std::to_string(info->allianceid()), info->basic().tag(),
                               std::to_string(info->rank()), "0");
    return;
  }
  my_AllianceUserInfo.reset();
  if (chat) chat->isWorld = true;
  QyrAlianceControler.GoOutAlianceView();
  if (chat) chat->QuiteAlliance();
  CUserProfile::m_userProfile().set_allianceid(0);
}

bool RoleInfo::IsSelfCity(const common::Position& position) const {
  // The kingdom counts too: the same x and y in another kingdom is not the home city.
  return position.k() == ServerLine && position.x() == X && position.y() == Y;
}
