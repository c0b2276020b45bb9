/*
 * Thin wrappers over the player's data and the UI singletons, which let window code skip the null
 * checks for an absent alliance record, UI or registry. Readers fall back to 0 or null, and
 * actions then do nothing.
 */
#include "alliance/AllianceWindowTools.h"

#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "net/proto/alliance.pb.h"
#include "platform/engine/Physics.h"
#include "platform/widgets/UILabel.h"
#include "player/RoleInfo.h"
#include "player/UserInfo.h"
#include "social/QyrChatController.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace alliancewindows {

int OwnRank() {
  const auto& own = GlobalData::RoleData()->my_AllianceUserInfo;
  return own ? own->rank() : 0;
}

void SetOwnRank(int rank) {
  // The const applies to the pointer, not to the record, so the shared record changes in place and
  // later OwnRank calls see it. Nothing is sent to the server.
  if (const auto& own = GlobalData::RoleData()->my_AllianceUserInfo) own->set_rank(rank);
}

int OwnAllianceId() {
  const auto& own = GlobalData::RoleData()->my_AllianceUserInfo;
  return own ? own->allianceid() : 0;
}

int64_t OwnUserId() {
  const auto& user = GlobalData::m_userInfo();
  return user ? user->userID() : 0;
}

std::string Plain(const std::string& text) {
  return widgets::UILabel::EscapeSymbols(text);
}

void Toast(const std::string& key) {
  // Without a UI manager the toast is dropped, not kept for later.
  if (const auto& ui = UIManager::Instance()) ui->AddHudText(LanguageString::GetLang(key));
}

void PostSystemLine(const std::string& payload) {
  // A missing chat controller likewise drops the line.
  if (const auto chat = QyrChatController::Instance()) chat->SendSysTemString(payload, false);
}

void Hide(UIMANAGE_MUTEX id, float removeTime) {
  if (const auto& registry = UINodeManager::Instance()) registry->HideUINode(id, removeTime);
}

engine::Transform* CenterAnchor() {
  const auto& ui = UIManager::Instance();
  return ui ? ui->CenterAnchor() : nullptr;
}

float ColliderHeight(const engine::Transform& row) {
  const auto collider = row.gameObject().GetComponent<engine::BoxCollider>();
  return collider ? collider->size.y : 0.0f;
}

}  // namespace alliancewindows
