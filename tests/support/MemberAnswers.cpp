/*
 * Keeps an alliance's member list and applies the client's member commands to it under simple rank
 * rules, where 5 is the leader. Most commands pass through Ruled, which replies with a scripted
 * status if there is one and otherwise runs the command's rule on the shared State. The handlers
 * and the setters take the same mutex, so a test may change members or statuses while the server
 * is answering. The free functions at the end build sample members, helps and gifts.
 */
#include "tests/support/MemberAnswers.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include "net/TCPGameServerCmds.h"
#include "net/proto/common.pb.h"

namespace support {

// Its methods take no lock themselves; the caller must hold `lock`.
struct MemberAnswers::State {
  mutable std::mutex lock;
  int64_t player = 0;
  std::vector<alliance::AllianceMemberInfo> members;
  // An entry stays in force for every later request of its command until ClearStatus removes it.
  std::map<int, int32_t> status;  // by command
  bool refuseHelpAll = false;
  std::vector<alliance::AllianceHelp> helpsToPush;

  // The pointer goes stale as soon as a member is removed or the list is replaced, so use it only
  // under the lock that found it.
  alliance::AllianceMemberInfo* Find(int64_t uid) {
    const auto found =
        std::find_if(members.begin(), members.end(), [uid](const auto& m) { return m.uid() == uid; });
    return found == members.end() ? nullptr : &*found;
  }
  int OwnRank() {
    const auto* own = Find(player);
    // A player who is not in the list has rank 0, which fails every rank check below.
    return own ? own->rank() : 0;
  }
};

namespace {

using Cmd = Network::TCPGameServerCmds;
using State = MemberAnswers::State;

constexpr int ToCmd(Cmd cmd) {
  return Network::ToInt(cmd);
}

// The reply of an alliance command: the scripted status, else the rule's (0 once applied).
template <class Rule>
FakeGameServer::Answer Ruled(const std::shared_ptr<State>& state, Cmd cmd, Rule rule) {
  // The rule runs with the lock held, so it must work on the State it is given and not call the
  // public methods, which would lock again.
  return [state, cmd, rule](const ClientPacket& packet) {
    const auto request = packet.Request<alliance::AllianceReq>();
    std::lock_guard guard(state->lock);
    alliance::AllianceResp reply;
    reply.set_allianceid(request.allianceid());
    // A scripted status skips the rule altogether: even a scripted 0 reports success while the
    // members stay as they were.
    const auto scripted = state->status.find(ToCmd(cmd));
    if (scripted != state->status.end()) {
      reply.set_statuscode(scripted->second);
    } else {
      // The outcome travels in the reply's own status code: 0 when the rule applied the change, 1
      // when it refused.
      reply.set_statuscode(rule(*state, request) ? 0 : 1);
    }
    return std::vector{ServerPacket::Of(ToCmd(cmd), reply)};
  };
}

}  // namespace

MemberAnswers::MemberAnswers(FakeGameServer& server, int64_t playerUid) : m_state(std::make_shared<State>()) {
  m_state->player = playerUid;
  const auto state = m_state;
  server.AnswerWith(ToCmd(Cmd::QYR_GET_ALIANCEMEMBER_LIST), [state](const ClientPacket&) {
    std::lock_guard guard(state->lock);
    alliance::MemberListResp reply;
    for (const auto& member : state->members) *reply.add_member() = member;
    std::vector packets{ServerPacket::Of(ToCmd(Cmd::QYR_GET_ALIANCEMEMBER_LIST), reply)};
    // The exchange empties the waiting helps, so they follow one list reply and are not repeated
    // with the next.
    for (const auto& help : std::exchange(state->helpsToPush, {})) packets.push_back(HelpPush(help));
    return packets;
  });
  // Officers (rank 3 and up) remove members below their own rank.
  server.AnswerWith(ToCmd(Cmd::QYR_KICK_USER),
                    Ruled(state, Cmd::QYR_KICK_USER, [](State& s, const alliance::AllianceReq& req) {
                      const auto* target = s.Find(req.targetuid());
                      const int own = s.OwnRank();
                      // Rank 4 can remove a rank 3 but not another rank 4. The player's own rank
                      // equals itself, so nobody can remove themselves.
                      if (!target || own < 3 || target->rank() >= own) return false;
                      // `target` points into this list and must not be used after the erase.
                      std::erase_if(s.members, [&](const auto& m) { return m.uid() == req.targetuid(); });
                      return true;
                    }));
  // The leader hands over to another member and becomes rank 4.
  server.AnswerWith(
      ToCmd(Cmd::QYR_TRANSAFE_LEAFERSHIP),
      Ruled(state, Cmd::QYR_TRANSAFE_LEAFERSHIP, [](State& s, const alliance::AllianceReq& req) {
        auto* target = s.Find(req.targetuid());
        // Refusing the player as target matters: otherwise the leader would be set to 5 and then
        // to 4, leaving no leader.
        if (!target || s.OwnRank() != 5 || target->uid() == s.player) return false;
        target->set_rank(5);
        // Find cannot return null here, because an own rank of 5 means the player is in the list.
        s.Find(s.player)->set_rank(4);
        return true;
      }));
  // A member other than the leader takes the leadership from the leader.
  server.AnswerWith(ToCmd(Cmd::QYR_KILL_THE_BOSS),
                    Ruled(state, Cmd::QYR_KILL_THE_BOSS, [](State& s, const alliance::AllianceReq& req) {
                      auto* target = s.Find(req.targetuid());
                      auto* own = s.Find(s.player);
                      if (!target || !own || target->rank() != 5 || own->rank() == 5) return false;
                      // The two swap ranks: a rank 3 player ends at 5 and the old leader at 3. The
                      // leader's rank must be set first, while the player's old rank is still
                      // there to read.
                      target->set_rank(own->rank());
                      own->set_rank(5);
                      return true;
                    }));
  // Officers give a member below them a rank below their own.
  server.AnswerWith(
      ToCmd(Cmd::QYR_CHANGE_UO_OR_DOWN),
      Ruled(state, Cmd::QYR_CHANGE_UO_OR_DOWN, [](State& s, const alliance::AllianceReq& req) {
        auto* target = s.Find(req.targetuid());
        const int own = s.OwnRank();
        // The new rank runs from 1 to one below the player's own, so a rank 4 may give 1 to 3.
        // Rank 5 can therefore never be given this way.
        if (!target || own < 3 || target->rank() >= own || req.intparam() < 1 || req.intparam() >= own)
          return false;
        target->set_rank(req.intparam());
        return true;
      }));
  // Every help is accepted, help all unless refused.
  server.AnswerWith(ToCmd(Cmd::QYR_HELP_OTHER_PEOPLE),
                    Ruled(state, Cmd::QYR_HELP_OTHER_PEOPLE, [](State& s, const alliance::AllianceReq& req) {
                      // Only a request for all helps at once can be refused; a single help passes
                      // even while refuseHelpAll is set.
                      return !(req.isimmediately() && s.refuseHelpAll);
                    }));
  // Answers with the gift record itself and not through Ruled, so a status set for this command
  // has no effect. Every id yields the same item.
  server.AnswerWith(ToCmd(Cmd::QYR_GIFT_OPEN), [](const ClientPacket& packet) {
    const auto request = packet.Request<alliance::AllianceReq>();
    alliance::AllianceGift opened;
    opened.set_giftid(request.intparam());
    opened.set_packageid(1);
    opened.set_itemid(250001);
    opened.set_itemcount(2);
    opened.set_openflag(1);
    opened.set_expiretime(2'000'000'000);
    return std::vector{ServerPacket::Of(ToCmd(Cmd::QYR_GIFT_OPEN), opened)};
  });
  server.AnswerWith(
      ToCmd(Cmd::QYR_GIFT_CLEAR),
      Ruled(state, Cmd::QYR_GIFT_CLEAR, [](State&, const alliance::AllianceReq&) { return true; }));
}

MemberAnswers::~MemberAnswers() = default;

ServerPacket MemberAnswers::HelpPush(const alliance::AllianceHelp& help) {
  return ServerPacket::Of(Network::ToInt(Network::TcpServerGameCmds::ALLIANCE_HELP), help);
}

ServerPacket MemberAnswers::NewGiftPush() {
  return ServerPacket::Of(Network::ToInt(Network::TcpServerGameCmds::QYR_GET_NEWGift),
                          alliance::AllianceResp());
}

ServerPacket MemberAnswers::CoinPush(int64_t coin) {
  common::LongInfo info;
  info.set_value(coin);
  return ServerPacket::Of(Network::ToInt(Network::TcpServerGameCmds::QYR_SER_LeagueMoney), info);
}

void MemberAnswers::SetMembers(std::vector<alliance::AllianceMemberInfo> members) {
  std::lock_guard guard(m_state->lock);
  // The list should contain the player given to the constructor, or the commands that depend on
  // rank are refused.
  m_state->members = std::move(members);
}

std::vector<alliance::AllianceMemberInfo> MemberAnswers::Members() const {
  std::lock_guard guard(m_state->lock);
  return m_state->members;
}

void MemberAnswers::SetStatus(int cmd, int32_t statusCode) {
  std::lock_guard guard(m_state->lock);
  m_state->status[cmd] = statusCode;
}

void MemberAnswers::PushHelpsWithTheNextMemberList(std::vector<alliance::AllianceHelp> helps) {
  std::lock_guard guard(m_state->lock);
  // Replaces helps that are still waiting for a list request; they are not added up.
  m_state->helpsToPush = std::move(helps);
}

void MemberAnswers::RefuseHelpAll(bool refuse) {
  std::lock_guard guard(m_state->lock);
  m_state->refuseHelpAll = refuse;
}

void MemberAnswers::ClearStatus(int cmd) {
  std::lock_guard guard(m_state->lock);
  m_state->status.erase(cmd);
}

alliance::AllianceMemberInfo Member(int64_t uid, const std::string& name, int rank, int64_t power) {
  alliance::AllianceMemberInfo member;
  member.set_uid(uid);
  member.set_name(name);
  member.set_rank(rank);
  member.set_power(power);
  // Derived from the uid so that members differ yet stay the same on every run: 7002 gives 18.
  member.set_killed(uid % 97);
  member.set_generalid(1);
  member.set_lastlogintime(1'800'000'000);
  member.set_nickname("");
  return member;
}

alliance::AllianceHelp Help(int64_t uid, const std::string& name, int helpType, int itemId, int count,
                            int max) {
  alliance::AllianceHelp help;
  help.set_uid(uid);
  help.set_name(name);
  help.set_helptype(helpType);
  help.set_itemid(itemId);
  // Joins the uid's last three digits with the type: uid 7002 with type 1 gives 21, uid 7003 with
  // type 2 gives 32. With types below 10, two helps of one player get different queues.
  help.set_queueid(static_cast<int32_t>(uid % 1000) * 10 + helpType);
  help.set_helpcount(count);
  help.set_helpmax(max);
  help.set_generalid(2);
  return help;
}

std::vector<alliance::AllianceMemberInfo> DemoMembers(int64_t playerUid, const std::string& playerName,
                                                      int64_t leaderUid, const std::string& leaderName) {
  // The player is rank 4 below the leader, so they may remove or re-rank the other four but not
  // the leader.
  return {Member(leaderUid, leaderName, 5, 12000), Member(playerUid, playerName, 4, 4321),
          Member(7002, "Cora", 3, 5200),           Member(7003, "Dirk", 2, 3100),
          Member(7004, "Edda", 2, 2800),           Member(7005, "Finn", 1, 900)};
}

std::vector<alliance::AllianceHelp> DemoHelps(int64_t playerUid, const std::string& playerName) {
  // Each count is below its maximum of 5, so no help is complete yet. The last one is the player's
  // own request.
  return {Help(7002, "Cora", 1, 1204, 2, 5), Help(7003, "Dirk", 2, 10101, 4, 5),
          Help(playerUid, playerName, 1, 1204, 1, 5)};
}

alliance::AllianceGiftList DemoGifts(int32_t now) {
  alliance::AllianceGiftList list;
  list.set_giftlevel(2);
  list.set_giftexp(120);
  list.set_giftkeyamount(2);
  list.set_giftid(1);
  for (int id = 1; id <= 3; ++id) {
    alliance::AllianceGift* gift = list.add_gift();
    gift->set_giftid(id);
    gift->set_packageid(1);
    // The gifts expire one, two and three hours after `now`.
    gift->set_expiretime(now + 3600 * id);
    // Only the last gift is already opened, and only it names its item; the first two stay closed.
    if (id == 3) {
      gift->set_openflag(1);
      gift->set_itemid(250001);
      gift->set_itemcount(1);
    }
  }
  return list;
}

}  // namespace support
