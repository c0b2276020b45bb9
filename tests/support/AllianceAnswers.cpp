/*
 * Keeps the player's alliance data behind one mutex and registers server handlers that answer from
 * it. The test changes the data through the setters, and the handlers read it when a request
 * comes, so a change shows from the next reply on. Notice and rename requests also write back into
 * the kept alliance, which the test can then read. Pushes are built from the same data; one of
 * them can be armed to follow the next application list.
 */
#include "tests/support/AllianceAnswers.h"

#include <mutex>
#include <utility>

#include "net/TCPGameServerCmds.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"

namespace support {

// Shared by the object and the handlers it registers. The handlers hold their own shared_ptr and
// never the object itself, so this data stays valid for as long as either side needs it. Each
// access takes the lock, which is not recursive: code that holds it must not call the locking
// methods of AllianceAnswers.
struct AllianceAnswers::State {
  mutable std::mutex lock;
  std::optional<alliance::AllianceInfo> alliance;
  std::vector<alliance::AllianceSimpleInfo> applied;
  alliance::AllianceGiftList gifts;
  std::vector<int64_t> blackList;
  // A command without an entry is answered with 0, success.
  std::map<int, int32_t> status;                              // by command
  std::optional<std::pair<int32_t, std::string>> acceptance;  // the rank promoted to, by whom
};

namespace {

using Cmd = Network::TCPGameServerCmds;

constexpr int ToCmd(Cmd cmd) {
  return Network::ToInt(cmd);
}

// A reply with the scripted status whose success puts the request's text into the alliance.
template <class Apply>
FakeGameServer::Answer Changing(const std::shared_ptr<AllianceAnswers::State>& state, int cmd, Apply apply) {
  // Captures the shared state by value, since the handler runs long after this function has
  // returned.
  return [state, cmd, apply](const ClientPacket& packet) {
    const auto request = packet.Request<alliance::AllianceReq>();
    std::lock_guard guard(state->lock);
    alliance::AllianceResp reply;
    reply.set_allianceid(request.allianceid());
    const auto status = state->status.find(cmd);
    reply.set_statuscode(status == state->status.end() ? 0 : status->second);
    // Apply runs under the lock, so it should only edit the record it is given. Without a kept
    // alliance the reply still carries 0, but nothing is changed.
    if (reply.statuscode() == 0 && state->alliance) apply(*state->alliance, request.strparam());
    return std::vector{ServerPacket::Of(cmd, reply)};
  };
}

}  // namespace

AllianceAnswers::AllianceAnswers(FakeGameServer& server) : m_state(std::make_shared<State>()) {
  const auto state = m_state;
  server.AnswerWith(ToCmd(Cmd::QYR_GET_USER_APPLY_LIST), [state](const ClientPacket&) {
    std::lock_guard guard(state->lock);
    alliance::AllianceListResp reply;
    for (const auto& applied : state->applied) *reply.add_alliancelist() = applied;
    std::vector packets{ServerPacket::Of(ToCmd(Cmd::QYR_GET_USER_APPLY_LIST), reply)};
    // With no kept alliance the acceptance stays armed and waits for a later request of the list.
    if (state->acceptance && state->alliance) {
      // The exchange empties the acceptance as it is read, so a second request gets the plain list
      // again.
      const auto [rank, by] = *std::exchange(state->acceptance, std::nullopt);
      // Read before set_rank overwrites it, as the rank push needs the old value. With a kept rank
      // of 1 and a promotion to 4, the record goes out at rank 4, followed by a rank push from 1
      // to 4.
      const int32_t before = state->alliance->rank();
      state->alliance->set_rank(rank);
      packets.push_back(
          ServerPacket::Of(Network::ToInt(Network::TcpServerGameCmds::QYR_ALIANCE_INFOR), *state->alliance));
      // RankPush is static and takes no lock, so it can be called while the guard is held.
      packets.push_back(RankPush(before, rank, by));
    }
    return packets;
  });
  server.AnswerWith(ToCmd(Cmd::QYR_GIFTLIST_REQ), [state](const ClientPacket&) {
    std::lock_guard guard(state->lock);
    return std::vector{ServerPacket::Of(ToCmd(Cmd::QYR_GIFTLIST_REQ), state->gifts)};
  });
  // The notice lies on the record itself, while the name and tag of the two renames below lie in
  // its basic part.
  server.AnswerWith(
      ToCmd(Cmd::QYR_CHANGE_ALLIANCE_NOTIC),
      Changing(state, ToCmd(Cmd::QYR_CHANGE_ALLIANCE_NOTIC),
               [](alliance::AllianceInfo& info, const std::string& text) { info.set_notice(text); }));
  server.AnswerWith(ToCmd(Cmd::QYR_CHANGE_ALIANCE_NAME),
                    Changing(state, ToCmd(Cmd::QYR_CHANGE_ALIANCE_NAME),
                             [](alliance::AllianceInfo& info, const std::string& text) {
                               info.mutable_basic()->set_name(text);
                             }));
  server.AnswerWith(ToCmd(Cmd::QYR_CHANGE_ALICNE_SHORTNAME),
                    Changing(state, ToCmd(Cmd::QYR_CHANGE_ALICNE_SHORTNAME),
                             [](alliance::AllianceInfo& info, const std::string& text) {
                               info.mutable_basic()->set_tag(text);
                             }));
  // The session is made of constants, so this handler needs neither the state nor the lock.
  server.AnswerWith(ToCmd(Cmd::GET_CHAT_SESSION), [](const ClientPacket&) {
    response::ChatSessionResp reply;
    reply.set_sessionid(kSession);
    reply.set_expiretime(kSessionExpiry);
    return std::vector{ServerPacket::Of(ToCmd(Cmd::GET_CHAT_SESSION), reply)};
  });
  server.AnswerWith(ToCmd(Cmd::CHAT_BLACK_LIST), [state](const ClientPacket&) {
    std::lock_guard guard(state->lock);
    response::ChatBlacklistResp reply;
    for (const int64_t uid : state->blackList) reply.add_uids(uid);
    return std::vector{ServerPacket::Of(ToCmd(Cmd::CHAT_BLACK_LIST), reply)};
  });
}

AllianceAnswers::~AllianceAnswers() = default;

void AllianceAnswers::SetAlliance(std::optional<alliance::AllianceInfo> alliance) {
  std::lock_guard guard(m_state->lock);
  m_state->alliance = std::move(alliance);
}

// Returns a copy made under the lock; changing it has no effect until it is given back through
// SetAlliance.
std::optional<alliance::AllianceInfo> AllianceAnswers::Alliance() const {
  std::lock_guard guard(m_state->lock);
  return m_state->alliance;
}

void AllianceAnswers::SetApplications(std::vector<alliance::AllianceSimpleInfo> applied) {
  std::lock_guard guard(m_state->lock);
  m_state->applied = std::move(applied);
}

std::vector<alliance::AllianceSimpleInfo> AllianceAnswers::Applications() const {
  std::lock_guard guard(m_state->lock);
  return m_state->applied;
}

void AllianceAnswers::SetGifts(alliance::AllianceGiftList gifts) {
  std::lock_guard guard(m_state->lock);
  m_state->gifts = std::move(gifts);
}

void AllianceAnswers::SetBlackList(std::vector<int64_t> uids) {
  std::lock_guard guard(m_state->lock);
  m_state->blackList = std::move(uids);
}

// The status stays for all later replies to the command until it is set again; setting 0 restores
// success.
void AllianceAnswers::SetStatus(int cmd, int32_t statusCode) {
  std::lock_guard guard(m_state->lock);
  m_state->status[cmd] = statusCode;
}

// Arming again before the list is requested replaces the earlier acceptance.
void AllianceAnswers::AcceptWithTheNextApplicationList(int32_t promotedTo, std::string promotedBy) {
  std::lock_guard guard(m_state->lock);
  m_state->acceptance.emplace(promotedTo, std::move(promotedBy));
}

// Only builds the packet from the alliance as it is now; the caller sends it, and later changes do
// not reach it.
std::optional<ServerPacket> AllianceAnswers::AllianceInfoPush() const {
  std::lock_guard guard(m_state->lock);
  if (!m_state->alliance) return std::nullopt;
  return ServerPacket::Of(Network::ToInt(Network::TcpServerGameCmds::QYR_ALIANCE_INFOR), *m_state->alliance);
}

ServerPacket AllianceAnswers::RankPush(int32_t prevRank, int32_t rank, const std::string& changedBy) {
  alliance::AllianceRankInfo info;
  info.set_prevrank(prevRank);
  info.set_rank(rank);
  info.set_membername(changedBy);
  return ServerPacket::Of(Network::ToInt(Network::TcpServerGameCmds::QYR_CHANGE_ALIANCE_RANK), info);
}

alliance::AllianceInfo Alliance(int id, int rank) {
  alliance::AllianceInfo info;
  info.set_allianceid(id);
  info.set_rank(rank);
  info.mutable_basic()->set_name("Night Watch");
  info.mutable_basic()->set_tag("NW");
  return info;
}

// Starts from the short record, with id 12 and rank 5, and fills in the figures that the short one
// leaves at their defaults.
alliance::AllianceInfo DemoAlliance(int64_t leaderUid, const std::string& leaderName) {
  alliance::AllianceInfo info = Alliance(12, 5);
  info.mutable_basic()->set_logobase(2);
  info.mutable_basic()->set_logocolor(4);
  info.mutable_basic()->set_logototem(9);
  info.set_notice("Gather at the east gate");
  info.set_slogan("Hold the line");
  info.set_leaderuid(leaderUid);
  info.set_leadername(leaderName);
  info.set_power(123456789);
  info.set_membercount(23);
  info.set_membermax(50);
  info.set_giftlevel(3);
  info.set_applycount(2);
  info.set_commentcount(1);
  info.set_helpcount(0);
  info.set_rallycount(0);
  info.set_jointype(1);
  return info;
}

}  // namespace support
