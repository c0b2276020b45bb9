/*
 * Keeps the latest lord record and spots level rises between one push and the next. Login replaces
 * the record silently and so sets the level that the next push is measured against. A push
 * compares, stores, notifies and then reports milestones, in that order.
 */
#include "player/CUserGeneralManage.h"

#include "core/AdjustSdkUtil.h"
#include "core/ClientContext.h"
#include "net/proto/response.pb.h"

namespace {
struct UserGeneralState {
  std::optional<response::UserGeneral> general;
  bool isUpLevel = false;
  engine::Delegate<void()> userGeneralCallBack;
  engine::Delegate<void(int)> levelUpPosted;
};
UserGeneralState& State() {
  return ClientState<UserGeneralState>();
}
}  // namespace

std::optional<response::UserGeneral>& CUserGeneralManage::UserGeneral() {
  return State().general;
}

bool& CUserGeneralManage::IsUpLevel() {
  return State().isUpLevel;
}

engine::Delegate<void()>& CUserGeneralManage::UserGeneralCallBack() {
  return State().userGeneralCallBack;
}

engine::Delegate<void(int)>& CUserGeneralManage::LevelUpPosted() {
  return State().levelUpPosted;
}

void CUserGeneralManage::LoginReceive(const response::LoginResponse& reply) {
  if (reply.has_usergeneral()) {
    UserGeneral() = reply.usergeneral();
  } else {
    UserGeneral().reset();
  }
}

void CUserGeneralManage::OnReceiveUserGeneral(const response::UserGeneral& general) {
  UpdateUserGeneral(general);
}

void CUserGeneralManage::UpdateUserGeneral(const response::UserGeneral& general) {
  UserGeneralState& s = State();
  // The comparison has to precede the overwrite below. Without a kept record nothing counts as a
  // rise, and a jump from 4 to 6 posts once, with 6.
  if (s.general && s.general->level() < general.level()) {
    // Nothing here lowers the flag again; callers do that through the reference IsUpLevel returns.
    s.isUpLevel = true;
    s.levelUpPosted.Invoke(general.level());
  }
  s.general = general;
  s.userGeneralCallBack.Invoke();
  // The two tests are independent: level 4 or 5 reports the first event only, level 6 reports
  // both.
  if (general.level() > 3)
    AdjustSdkUtil::traceEvent(AdjustSdkUtil::EventToken(AdjustSdkUtil::kLevelAbove3EventSetting));
  if (general.level() > 5)
    AdjustSdkUtil::traceEvent(AdjustSdkUtil::EventToken(AdjustSdkUtil::kLevelAbove5EventSetting));
}

std::string CUserGeneralManage::GeneralHeroIcon() {
  const auto& general = UserGeneral();
  return general ? "Character_" + std::to_string(general->heroid()) : std::string();
}
