/*
 * Plays the alliance's rallies, reinforcements and transports on one State, guarded by a single
 * mutex. Client commands change the State through the answers registered in the constructor, while
 * tests or the life thread change it through MemberJoins, MarchRally and FinishRally. When the
 * rules carry a life, each rally the player starts is queued for that thread, which leads it from
 * a member's joining to its end. The mutex is not recursive, so the public methods must be called
 * without it; pushes from them go out after it is released, with copies of the records.
 */
#include "tests/support/RallyAnswers.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <ctime>
#include <mutex>

#include "net/TCPGameServerCmds.h"
#include "net/proto/request.pb.h"

namespace support {

using Network::TCPGameServerCmds;
using Network::TcpServerGameCmds;
using Network::ToInt;

// Shared by the answers, which hold it by shared pointer, and the object's own methods. The helper
// methods take no lock: whoever calls them must hold it.
struct RallyAnswers::State {
  RallyRules rules;
  mutable std::mutex lock;
  std::vector<world::RallyTeamInfo> teams;
  std::vector<common::ArmyInfo> reinforcements;  // standing in the player's city
  // Of the "any" kind because its waits also take a stop token, which lets a stop request end them
  // early.
  std::condition_variable_any started;           // a rally was started: its life begins
  std::vector<int64_t> startedTeams;
  int64_t nextTeam = 501;
  // The first id is 9 * 4294967296 + 1 = 38654705665, too large for 32 bits, so code that cuts a
  // march id to an int shows up in tests.
  int64_t nextMarch = (int64_t{9} << 32) + 1;

  // The rules may supply a clock of their own; march and rally times then follow it, while the
  // pauses of the life thread still run in real seconds.
  int Now() const { return rules.now ? rules.now() : static_cast<int>(std::time(nullptr)); }
  RallyMember* Member(int64_t uid) {
    const auto found = std::find_if(rules.members.begin(), rules.members.end(),
                                    [uid](const RallyMember& m) { return m.uid == uid; });
    return found == rules.members.end() ? nullptr : &*found;
  }
  // The pointer leads into the vector, so it holds only under the lock and until a team is added,
  // which may move the elements. Null when no team has the id.
  world::RallyTeamInfo* Team(int64_t teamId) {
    const auto found = std::find_if(teams.begin(), teams.end(),
                                    [teamId](const world::RallyTeamInfo& t) { return t.teamid() == teamId; });
    return found == teams.end() ? nullptr : &*found;
  }
  // A march of the player from the city to (x, y), marching now.
  world::UserMarchInfo OwnMarch(const world::WorldMarchReq& req, int kind) {
    const int now = Now();
    world::UserMarchInfo march;
    world::MarchInfo& m = *march.mutable_marchinfo();
    m.set_uid(rules.ownUid);
    m.set_marchid(nextMarch++);
    m.set_marchtype(kind);
    m.set_state(1);
    march.set_teamid(req.teamid());
    const float d =
        std::hypot(static_cast<float>(rules.ownX - req.x()), static_cast<float>(rules.ownY - req.y()));
    m.set_marchstarttime(now);
    // Three seconds for each unit of distance, rounded up, and at least 1 so that a march never
    // arrives at its start. From (10, 10) to (13, 14) the distance is 5, so the march takes 5 *
    // 150 / 50 = 15 seconds.
    m.set_marcharrive(now + std::max(1, static_cast<int>(std::ceil(d * 150.0f / 50.0f))));
    m.mutable_target()->set_x(req.x());
    m.mutable_target()->set_y(req.y());
    m.mutable_startpoint()->set_x(rules.ownX);
    m.mutable_startpoint()->set_y(rules.ownY);
    for (int hero : req.hero()) march.add_hero(hero);
    for (const auto& army : req.army()) *march.add_army() = army;
    return march;
  }
  // Counted anew from all members' armies after each change of the member list, instead of adding
  // and subtracting. A leader with 100 soldiers and a member with 50 give 150.
  static int64_t Size(const world::RallyTeamInfo& team) {
    int64_t size = 0;
    for (const auto& member : team.member())
      for (const auto& army : member.army()) size += army.armynum();
    return size;
  }
};

namespace {

std::vector<ServerPacket> MarchReply(int cmd, const world::UserMarchInfo& march) {
  world::WorldMarchResp resp;
  *resp.mutable_marchinfo() = march;
  return {ServerPacket::Of(cmd, resp)};
}

}  // namespace

RallyAnswers::RallyAnswers(FakeGameServer& server, RallyRules rules)
    : m_server(server), m_state(std::make_shared<State>()) {
  m_state->rules = std::move(rules);
  auto state = m_state;
  server.AnswerWith(ToInt(TCPGameServerCmds::REQ_MEMBER_POSITION), [state](const ClientPacket& packet) {
    const auto req = packet.Request<request::LongIdReq>();
    std::lock_guard lock(state->lock);
    const RallyMember* member = state->Member(req.id());
    // An unknown member is no error here: the status stays 0 and the body is empty, which is how
    // the client learns that there is no position.
    if (!member) return std::vector<ServerPacket>{ServerPacket{packet.cmd, 0, {}}};  // no position
    common::Position position;
    position.set_x(member->x);
    position.set_y(member->y);
    return std::vector<ServerPacket>{ServerPacket::Of(packet.cmd, position)};
  });
  server.AnswerWith(ToInt(TCPGameServerCmds::GET_REINFORCE_CAPACITY), [state](const ClientPacket& packet) {
    const auto req = packet.Request<request::LongIdReq>();
    std::lock_guard lock(state->lock);
    world::ReinforceInfo info;
    // For an unknown member the record goes out with nothing filled in.
    if (const RallyMember* member = state->Member(req.id())) {
      info.set_capacity(member->reinforceCapacity);
      info.set_currentsize(member->reinforced);
      info.mutable_target()->set_x(member->x);
      info.mutable_target()->set_y(member->y);
    }
    return std::vector<ServerPacket>{ServerPacket::Of(packet.cmd, info)};
  });
  server.AnswerWith(ToInt(TCPGameServerCmds::SEND_REINFORCEMENT), [state](const ClientPacket& packet) {
    const auto req = packet.Request<world::WorldMarchReq>();
    std::lock_guard lock(state->lock);
    world::UserMarchInfo march = state->OwnMarch(req, 6);
    // The request names a place, so the receiving member is found by coordinates. The soldiers
    // sent are added to that member's count, which the next capacity request then reports. A place
    // where no member stands still gets its march, without a target uid.
    for (RallyMember& member : state->rules.members)
      if (member.x == req.x() && member.y == req.y()) {
        march.set_targetuid(member.uid);
        for (const auto& army : req.army()) member.reinforced += army.armynum();
      }
    return MarchReply(packet.cmd, march);
  });
  server.AnswerWith(ToInt(TCPGameServerCmds::SEND_RESOURCE_TRANSPORT), [state](const ClientPacket& packet) {
    auto req = packet.Request<world::WorldMarchReq>();
    std::lock_guard lock(state->lock);
    world::UserMarchInfo march;
    if (const RallyMember* member = state->Member(req.memberuid())) {
      // This request names the member, so the coordinates are filled in from the rules first:
      // OwnMarch takes both the target and the travel time from the request. An unknown member
      // gets an empty march, and no march id is used up.
      req.set_x(member->x);
      req.set_y(member->y);
      march = state->OwnMarch(req, 7);
      march.set_targetuid(member->uid);
    }
    return MarchReply(packet.cmd, march);
  });
  server.AnswerWith(ToInt(TCPGameServerCmds::GET_REINFORCE_ARMY_INFO), [state](const ClientPacket& packet) {
    std::lock_guard lock(state->lock);
    world::ReinforceArmyInfo info;
    for (const auto& army : state->reinforcements) *info.add_army() = army;
    return std::vector<ServerPacket>{ServerPacket::Of(packet.cmd, info)};
  });
  server.AnswerWith(ToInt(TCPGameServerCmds::DISMISS_ALL_REINFORCE), [state](const ClientPacket& packet) {
    std::lock_guard lock(state->lock);
    state->reinforcements.clear();
    return std::vector<ServerPacket>{ServerPacket{packet.cmd, 0, {}}};
  });
  // Lists every kept team, also cancelled and finished ones: those stay in the vector with march
  // state 2.
  server.AnswerWith(ToInt(TCPGameServerCmds::GET_RALLY_BATTLE_LIST), [state](const ClientPacket& packet) {
    std::lock_guard lock(state->lock);
    world::RallyTeamListResp resp;
    for (const auto& team : state->teams) {
      // The player's own rallies and those of members aim at others; none aims at the player here.
      *resp.add_teamlist() = team;
    }
    return std::vector<ServerPacket>{ServerPacket::Of(packet.cmd, resp)};
  });
  server.AnswerWith(ToInt(TCPGameServerCmds::START_RALLY_BATTLE), [state](const ClientPacket& packet) {
    const auto req = packet.Request<world::WorldMarchReq>();
    std::lock_guard lock(state->lock);
    const int now = state->Now();
    world::UserMarchInfo march = state->OwnMarch(req, 8);
    world::RallyTeamInfo team;
    team.set_teamid(state->nextTeam++);
    team.set_leaderuid(state->rules.ownUid);
    team.set_leadername(state->rules.ownName);
    team.set_rallycapacity(state->rules.rallyCapacity);
    team.mutable_target()->set_x(req.x());
    team.mutable_target()->set_y(req.y());
    team.mutable_leaderpostion()->set_x(state->rules.ownX);
    team.mutable_leaderpostion()->set_y(state->rules.ownY);
    team.set_rallycreatetime(now);
    team.set_rallywaittime(req.waittime());
    // With a wait of 300 seconds, a rally created at 1000 starts at 1300. The leader's own march
    // gets that same moment as its arrival further down.
    team.set_rallystarttime(now + req.waittime());
    team.set_marchstate(0);
    world::RallyMemberInfo& leader = *team.add_member();
    leader.set_uid(state->rules.ownUid);
    leader.set_name(state->rules.ownName);
    leader.set_state(1);
    leader.set_marchid(march.marchinfo().marchid());
    leader.set_marchstarttime(now);
    leader.set_arrivetime(now);
    for (const auto& army : req.army()) *leader.add_army() = army;
    // Has to follow the leader's armies, which it counts.
    team.set_rallysize(State::Size(team));
    // The rally stands in the city while it gathers.
    march.set_teamid(team.teamid());
    march.mutable_marchinfo()->set_state(7);
    march.mutable_marchinfo()->set_marcharrive(team.rallystarttime());
    state->teams.push_back(team);
    // Queued only when there is a life, as the thread that empties this list runs only then. The
    // team is already among the kept ones by now, and the woken thread gets the lock only after
    // this answer has returned.
    if (state->rules.life) {
      state->startedTeams.push_back(team.teamid());
      state->started.notify_all();
    }
    auto packets = MarchReply(packet.cmd, march);
    packets.push_back(ServerPacket::Of(ToInt(TcpServerGameCmds::RALLY_CREATED), team));
    return packets;
  });
  server.AnswerWith(ToInt(TCPGameServerCmds::JOIN_RALLY_BATTLE), [state](const ClientPacket& packet) {
    const auto req = packet.Request<world::WorldMarchReq>();
    std::lock_guard lock(state->lock);
    world::RallyTeamInfo* team = state->Team(req.teamid());
    // Here an unknown team is an error: status 1 with an empty reply, and no march is created.
    if (!team) return std::vector<ServerPacket>{ServerPacket::Of(packet.cmd, world::WorldMarchResp(), 1)};
    world::UserMarchInfo march = state->OwnMarch(req, 9);
    world::RallyMemberInfo& member = *team->add_member();
    member.set_uid(state->rules.ownUid);
    member.set_name(state->rules.ownName);
    // The march id ties the member's entry to the march in the reply; a later kick finds the entry
    // by it.
    member.set_marchid(march.marchinfo().marchid());
    member.set_marchstarttime(march.marchinfo().marchstarttime());
    member.set_arrivetime(march.marchinfo().marcharrive());
    for (const auto& army : req.army()) *member.add_army() = army;
    team->set_rallysize(State::Size(*team));
    auto packets = MarchReply(packet.cmd, march);
    packets.push_back(ServerPacket::Of(ToInt(TcpServerGameCmds::RALLY_CHANGE), *team));
    return packets;
  });
  server.AnswerWith(ToInt(TCPGameServerCmds::KICK_RALLY_MARCH), [state](const ClientPacket& packet) {
    const auto req = packet.Request<world::ChangeMarchReq>();
    std::lock_guard lock(state->lock);
    world::RallyTeamInfo* team = state->Team(req.teamid());
    if (!team) return std::vector<ServerPacket>{ServerPacket::Of(packet.cmd, int64_t{0}, 1)};
    auto& members = *team->mutable_member();
    // If no member has this march id the list stays as it was, and the reply and push go out all
    // the same. Only an unknown team is refused.
    members.erase(
        std::remove_if(members.begin(), members.end(),
                       [&](const world::RallyMemberInfo& m) { return m.marchid() == req.marchid(); }),
        members.end());
    team->set_rallysize(State::Size(*team));
    return std::vector<ServerPacket>{ServerPacket::Of(packet.cmd, req.marchid()),
                                     ServerPacket::Of(ToInt(TcpServerGameCmds::RALLY_CHANGE), *team)};
  });
  server.AnswerWith(ToInt(TCPGameServerCmds::CANCEL_RALLY_BATTLE), [state](const ClientPacket& packet) {
    const auto req = packet.Request<request::LongIdReq>();
    std::lock_guard lock(state->lock);
    world::RallyTeamInfo* team = state->Team(req.id());
    if (!team) return std::vector<ServerPacket>{ServerPacket{packet.cmd, 1, {}}};
    // The team is marked and kept, so the pushed record and later lists still carry its members
    // and target.
    team->set_marchstate(2);
    return std::vector<ServerPacket>{ServerPacket{packet.cmd, 0, {}},
                                     ServerPacket::Of(ToInt(TcpServerGameCmds::RALLY_CANCEL), *team)};
  });
  // Started last, when the rules are in place and the answers registered. The thread uses this
  // object and not just the State, because it calls its methods.
  if (m_state->rules.life) m_life = std::jthread([this](const std::stop_token& stop) { Live(stop); });
}

RallyAnswers::~RallyAnswers() = default;

void RallyAnswers::Live(const std::stop_token& stop) {
  const auto pause = [&](int seconds) {
    std::unique_lock lock(m_state->lock);
    // The condition is always false, so a new rally's notification does not shorten the pause:
    // only the time running out or a stop request ends it. The wait releases the lock, so requests
    // are answered meanwhile. Returns false when the thread has to stop.
    m_state->started.wait_for(lock, stop, std::chrono::seconds(seconds), [] { return false; });
    return !stop.stop_requested();
  };
  while (!stop.stop_requested()) {
    int64_t team = 0;
    RallyLife life;
    {
      std::unique_lock lock(m_state->lock);
      // Returns false only when a stop is requested while no rally is waiting. Rallies are taken
      // in the order they were started, one at a time: a second one begins its life after the
      // first has finished.
      if (!m_state->started.wait(lock, stop, [&] { return !m_state->startedTeams.empty(); })) return;
      team = m_state->startedTeams.front();
      m_state->startedTeams.erase(m_state->startedTeams.begin());
      life = *m_state->rules.life;
    }
    // With joinAfter 2, leaveAfter 3 and marchSeconds 4, the member joins 2 seconds after the
    // rally is taken up, the rally leaves at 5 and is finished at 9. The lock is free here, as the
    // calls below take it themselves.
    if (!pause(life.joinAfter)) return;
    MemberJoins(team, life.memberUid, life.soldiers);
    if (!pause(life.leaveAfter)) return;
    // Gone: the team's watchers (the detail windows) are told of the change as well.
    MarchRally(team, life.marchSeconds);
    for (const auto& kept : Teams())
      if (kept.teamid() == team) PushTeam(ToInt(TcpServerGameCmds::RALLY_CHANGE), kept);
    if (!pause(life.marchSeconds)) return;
    FinishRally(team);
  }
}

void RallyAnswers::SetReinforcements(std::vector<common::ArmyInfo> armies) {
  std::lock_guard lock(m_state->lock);
  m_state->reinforcements = std::move(armies);
}

std::vector<world::RallyTeamInfo> RallyAnswers::Teams() const {
  std::lock_guard lock(m_state->lock);
  return m_state->teams;
}

void RallyAnswers::AddTeam(const world::RallyTeamInfo& team) {
  std::lock_guard lock(m_state->lock);
  m_state->teams.push_back(team);
}

// Lets another member join as if from their own client: the team gets a new entry and a march goes
// from the member's city to the leader's. An unknown team or member changes nothing and pushes
// nothing. The march always takes 20 seconds, whatever the distance, and entry and march carry the
// same times and march id.
void RallyAnswers::MemberJoins(int64_t teamId, int64_t memberUid, int64_t soldiers) {
  world::RallyTeamInfo team;
  world::MarchInfo march;
  {
    std::lock_guard lock(m_state->lock);
    world::RallyTeamInfo* kept = m_state->Team(teamId);
    const RallyMember* who = m_state->Member(memberUid);
    if (!kept || !who) return;
    const int now = m_state->Now();
    march.set_uid(memberUid);
    march.set_marchid(m_state->nextMarch++);
    march.set_marchtype(9);
    march.set_state(1);
    march.set_marchstarttime(now);
    march.set_marcharrive(now + 20);
    march.mutable_startpoint()->set_x(who->x);
    march.mutable_startpoint()->set_y(who->y);
    *march.mutable_target() = kept->leaderpostion();
    world::RallyMemberInfo& member = *kept->add_member();
    member.set_uid(memberUid);
    member.set_name(who->name);
    member.set_marchid(march.marchid());
    member.set_marchstarttime(now);
    member.set_arrivetime(now + 20);
    common::ArmyInfo& army = *member.add_army();
    army.set_armyid(101);
    army.set_armynum(soldiers);
    kept->set_rallysize(State::Size(*kept));
    // Copied before the lock is released, since the kept team may change or move in memory
    // afterwards.
    team = *kept;
  }
  PushTeam(ToInt(TcpServerGameCmds::RALLY_CHANGE), team);
  m_server.Push(ServerPacket::Of(ToInt(TcpServerGameCmds::MARCH_INFO), march));
}

// Sets the rally marching, to arrive the given seconds from now, and pushes the new record. It
// only notes the arrival: the team stays in march state 1 until FinishRally or a cancel changes
// it.
void RallyAnswers::MarchRally(int64_t teamId, int seconds) {
  world::RallyTeamInfo team;
  {
    std::lock_guard lock(m_state->lock);
    world::RallyTeamInfo* kept = m_state->Team(teamId);
    if (!kept) return;
    const int now = m_state->Now();
    kept->set_marchstate(1);
    kept->set_marchstarttime(now);
    kept->set_marcharrivetime(now + seconds);
    team = *kept;
  }
  PushTeam(ToInt(TcpServerGameCmds::RALLY_MARCHED), team);
}

// Pushes nothing: the client sees march state 2 when it next asks for the list. An unknown team is
// ignored.
void RallyAnswers::FinishRally(int64_t teamId) {
  std::lock_guard lock(m_state->lock);
  if (world::RallyTeamInfo* kept = m_state->Team(teamId)) kept->set_marchstate(2);
}

void RallyAnswers::PushTeam(int cmd, const world::RallyTeamInfo& team) const {
  m_server.Push(ServerPacket::Of(cmd, team));
}

}  // namespace support
