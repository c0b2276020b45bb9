/*
 * Scripts the alliance side of the fake server by registering one handler per command in the
 * constructor. The handlers and the object share one State through a shared pointer, so a handler
 * still has its data after the object is gone. Reads are answered from the records set by the test
 * or from the player's alliance in `own`. A post is added to the board, while an edit or a
 * disbanding is written back to `own`, in each case only when the resulting code is 0. Every
 * handler and setter works under the State's lock.
 */
#include "tests/support/AllianceOfficeAnswers.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "net/TCPGameServerCmds.h"

namespace support {

// The lock covers all the fields. Handlers hold the State by shared pointer and can be called
// after AllianceOfficeAnswers is destroyed, so each one must check `own` for null before using it.
struct AllianceOfficeAnswers::State {
  mutable std::mutex lock;
  AllianceAnswers* own = nullptr;  // cleared when this goes
  std::string poster;
  std::map<int, alliance::AllianceInfo> publics;                   // by alliance id
  std::map<int, std::vector<alliance::AllianceComment>> comments;  // by alliance id
  std::map<int, int32_t> status;                                   // by command

  // Call with the lock held: it does not lock by itself, and std::mutex cannot be taken twice by
  // one thread. A command without an entry gives 0, which the handlers take as accepted.
  int32_t Status(int cmd) const {
    const auto found = status.find(cmd);
    return found == status.end() ? 0 : found->second;
  }
};

namespace {

using Cmd = Network::TCPGameServerCmds;

// Used by the commands that change something: their reply is just the alliance id and the code,
// with 0 for success.
std::vector<ServerPacket> Reply(int cmd, int allianceId, int32_t code) {
  alliance::AllianceResp reply;
  reply.set_allianceid(allianceId);
  reply.set_statuscode(code);
  return {ServerPacket::Of(cmd, reply)};
}

}  // namespace

AllianceOfficeAnswers::AllianceOfficeAnswers(FakeGameServer& server, AllianceAnswers& own, std::string poster)
    : m_state(std::make_shared<State>()) {
  m_state->own = &own;
  m_state->poster = std::move(poster);
  // The handlers capture this copy of the pointer rather than `this`, which keeps the State alive
  // for as long as the server keeps them.
  const auto state = m_state;
  server.AnswerWith(Network::ToInt(Cmd::QYR_PUBLIC_MESSGE), [state](const ClientPacket& packet) {
    const int id = packet.Request<alliance::AllianceReq>().allianceid();
    std::lock_guard guard(state->lock);
    alliance::AllianceInfo info;
    // A record from SetPublic wins over the player's own alliance of the same id. When neither
    // matches, an empty AllianceInfo is still sent, so the client gets an answer in every case.
    if (const auto found = state->publics.find(id); found != state->publics.end()) {
      info = found->second;
    } else if (const auto kept = state->own ? state->own->Alliance() : std::nullopt;
               kept && kept->allianceid() == id) {
      info = *kept;
    }
    return std::vector{ServerPacket::Of(Network::ToInt(Cmd::QYR_PUBLIC_MESSGE), info)};
  });
  server.AnswerWith(Network::ToInt(Cmd::QYR_GET_ALIANCE_Diplomatic), [state](const ClientPacket& packet) {
    const int id = packet.Request<alliance::AllianceReq>().allianceid();
    std::lock_guard guard(state->lock);
    alliance::AllianceCommentResp reply;
    // An id without a board gets an empty one here and an empty list as reply. A status set for
    // this command is not consulted, nor is it for the public page above.
    for (const auto& comment : state->comments[id]) *reply.add_commentlist() = comment;
    return std::vector{ServerPacket::Of(Network::ToInt(Cmd::QYR_GET_ALIANCE_Diplomatic), reply)};
  });
  server.AnswerWith(Network::ToInt(Cmd::QYR_POST_ALIANCE_Diplomatic), [state](const ClientPacket& packet) {
    const auto request = packet.Request<alliance::AllianceReq>();
    const int cmd = Network::ToInt(Cmd::QYR_POST_ALIANCE_Diplomatic);
    std::lock_guard guard(state->lock);
    const int32_t code = state->Status(cmd);
    // Any other code leaves the board as it was. The comment is signed with the player's alliance
    // as it stands now; without one the id is 0 and Comment() adds no alliance info. The time is
    // always 0, which keeps the result predictable.
    if (code == 0) {
      const auto kept = state->own ? state->own->Alliance() : std::nullopt;
      state->comments[request.allianceid()].push_back(
          Comment(state->poster, request.strparam(), 0, kept ? kept->allianceid() : 0,
                  kept ? kept->basic().tag() : "", kept ? kept->basic().name() : ""));
    }
    return Reply(cmd, request.allianceid(), code);
  });
  // The leader's edits: each applies to the kept alliance when its status is 0.
  using Edit = std::function<void(alliance::AllianceInfo&, const alliance::AllianceReq&)>;
  // One row per command that edits the alliance. A row only changes the record it is handed; the
  // lock, the status and the writing back are the shared handler's work below, so a new edit needs
  // just a new row.
  const std::pair<Cmd, Edit> edits[] = {
      {Cmd::QYR_CHANGE_ALLIANCE_PUBLIC,
       [](alliance::AllianceInfo& a, const alliance::AllianceReq& r) { a.set_manifesto(r.strparam()); }},
      {Cmd::QYR_CHANGE_ALLIANCE_Slogn,
       [](alliance::AllianceInfo& a, const alliance::AllianceReq& r) { a.set_slogan(r.strparam()); }},
      {Cmd::QYR_CHANGE_ZHAOMU,
       [](alliance::AllianceInfo& a, const alliance::AllianceReq& r) { a.set_jointype(r.intparam()); }},
      {Cmd::QYR_CHANGE_ALIANCE_LANGE,
       [](alliance::AllianceInfo& a, const alliance::AllianceReq& r) {
         a.mutable_basic()->set_language(r.language());
       }},
      {Cmd::QYR_CHANGE_ALICNE_HUIZHANG,
       [](alliance::AllianceInfo& a, const alliance::AllianceReq& r) {
         a.mutable_basic()->set_logobase(r.logobase());
         a.mutable_basic()->set_logocolor(r.logocolor());
         a.mutable_basic()->set_logototem(r.logototem());
       }},
  };
  for (const auto& entry : edits) {
    const int cmd = Network::ToInt(entry.first);
    // The edit is copied into the handler because the table is local to the constructor and gone
    // when the first packet arrives.
    server.AnswerWith(cmd, [state, cmd, edit = entry.second](const ClientPacket& packet) {
      const auto request = packet.Request<alliance::AllianceReq>();
      std::lock_guard guard(state->lock);
      auto kept = state->own ? state->own->Alliance() : std::nullopt;
      // Without a kept alliance the code is 1, whatever status was set. Code 0 therefore implies
      // that `kept` has a value and `own` is not null, which the block below relies on.
      const int32_t code = kept ? state->Status(cmd) : 1;
      if (code == 0) {
        edit(*kept, request);
        // `kept` is a copy, so the edit reaches the player's alliance only through this call.
        state->own->SetAlliance(kept);
      }
      return Reply(cmd, request.allianceid(), code);
    });
  }
  server.AnswerWith(Network::ToInt(Cmd::QYR_CLEAR_ALLIANCE), [state](const ClientPacket& packet) {
    const int id = packet.Request<alliance::AllianceReq>().allianceid();
    const int cmd = Network::ToInt(Cmd::QYR_CLEAR_ALLIANCE);
    std::lock_guard guard(state->lock);
    const auto kept = state->own ? state->own->Alliance() : std::nullopt;
    // Unlike the edits, disbanding also checks the id: with alliance 12 kept, a request for 15
    // gets code 1 and changes nothing.
    const int32_t code = kept && kept->allianceid() == id ? state->Status(cmd) : 1;
    if (code == 0) state->own->SetAlliance(std::nullopt);
    return Reply(cmd, id, code);
  });
}

// Taking the lock waits for a handler that is using `own` to finish. Handlers called later find
// null and act as if the player had no alliance, while boards and public records are still
// answered.
AllianceOfficeAnswers::~AllianceOfficeAnswers() {
  std::lock_guard guard(m_state->lock);
  m_state->own = nullptr;
}

void AllianceOfficeAnswers::SetPublic(alliance::AllianceInfo info) {
  std::lock_guard guard(m_state->lock);
  // The id is read before the record is moved: std::move is only a cast, and the move itself
  // happens in the assignment, after both sides are evaluated.
  m_state->publics[info.allianceid()] = std::move(info);
}

// Replaces the whole board, including messages posted through the server before.
void AllianceOfficeAnswers::SetComments(int allianceId, std::vector<alliance::AllianceComment> comments) {
  std::lock_guard guard(m_state->lock);
  m_state->comments[allianceId] = std::move(comments);
}

// Returns a copy made under the lock, so the caller can read it while handlers go on changing the
// board. Looking up an unknown id does not create a board.
std::vector<alliance::AllianceComment> AllianceOfficeAnswers::Comments(int allianceId) const {
  std::lock_guard guard(m_state->lock);
  const auto found = m_state->comments.find(allianceId);
  return found == m_state->comments.end() ? std::vector<alliance::AllianceComment>{} : found->second;
}

// The code stays in force for every later request of that command until it is set again; 0 makes
// the command succeed again.
void AllianceOfficeAnswers::SetStatus(int cmd, int32_t statusCode) {
  std::lock_guard guard(m_state->lock);
  m_state->status[cmd] = statusCode;
}

alliance::AllianceComment Comment(const std::string& userName, const std::string& text, int32_t time,
                                  int allianceId, const std::string& tag, const std::string& name) {
  alliance::AllianceComment comment;
  comment.set_username(userName);
  comment.set_commenttext(text);
  comment.set_commenttime(time);
  comment.set_allianceid(allianceId);
  // With id 0 the alliance info is left unset, and `tag` and `name` are ignored.
  if (allianceId != 0) {
    comment.mutable_allianceinfo()->set_tag(tag);
    comment.mutable_allianceinfo()->set_name(name);
  }
  return comment;
}

}  // namespace support
