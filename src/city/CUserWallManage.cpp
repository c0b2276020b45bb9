/*
 * Holds one copy of the wall record and the display values derived from it: the seconds of fire
 * left, the burning flag and a health with its fraction. UpdateUserWall sets them all anew from a
 * record, whether it came by login, push or reply. Between records FireTime counts the fire down,
 * and HealthTime adds recovery and writes the whole-number health back into the kept record.
 */
#include "city/CUserWallManage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/ClientContext.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/Int64Math.h"
#include "core/TimeUtil.h"
#include "hero/UserHeroExt.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/common.pb.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Time.h"
#include "player/BufferType.h"
#include "player/ProductBufferManage.h"

namespace {

constexpr int kWallArmyType = 8;  // the "ArmyType" of the wall's buffs

struct WallState {
  std::shared_ptr<response::UserWall> m_userWall;
  bool isFire = false;
  double fireTime = 0.0;
  // Keeps the fraction that the whole-number health in the record cannot, so that recovery steps
  // smaller than 1 add up.
  float wallHealth = 0.0f;
  engine::Delegate<void()> UserWallCallBack;
  engine::Delegate<void(int)> UserWallHealthCallBack;
  float time = 0.0f;
  Network::OnReceiveServerMsgHandler defendReply;  // the reply handler of 243, made once
};

WallState& State() {
  return ClientState<WallState>();
}

// The flat sum of the buffs under the key times their percent factor, in single precision,
// truncated toward zero.
int64_t TruncatedBuffProduct(BufferType type, std::string_view typeName, int param) {
  float percent = 1.0f;
  int64_t flat = 0;
  ProductBufferManage::GetProductBufferByID(type, typeName, param, percent, flat);
  // A flat sum of 1005 with a factor of 1.5 gives 1507.5 and returns 1507.
  return SaturatedInt64(std::trunc(static_cast<float>(flat) * percent));
}

}  // namespace

std::shared_ptr<const response::UserWall> CUserWallManage::UserWall() {
  return State().m_userWall;
}

engine::Delegate<void()>& CUserWallManage::UserWallCallBack() {
  return State().UserWallCallBack;
}

engine::Delegate<void(int)>& CUserWallManage::UserWallHealthCallBack() {
  return State().UserWallHealthCallBack;
}

bool CUserWallManage::IsFire(double& fireTime) {
  fireTime = State().fireTime;
  return State().isFire;
}

int64_t CUserWallManage::GetWallHealth() {
  const auto& wall = State().m_userWall;
  return wall ? wall->health() : 0;
}

int64_t CUserWallManage::GetWallMaxHealth() {
  return TruncatedBuffProduct(BufferType::HEALTH_BOOST, "ArmyType", kWallArmyType);
}

int64_t CUserWallManage::MaxDefendHero() {
  return TruncatedBuffProduct(BufferType::HERO_SLOTS, "", 0);
}

int CUserWallManage::HeroCount() {
  const auto& wall = State().m_userWall;
  if (!wall) return 0;
  int count = 0;
  for (int id : {wall->hero1(), wall->hero2(), wall->hero3(), wall->hero4(), wall->hero5()})
    if (id > 0) ++count;
  return count;
}

void CUserWallManage::UpdateUserWall(const response::UserWall& record) {
  auto& state = State();
  // A new object is made for each record, so a pointer obtained earlier from UserWall() stays on
  // the old record and no longer follows the recovery.
  state.m_userWall = std::make_shared<response::UserWall>(record);
  // A health below 0 is no durability the wall can have: it shows as 0.
  if (state.m_userWall->health() < 0) state.m_userWall->set_health(0);
  // A fire end 45 s after the server's clock gives 45. One already past gives a negative number,
  // which leaves isFire false and becomes 0 at the next step of FireTime.
  state.fireTime =
      (TimeUtil::ConverIntToDateTime(record.firetime()) - GlobalData::GetServerDateTime()).TotalSeconds();
  state.wallHealth = static_cast<float>(state.m_userWall->health());
  state.isFire = state.fireTime > 0.0;
  // Comes last so that listeners read the new fire and health values.
  state.UserWallCallBack.Invoke();
}

void CUserWallManage::LoginReceive(const response::LoginResponse& reply) {
  if (reply.has_userwall()) UpdateUserWall(reply.userwall());
}

void CUserWallManage::OnReceiveUserWall(const response::UserWall& record) {
  UpdateUserWall(record);
}

void CUserWallManage::SendDefendHeroMessage(
    const std::vector<std::shared_ptr<common::ClientUserHero>>& heroes) {
  request::SetHeroListReq req;
  for (const auto& hero : heroes)
    if (hero) req.add_heroid(hero->record.heroid());
  while (req.heroid_size() < kDefendSlots) req.add_heroid(0);
  auto& handler = State().defendReply;
  if (!handler)
    handler = Network::MessageHandlers::Typed<response::UserWall>("OnReceiveUserWall", &OnReceiveUserWall);
  Global::SendData(req, Network::TCPGameServerCmds::CITY_WALL_HERO_DEFEND, handler);
}

void CUserWallManage::OnFrame() {
  FireTime();
}

void CUserWallManage::FireTime() {
  auto& state = State();
  state.time -= engine::Time::deltaTime();
  // With frames of 0.04 s the timer goes 0.1, 0.06, 0.02, -0.02, so every third frame takes a
  // step.
  if (state.time >= 0.0f) return;
  state.time = intervalTime;
  if (!state.m_userWall) return;
  state.fireTime -= intervalTime;
  state.isFire = state.fireTime > 0.0;
  if (state.fireTime < 0.0) state.fireTime = 0.0;
}

void CUserWallManage::HealthTime() {
  auto& state = State();
  if (!state.m_userWall) return;
  // A recover of 1800 adds 0.5 a step: from 100 the first step still reports 100 and the second
  // 101.
  state.wallHealth =
      std::max(state.wallHealth + static_cast<float>(state.m_userWall->recover()) / 3600.0f, 0.0f);
  // The health as an int, truncated toward zero, never below 0 and, while the buffs set a
  // maximum, never above it; the fraction carries on in wallHealth.
  constexpr float kIntLimit = 2147483648.0f;  // 2^31
  // Converting a float of 2^31 or more to int is undefined, so the limit is tested before the
  // cast.
  int health =
      state.wallHealth >= kIntLimit ? std::numeric_limits<int>::max() : static_cast<int>(state.wallHealth);
  const int64_t maximum = GetWallMaxHealth();
  // Only the reported health is capped; wallHealth keeps its own count until the next record sets
  // it. The cast fits because the maximum is below an int here.
  if (maximum > 0 && health > maximum) health = static_cast<int>(maximum);
  state.m_userWall->set_health(health);
  state.UserWallHealthCallBack.Invoke(health);
}
