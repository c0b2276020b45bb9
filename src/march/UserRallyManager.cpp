/*
 * Sends the rally and reinforcement requests and turns server pushes into two delegates for
 * listeners. A march request is built first, then passes ThroughShieldCheck, which decides the
 * break-shield flag before CMarchManage sends it. Replies are handled in lambdas that hold copies
 * of what they need, since the requesting call may have returned by then. Pushes come the other
 * way: RaiseRally decodes team pushes itself, while UpdateRallyMarch is given marches the
 * connection's handlers have already decoded.
 */
#include "march/UserRallyManager.h"

#include <cmath>
#include <string>

#include "city/CBuildingManage.h"
#include "core/ClientContext.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "march/CMarchManage.h"
#include "march/DecodeBody.h"
#include "march/EmMarch.h"
#include "march/MapManager.h"
#include "march/ViewReinforceTips.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "player/BufferType.h"
#include "player/ProductBufferManage.h"
#include "player/RoleInfo.h"
#include "player/UserInfo.h"
#include "player/ViewSpeedUp.h"
#include "ui/ProcessTypes.h"
#include "ui/UIManager.h"
#include "ui/ViewSureOption.h"

namespace {

using Cmd = Network::TCPGameServerCmds;

struct RallyEvents {
  UserRallyManager::OnChangeRally onChangeRally;
  UserRallyManager::OnChangeMarchInfo OnChgRallyMarchInfo;
};
RallyEvents& Events() {
  return ClientState<RallyEvents>();
}

// Applies just to targets without an alliance tag: level 16 is refused and 17 passes, while a
// tagged city of level 5 is not held to it.
constexpr int kRallyMinLevel = 17;

void HudText(const std::string& text) {
  if (auto ui = UIManager::Instance()) ui->AddHudText(text);
}

int64_t FlatBuff(BufferType type) {
  float percent = 0;
  int64_t flat = 0;
  // The call also fills a percentage, which is dropped here; flat stays 0 if the call leaves it
  // alone.
  ProductBufferManage::GetProductBufferByID(type, "", 0, percent, flat);
  return flat;
}

int64_t UserId() {
  const auto& user = GlobalData::m_userInfo();
  return user ? user->userID() : 0;
}

// Sends at once with the shield kept, or asks first while the player's peace shield is up.
void ThroughShieldCheck(std::function<void(bool breakShield)> send) {
  // With no shield up, send runs before this function returns. Otherwise the question gets a copy
  // of send that passes true, and its second callback is empty, so that answer sends nothing.
  if (!MapManager::IsShieldUp()) {
    send(false);
    return;
  }
  ViewSureOption::ShowSureOption([send] { send(true); }, [] {}, LanguageString::String("DJtip_chuansong2"),
                                 LanguageString::String("TS_tip_009"), LanguageString::String("Button_000"),
                                 LanguageString::String("JZui_006"));
}

world::WorldMarchReq MarchRequest(world::WorldMarchReq::MarchType type, int x, int y,
                                  const UserRallyManager::Armys& armys) {
  world::WorldMarchReq req;
  req.set_marchtype(type);
  req.set_x(x);
  req.set_y(y);
  for (const common::ArmyInfo& army : armys) *req.add_army() = army;
  return req;
}

request::LongIdReq LongId(int64_t id) {
  request::LongIdReq req;
  req.set_id(id);
  return req;
}

// Teams still running, in the server's order.
std::vector<world::RallyTeamInfo> Running(
    const google::protobuf::RepeatedPtrField<world::RallyTeamInfo>& teams) {
  std::vector<world::RallyTeamInfo> out;
  for (const world::RallyTeamInfo& team : teams) {
    // TotalSecond takes the client's wrapper, so each team is copied into a temporary one. A total
    // below 1 drops the team.
    world::ClientRallyTeamInfo client{team, {}, false};
    if (world::TotalSecond(client) >= 1) out.push_back(team);
  }
  return out;
}

void RaiseRally(EmRallyChange change, Network::SocketConnectEventArgs* e) {
  const auto team = marchbody::DecodeBody<world::RallyTeamInfo>(e);
  // A body that cannot be decoded ends here, and so does a push nobody listens to, which also
  // spares the march lookup and the log lines below.
  if (!team || Events().onChangeRally.IsEmpty()) return;
  if (const world::UserMarchInfo* own = CMarchManage::GetMarchInfoByTeamId(team->teamid()))
    engine::Debug::Log("[UserRallyManager] > march: " + std::to_string(own->marchinfo().marchid()));
  for (const world::RallyMemberInfo& member : team->member())
    engine::Debug::Log("[UserRallyManager] > member.arriveTime: " + std::to_string(member.arrivetime()));
  Events().onChangeRally.Invoke(change, *team);
}

}  // namespace

UserRallyManager::OnChangeRally& UserRallyManager::onChangeRally() {
  return Events().onChangeRally;
}

UserRallyManager::OnChangeMarchInfo& UserRallyManager::OnChgRallyMarchInfo() {
  return Events().OnChgRallyMarchInfo;
}

int64_t UserRallyManager::GetRallCapacity() {
  return FlatBuff(BufferType::RALLY_CAPACITY);
}
int64_t UserRallyManager::GetRallAttackBoost() {
  return FlatBuff(BufferType::RALLY_ATTACK_BOOST);
}
int64_t UserRallyManager::GetReinforeCapacity() {
  return FlatBuff(BufferType::REINFORCEMENT_CAPACITY);
}

bool UserRallyManager::IsCanRallyOrigin(const world::PointInfo& target) {
  const char* refusal = nullptr;
  // The tests run in order and the first that applies picks the text, so a player with neither an
  // alliance nor a war hall is told about the alliance.
  if (GlobalData::IsNotInAlliance())
    refusal = "发起者必须在联盟中，才能发起集结";
  else if (CBuildingManage::GetBuildCountByType(CObjectType_WarHall) < 1)
    refusal = "发起者必须建造战争大厅，才能发动集结";
  else if (GlobalData::IsInSameAlliance(target.tag()))
    refusal = "不能集结攻击盟友";
  else if (target.tag().empty() && target.level() < kRallyMinLevel)
    refusal = "集结攻击只能对有联盟或城堡等级达到17级以上的玩家进行攻击！";
  if (!refusal) return true;
  HudText(refusal);
  return false;
}

void UserRallyManager::PreRallyStart(const world::PointInfo& point, std::function<void(bool)> callBack) {
  // Copied out because the reply comes after this call, when point may be gone.
  const int64_t owner = point.owneruid();
  ReqRallyBattleTeamLst([owner, callBack](const std::vector<world::RallyTeamInfo>& attack,
                                          const std::vector<world::RallyTeamInfo>&) {
    if (!callBack) return;
    // One match settles it: callBack runs once, with false at the first attack team aimed at the
    // owner, or with true after a search without a match. Finished teams do not count, as Running
    // has already filtered them out.
    for (const world::RallyTeamInfo& team : attack)
      if (team.targetuid() == owner) return callBack(false);
    callBack(true);
  });
}

void UserRallyManager::ReqRallyBattleTeamLst(TeamLists callBack) {
  Global::SendData(std::string(), Cmd::GET_RALLY_BATTLE_LIST, [callBack](Network::SocketConnectEventArgs* e) {
    const auto reply = marchbody::DecodeBody<world::RallyTeamListResp>(e);
    // PreRallyStart and ReqRallyInfo are built on this and hear nothing when the reply cannot be
    // decoded. Silence therefore differs from having no rallies, which does reach callBack as two
    // empty lists.
    if (!reply || !callBack) return;
    callBack(Running(reply->teamlist()), Running(reply->defteamlist()));
  });
}

void UserRallyManager::ReqRallyInfo(std::function<void(int, int)> callBack) {
  ReqRallyBattleTeamLst([callBack](const std::vector<world::RallyTeamInfo>& attack,
                                   const std::vector<world::RallyTeamInfo>& def) {
    if (callBack) callBack(static_cast<int>(attack.size()), static_cast<int>(def.size()));
  });
}

void UserRallyManager::ReqRallyStart(const world::PointInfo& point, const Armys& armys, const Heros& heros,
                                     int time) {
  world::WorldMarchReq req = MarchRequest(world::WorldMarchReq::RALLY, point.x(), point.y(), armys);
  for (int hero : heros) req.add_hero(hero);
  req.set_waittime(time);
  // The lambda owns a copy of the request, as the player may answer the shield question after this
  // function's locals are gone. It is mutable so that the flag can be set on that copy just before
  // sending.
  ThroughShieldCheck([req](bool breakShield) mutable {
    req.set_breakshield(breakShield);
    CMarchManage::SendWordMarchReq(req, Cmd::START_RALLY_BATTLE);
  });
}

void UserRallyManager::ReqJoinRally(int64_t teamId, const common::Position& tar, const Armys& armys,
                                    std::function<void(const world::RallyTeamInfo*)> callBack) {
  // An id of 0 or below is logged and dropped before any question or request, and callBack is not
  // called.
  if (teamId <= 0) {
    engine::Debug::LogError("请求参与集结id不合法");
    return;
  }
  world::WorldMarchReq req = MarchRequest(world::WorldMarchReq::RALLY_JOIN, tar.x(), tar.y(), armys);
  req.set_teamid(teamId);
  ThroughShieldCheck([req, callBack](bool breakShield) mutable {
    req.set_breakshield(breakShield);
    CMarchManage::SendWordMarchReq(req, Cmd::JOIN_RALLY_BATTLE, [callBack](const world::WorldMarchResp&) {
      if (callBack) callBack(nullptr);
    });
  });
}

void UserRallyManager::ReqKickMemberInfo(int64_t teamId, int64_t marchId,
                                         std::function<void(bool)> callBack) {
  if (marchId <= 0 || teamId <= 0) {
    engine::Debug::LogError("请求集结踢人id不合法");
    return;
  }
  world::ChangeMarchReq req;
  req.set_marchid(marchId);
  req.set_teamid(teamId);
  Global::SendData(req, Cmd::KICK_RALLY_MARCH, [teamId, callBack](Network::SocketConnectEventArgs* e) {
    // The id in the reply serves the log line alone, where 0 stands in for a body that could not
    // be decoded; callBack gets true in both cases.
    const auto id = marchbody::DecodeBody<int64_t>(e);
    engine::Debug::LogError("解散的id:" + std::to_string(id.value_or(0)) + "原来：" + std::to_string(teamId));
    if (callBack) callBack(true);
  });
}

void UserRallyManager::ReqDisbandTeamInfo(int64_t teamId,
                                          std::function<void(const world::RallyTeamInfo*)> callBack) {
  if (teamId <= 0) {
    engine::Debug::LogError("请求解散集结id不合法");
    return;
  }
  Global::SendData(LongId(teamId), Cmd::CANCEL_RALLY_BATTLE, [callBack](Network::SocketConnectEventArgs*) {
    if (callBack) callBack(nullptr);
  });
}

void UserRallyManager::ReqStartReinfoce(int64_t uid, Action finish) {
  // The capacity reply comes first because it also carries the target position and feeds the tips
  // window. If it cannot be decoded, the chain stops without a message and without finish.
  GetPartnerReinforeCapacity(uid, [uid, finish](const world::ReinforceInfo& info) {
    if (info.capacity() <= 0) {
      ViewSureOption::ShowSureOption([] {}, LanguageString::GetLang("alliance_reinforce_007"));
      return;
    }
    // One reinforcement per member at a time: one marching there or standing there blocks.
    for (const world::UserMarchInfo& march :
         CMarchManage::GetMarchInfoByType(EmMarchType::Alliance_Reinforce)) {
      // A march on its way home does not block: it takes one to this same uid that is still under
      // way or has arrived.
      const int state = march.marchinfo().state();
      if (march.targetuid() == uid && (state == static_cast<int>(EmMarchState::MARCHING) ||
                                       state == static_cast<int>(EmMarchState::ARRIVED))) {
        ViewSureOption::ShowSureOption([] {}, LanguageString::GetLang("alliance_reinforce_1"),
                                       LanguageString::GetLang("TS_tip_003"));
        return;
      }
    }
    // Taken out as plain numbers because info refers to the reply's decoded record, which ends
    // with the reply handler, while the window's callback may run later.
    const int x = info.target().x();
    const int y = info.target().y();
    ViewReinforceTips::ShowView(uid, info,
                                [x, y, finish](const Armys& armys, const Heros& heros, float value) {
                                  // The window's float is cut to a whole number, 2.9 to 2, and
                                  // sent as the wait time. finish runs as soon as ReqReinfoece
                                  // returns; it does not wait for the server's reply.
                                  ReqReinfoece(x, y, armys, heros, static_cast<int>(value));
                                  if (finish) finish();
                                });
  });
}

void UserRallyManager::GetPartnerReinforeCapacity(int64_t uid,
                                                  std::function<void(const world::ReinforceInfo&)> callBack) {
  Global::SendData(LongId(uid), Cmd::GET_REINFORCE_CAPACITY, [callBack](Network::SocketConnectEventArgs* e) {
    const auto info = marchbody::DecodeBody<world::ReinforceInfo>(e);
    if (info && callBack) callBack(*info);
  });
}

void UserRallyManager::ReqReinfoece(int x, int y, const Armys& armys, const Heros& heros, int time) {
  world::WorldMarchReq req = MarchRequest(world::WorldMarchReq::REINFORCE, x, y, armys);
  for (int hero : heros) req.add_hero(hero);
  req.set_waittime(time);
  ThroughShieldCheck([req](bool breakShield) mutable {
    req.set_breakshield(breakShield);
    CMarchManage::SendWordMarchReq(req, Cmd::SEND_REINFORCEMENT);
  });
}

void UserRallyManager::ReqGetReinforceArmy(std::function<void(const world::ReinforceArmyInfo&)> callBack) {
  Global::SendData(LongId(UserId()), Cmd::GET_REINFORCE_ARMY_INFO,
                   [callBack](Network::SocketConnectEventArgs* e) {
                     const auto info = marchbody::DecodeBody<world::ReinforceArmyInfo>(e);
                     if (info && callBack) callBack(*info);
                   });
}

void UserRallyManager::ReqDismissAllReinfore(Action callBack) {
  Global::SendData(LongId(UserId()), Cmd::DISMISS_ALL_REINFORCE,
                   [callBack](Network::SocketConnectEventArgs*) {
                     if (callBack) callBack();
                   });
}

response::UserQueue UserRallyManager::SpeedUpQueue(const world::RallyMemberInfo& member) {
  response::UserQueue queue;
  // The queue id has 32 bits, so the low half of the march id is kept: 4294967301 becomes 5, and
  // 4294967295 becomes -1.
  queue.set_qid(static_cast<int32_t>(static_cast<uint32_t>(member.marchid() & 0xffffffff)));
  queue.set_pushstate(member.state());
  queue.set_type(static_cast<int32_t>(PROCESS_TYPE::PROCESS_TYPE_Rally_Wait));
  queue.set_starttime(member.marchstarttime());
  queue.set_finishtime(member.arrivetime());
  queue.set_endtime(member.arrivetime());
  // The role's X and Y travel in level and amount; without role data both stay unset.
  if (const auto& role = GlobalData::RoleData()) {
    queue.set_level(role->X);
    queue.set_amount(role->Y);
  }
  // Seconds left by the server's clock: arrival at 1000 with the clock at 940 gives 60, and a
  // march past its arrival gives a negative number.
  queue.set_lasttime(static_cast<int32_t>(member.arrivetime() - GlobalData::GetServerTimeSecond()));
  return queue;
}

void UserRallyManager::ShowSpeedUpMarch(const world::RallyMemberInfo& member) {
  ViewSpeedUp::ShowSpeedUp(SpeedUpQueue(member));
}

EmRallyMarchChange UserRallyManager::MarchChange(const world::MarchInfo& march) {
  switch (static_cast<EmMarchState>(march.state())) {
    // A march on its way home is reported as a kick, whatever sent it home, since the state is all
    // that is looked at.
    case EmMarchState::RETURNING: return EmRallyMarchChange::KickMember;
    case EmMarchState::MARCHING: return EmRallyMarchChange::SpeedUpMember;
    case EmMarchState::ARRIVED: return EmRallyMarchChange::MemberArrived;
    default: return EmRallyMarchChange::None;
  }
}

void UserRallyManager::UpdateRallyMarch(const world::MarchInfo& march) {
  const auto type = static_cast<EmMarchType>(march.marchtype());
  if (type != EmMarchType::Alliance_Reinforce && type != EmMarchType::Alliance_Rally_Battle &&
      type != EmMarchType::Alliance_Rally_Assembly)
    return;
  // Listeners are called for the three accepted types in every state, with None for the states
  // MarchChange does not map, so a handler has to cope with None.
  if (!Events().OnChgRallyMarchInfo.IsEmpty()) Events().OnChgRallyMarchInfo.Invoke(MarchChange(march), march);
}

void UserRallyManager::OnRecvRallyCreate(Network::SocketConnectEventArgs* e) {
  RaiseRally(EmRallyChange::Created, e);
}
void UserRallyManager::OnRecvRallyCancel(Network::SocketConnectEventArgs* e) {
  RaiseRally(EmRallyChange::Cancel, e);
}
void UserRallyManager::OnRecvRallyJoin(Network::SocketConnectEventArgs* e) {
  // Joins are raised as Change; the four push handlers between them never raise Kick.
  RaiseRally(EmRallyChange::Change, e);
}
void UserRallyManager::OnRecvRallyMarched(Network::SocketConnectEventArgs* e) {
  RaiseRally(EmRallyChange::Marched, e);
}
