/*
 * Holds one profile record that login, pushes and rename replies write, each write followed by the
 * delegate that matches it. The requests change nothing when sent: their effect lies in the reply
 * handlers, which capture what they need by value because they run after the sending method has
 * returned. The name checks leave the profile alone and only answer their callback.
 */
#include "player/CUserProfile.h"

#include "core/ClientContext.h"
#include "core/Global.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/alliance.pb.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "player/CItemManage.h"

namespace {
struct UserProfileState {
  response::UserProfile profile;
  engine::Delegate<void()> profileChange;
  engine::Delegate<void()> zombieAtkEndTimeChange;
};
UserProfileState& State() {
  return ClientState<UserProfileState>();
}
}  // namespace

response::UserProfile& CUserProfile::m_userProfile() {
  return State().profile;
}

engine::Delegate<void()>& CUserProfile::UserProfileChange() {
  return State().profileChange;
}

engine::Delegate<void()>& CUserProfile::ZombieAtkEndTimeChange() {
  return State().zombieAtkEndTimeChange;
}

std::string CUserProfile::UserName() {
  return m_userProfile().name();
}

int CUserProfile::UserNationFlag() {
  return m_userProfile().nationalflag();
}

void CUserProfile::LoginReceive(const response::LoginResponse& reply) {
  if (!reply.has_profile()) return;
  engine::Debug::Log("zombieAtkEndTime:" + std::to_string(reply.profile().zombieatkendtime()));
  UpdateData(reply.profile());
}

void CUserProfile::UpdateData(const response::UserProfile& profile) {
  // The whole record is replaced, so a field missing from the new one does not keep its earlier
  // value.
  m_userProfile() = profile;
  UserProfileChange().Invoke();
}

void CUserProfile::OnReceiveUserProfile_zombieAtkEndTime(const response::UserProfile& profile) {
  // The other fields of the pushed record are ignored, and UserProfileChange is not raised, so
  // listeners interested in this time need the separate delegate.
  m_userProfile().set_zombieatkendtime(profile.zombieatkendtime());
  ZombieAtkEndTimeChange().Invoke();
}

void CUserProfile::SendChangeName(int itemId, const std::string& name, bool isImmediately) {
  request::BuildingReq req;
  req.mutable_item1()->set_itemid(itemId);
  req.mutable_item1()->set_itemcount(1);
  req.mutable_stringparam()->set_param(name);
  req.set_isimmediately(isImmediately);
  Global::SendData(req, Network::TCPGameServerCmds::CHANGE_USEER_NAME,
                   Network::MessageHandlers::Typed<request::StringParam>(
                       "OnReceiveChangeName", [itemId](const request::StringParam& reply) {
                         // The name is taken from the reply, not from the text sent, so the
                         // profile shows what the server returned. It is set before the event so
                         // that listeners read the new name.
                         m_userProfile().set_name(reply.param());
                         UserProfileChange().Invoke();
                         // The reply carries only a text, so the used item is rebuilt from the
                         // captured id with a count of one, matching the request, for the goods
                         // log.
                         common::ItemSpec used;
                         used.set_itemid(itemId);
                         used.set_itemcount(1);
                         CItemManage::DoLogUseItem(used);
                       }));
}

void CUserProfile::SendUserNameRepeat(const std::string& name, NameCheck callback) {
  request::StringParam req;
  req.set_param(name);
  Global::SendData(req, Network::TCPGameServerCmds::USER_NAME_REPEAT,
                   Network::MessageHandlers::Typed<request::StringParam>(
                       "OnReceiveUserNameRepeat", [name, callback](const request::StringParam& reply) {
                         // The test for empty matters when the name sent was itself empty, since
                         // an empty reply would then equal it. After sending "Ann", only "Ann" is
                         // valid; an empty text or "Ann1" gives "repeat".
                         const bool valid = !reply.param().empty() && reply.param() == name;
                         // Calling an empty std::function throws, so a caller may pass none.
                         if (callback) callback(valid, valid ? std::string() : std::string("repeat"));
                       }));
}

void CUserProfile::SendAlianceNameRepeat(const std::string& name, NameCheck callback, bool isSuoxie) {
  alliance::AllianceReq req;
  req.set_strparam(name);
  const auto cmd = isSuoxie ? Network::TCPGameServerCmds::QYR_CHECKALLIANCESUOXIE
                            : Network::TCPGameServerCmds::QYR_CHECK_ALLIANCENAME;
  Global::SendData(req, cmd,
                   Network::MessageHandlers::Typed<alliance::AllianceResp>(
                       "OnReceiveAlianceNameRepeat", [callback](const alliance::AllianceResp& reply) {
                         // Every nonzero status gives the same reason, so the callback cannot tell
                         // a taken name from another refusal.
                         const bool valid = reply.statuscode() == 0;
                         if (callback) callback(valid, valid ? std::string() : std::string("repeat"));
                       }));
}
