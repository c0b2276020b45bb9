/*
 * Plays the rules of finding, joining, creating and leaving alliances on a kept directory. Each
 * handler parses the request, takes the directory's lock, decides a result and updates the
 * directory together with the player's own data in AllianceAnswers. That data has its own lock,
 * taken inside the directory's; AllianceAnswers never calls back here, so the order of the two
 * stays the same. A scripted status takes the place of the rule's result in the handlers that
 * reply with a status, apart from the name and tag checks. Approve plays the officer's side, which
 * no request of the player starts.
 */
#include "tests/support/AllianceDirectoryAnswers.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "net/TCPGameServerCmds.h"

namespace support {

// Held by the directory object and by each handler that captures it, so a handler can still run
// after the object is gone. Find and Status take no lock themselves; the caller must hold it.
struct AllianceDirectoryAnswers::State {
  mutable std::mutex lock;
  // Not owned. Handlers read it under the lock and treat null as a player without alliance data.
  AllianceAnswers* own = nullptr;  // cleared when the directory goes
  std::vector<alliance::AllianceSimpleInfo> alliances;
  std::map<int, std::vector<alliance::AllianceMemberInfo>> applicants;  // by alliance id
  std::map<int, int32_t> status;                                        // by command
  // Created alliances get 900, 901 and so on, well above the sample ids 21 to 24.
  int nextId = 900;

  alliance::AllianceSimpleInfo* Find(int id) {
    // The pointer returned leads into the vector, so it is good only under the lock and until an
    // alliance is added or the list is replaced. Of several alliances with one id the first is
    // found.
    const auto found =
        std::find_if(alliances.begin(), alliances.end(),
                     [id](const alliance::AllianceSimpleInfo& a) { return a.allianceid() == id; });
    return found == alliances.end() ? nullptr : &*found;
  }
  // The scripted status of cmd, else the rule's.
  int32_t Status(int cmd, int32_t rule) const {
    // A scripted 0 counts as an entry too and turns a refusal of the rule into success. Callers
    // therefore cannot conclude from a code of 0 that the rule's conditions hold.
    const auto found = status.find(cmd);
    return found == status.end() ? rule : found->second;
  }
};

namespace {

using Cmd = Network::TCPGameServerCmds;
using Push = Network::TcpServerGameCmds;

constexpr int ToCmd(Cmd cmd) {
  return Network::ToInt(cmd);
}

// The player's record of a member of the listed alliance.
alliance::AllianceInfo Membership(const alliance::AllianceSimpleInfo& listed, int rank) {
  // Copies what the listing knows; notice, slogan and leader are not in it and stay at their
  // defaults. The member count is taken as it stands, so callers count the player in first.
  alliance::AllianceInfo info;
  info.set_allianceid(listed.allianceid());
  info.set_rank(rank);
  *info.mutable_basic() = listed.basic();
  info.set_membercount(listed.members());
  info.set_membermax(listed.maxmembers());
  info.set_power(listed.power());
  info.set_giftlevel(listed.giftlevel());
  info.set_jointype(listed.jointype());
  return info;
}

// Returns a list rather than one packet so that a handler can append pushes behind the reply.
std::vector<ServerPacket> Status(int cmd, int allianceId, int32_t code) {
  alliance::AllianceResp reply;
  reply.set_allianceid(allianceId);
  reply.set_statuscode(code);
  return {ServerPacket::Of(cmd, reply)};
}

// Case counts, and an empty part is found in any text, so a search without text is not narrowed by
// name.
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

AllianceDirectoryAnswers::AllianceDirectoryAnswers(FakeGameServer& server, AllianceAnswers& own)
    : m_server(server), m_state(std::make_shared<State>()) {
  // Set before the first handler is registered, as a request may come from then on.
  m_state->own = &own;
  const auto state = m_state;
  server.AnswerWith(ToCmd(Cmd::QYR_GET_SEARCH_LIST), [state](const ClientPacket& packet) {
    const auto request = packet.Request<alliance::AllianceReq>();
    std::lock_guard guard(state->lock);
    alliance::AllianceListResp reply;
    for (const auto& listed : state->alliances)
      if (Contains(listed.basic().name(), request.strparam()) &&
          (request.language().empty() || listed.basic().language() == request.language()))
        *reply.add_alliancelist() = listed;
    return std::vector{ServerPacket::Of(ToCmd(Cmd::QYR_GET_SEARCH_LIST), reply)};
  });
  server.AnswerWith(ToCmd(Cmd::QYR_JOIN_ALLIANCE), [state](const ClientPacket& packet) {
    const auto request = packet.Request<alliance::AllianceReq>();
    std::lock_guard guard(state->lock);
    alliance::AllianceInfo reply;  // empty: not joined
    alliance::AllianceSimpleInfo* listed = state->Find(request.allianceid());
    // Only join type 0 lets the player in directly, and only a player without an alliance.
    // Otherwise the reply stays an empty record; this command carries no status code.
    if (listed && listed->jointype() == 0 && state->own && !state->own->Alliance()) {
      // Counted before the record is made, so joining Open Gate with 10 members gives the player a
      // record showing 11.
      listed->set_members(listed->members() + 1);
      reply = Membership(*listed, 1);
      state->own->SetAlliance(reply);
    }
    return std::vector{ServerPacket::Of(ToCmd(Cmd::QYR_JOIN_ALLIANCE), reply)};
  });
  server.AnswerWith(ToCmd(Cmd::QYR_APPLY_JOIN), [state](const ClientPacket& packet) {
    const int id = packet.Request<alliance::AllianceReq>().allianceid();
    std::lock_guard guard(state->lock);
    const alliance::AllianceSimpleInfo* listed = state->Find(id);
    // A copy: the addition below counts only once SetApplications has stored it.
    auto applied = state->own ? state->own->Applications() : std::vector<alliance::AllianceSimpleInfo>();
    const bool already =
        std::any_of(applied.begin(), applied.end(),
                    [id](const alliance::AllianceSimpleInfo& a) { return a.allianceid() == id; });
    // With the sample directory, applying to Wolves (type 1) gives 0, while a second application
    // there, or one to Open Gate (type 0), gives 1.
    const int32_t code =
        state->Status(ToCmd(Cmd::QYR_APPLY_JOIN), listed && listed->jointype() == 1 && !already ? 0 : 1);
    // The alliance is checked again because a scripted 0 can come with an id that is not listed.
    if (code == 0 && listed && state->own) {
      applied.push_back(*listed);
      state->own->SetApplications(std::move(applied));
    }
    return Status(ToCmd(Cmd::QYR_APPLY_JOIN), id, code);
  });
  server.AnswerWith(ToCmd(Cmd::QYR_CANCEL_APPLY_JOIN), [state](const ClientPacket& packet) {
    const int id = packet.Request<alliance::AllianceReq>().allianceid();
    std::lock_guard guard(state->lock);
    auto applied = state->own ? state->own->Applications() : std::vector<alliance::AllianceSimpleInfo>();
    // remove_if only moves the applications to keep to the front of the copy; the erase below cuts
    // off the rest. With a refusal the copy is dropped and the stored applications stay as they
    // were.
    const auto gone =
        std::remove_if(applied.begin(), applied.end(),
                       [id](const alliance::AllianceSimpleInfo& a) { return a.allianceid() == id; });
    const int32_t code = state->Status(ToCmd(Cmd::QYR_CANCEL_APPLY_JOIN), gone != applied.end() ? 0 : 1);
    if (code == 0 && state->own) {
      applied.erase(gone, applied.end());
      state->own->SetApplications(std::move(applied));
    }
    return Status(ToCmd(Cmd::QYR_CANCEL_APPLY_JOIN), id, code);
  });
  // Both checks share one body. The command is captured by value, as the loop variable is gone
  // when a request comes, and it selects whether names or tags are compared.
  for (const Cmd check : {Cmd::QYR_CHECK_ALLIANCENAME, Cmd::QYR_CHECKALLIANCESUOXIE})
    server.AnswerWith(ToCmd(check), [state, check](const ClientPacket& packet) {
      const std::string text = packet.Request<alliance::AllianceReq>().strparam();
      std::lock_guard guard(state->lock);
      // The whole text must be equal, case included, unlike the search, which accepts a part of
      // the name.
      const bool taken = std::any_of(state->alliances.begin(), state->alliances.end(), [&](const auto& a) {
        return (check == Cmd::QYR_CHECK_ALLIANCENAME ? a.basic().name() : a.basic().tag()) == text;
      });
      return Status(ToCmd(check), 0, taken ? 1 : 0);
    });
  server.AnswerWith(ToCmd(Cmd::QYR_ALLIANCE_CREAT), [state](const ClientPacket& packet) {
    const auto request = packet.Request<alliance::AllianceCreateReq>();
    std::lock_guard guard(state->lock);
    // Either match is enough: the name "Wolves" with an unused tag is refused as much as a new
    // name with the tag "WLF".
    const bool taken = std::any_of(state->alliances.begin(), state->alliances.end(), [&](const auto& a) {
      return a.basic().name() == request.info().name() || a.basic().tag() == request.info().tag();
    });
    const int32_t code = state->Status(ToCmd(Cmd::QYR_ALLIANCE_CREAT), taken ? 1 : 0);
    if (code != 0 || !state->own) return Status(ToCmd(Cmd::QYR_ALLIANCE_CREAT), 0, code);
    alliance::AllianceSimpleInfo created;
    created.set_allianceid(state->nextId++);
    *created.mutable_basic() = request.info();
    created.set_members(1);
    created.set_maxmembers(50);
    created.set_jointype(1);
    // From here on the search lists the new alliance and the checks report its name and tag as
    // taken.
    state->alliances.push_back(created);
    // The creator holds rank 5, where joining or being approved gives rank 1.
    const alliance::AllianceInfo record = Membership(created, 5);
    state->own->SetAlliance(record);
    // The reply goes first, with the new id, and the push with the full record follows it.
    auto packets = Status(ToCmd(Cmd::QYR_ALLIANCE_CREAT), created.allianceid(), 0);
    packets.push_back(ServerPacket::Of(Network::ToInt(Push::QYR_ALIANCE_INFOR), record));
    return packets;
  });
  server.AnswerWith(ToCmd(Cmd::QYR_GET_APPLY_LIST), [state](const ClientPacket& packet) {
    const int id = packet.Request<alliance::AllianceReq>().allianceid();
    std::lock_guard guard(state->lock);
    alliance::MemberListResp reply;
    // An id without applicants gets an empty list here, and the reply is then empty as well.
    for (const auto& applicant : state->applicants[id]) *reply.add_member() = applicant;
    return std::vector{ServerPacket::Of(ToCmd(Cmd::QYR_GET_APPLY_LIST), reply)};
  });
  for (const Cmd answer : {Cmd::QYR_ACCEPT_APPLYCATION, Cmd::QYR_REFUSE_ACCEPT_APPLYCATION})
    server.AnswerWith(ToCmd(answer), [state, answer](const ClientPacket& packet) {
      const auto request = packet.Request<alliance::AllianceReq>();
      std::lock_guard guard(state->lock);
      auto& list = state->applicants[request.allianceid()];
      const auto gone = std::remove_if(list.begin(), list.end(), [&](const alliance::AllianceMemberInfo& m) {
        return m.uid() == request.targetuid();
      });
      const int32_t code = state->Status(ToCmd(answer), gone != list.end() ? 0 : 1);
      if (code == 0) {
        list.erase(gone, list.end());
        // Accepting raises the member count of a listed alliance; refusing only takes the
        // applicant off the list.
        if (answer == Cmd::QYR_ACCEPT_APPLYCATION)
          if (alliance::AllianceSimpleInfo* listed = state->Find(request.allianceid()))
            listed->set_members(listed->members() + 1);
      }
      return Status(ToCmd(answer), request.allianceid(), code);
    });
  server.AnswerWith(ToCmd(Cmd::QYR_LEAVE_ALLIANCE), [state](const ClientPacket& packet) {
    const int id = packet.Request<alliance::AllianceReq>().allianceid();
    std::lock_guard guard(state->lock);
    const auto kept = state->own ? state->own->Alliance() : std::nullopt;
    // The player can leave only the alliance currently kept; any other id gives 1 unless a status
    // is scripted.
    const int32_t code =
        state->Status(ToCmd(Cmd::QYR_LEAVE_ALLIANCE), kept && kept->allianceid() == id ? 0 : 1);
    auto packets = Status(ToCmd(Cmd::QYR_LEAVE_ALLIANCE), id, code);
    if (code != 0) return packets;
    state->own->SetAlliance(std::nullopt);
    // An application to the alliance left is over too.
    auto applied = state->own->Applications();
    std::erase_if(applied, [id](const alliance::AllianceSimpleInfo& a) { return a.allianceid() == id; });
    state->own->SetApplications(std::move(applied));
    // Follows the reply in the same answer, and carries an empty record.
    packets.push_back(ServerPacket::Of(Network::ToInt(Push::QYR_GO_OUT_ALIANCE), alliance::AllianceResp()));
    return packets;
  });
}

// Taking the lock waits for a handler that is at work, so none is using the pointer when it is
// cleared. Handlers that run later find null and leave the player's data alone.
AllianceDirectoryAnswers::~AllianceDirectoryAnswers() {
  std::lock_guard guard(m_state->lock);
  m_state->own = nullptr;
}

void AllianceDirectoryAnswers::SetAlliances(std::vector<alliance::AllianceSimpleInfo> alliances) {
  std::lock_guard guard(m_state->lock);
  m_state->alliances = std::move(alliances);
}

std::vector<alliance::AllianceSimpleInfo> AllianceDirectoryAnswers::Alliances() const {
  std::lock_guard guard(m_state->lock);
  return m_state->alliances;
}

void AllianceDirectoryAnswers::SetApplicants(int allianceId,
                                             std::vector<alliance::AllianceMemberInfo> applicants) {
  std::lock_guard guard(m_state->lock);
  m_state->applicants[allianceId] = std::move(applicants);
}

// Uses find because operator[] would insert an entry, which a const method cannot do. An unknown
// alliance gives an empty list.
std::vector<alliance::AllianceMemberInfo> AllianceDirectoryAnswers::Applicants(int allianceId) const {
  std::lock_guard guard(m_state->lock);
  const auto found = m_state->applicants.find(allianceId);
  return found == m_state->applicants.end() ? std::vector<alliance::AllianceMemberInfo>() : found->second;
}

void AllianceDirectoryAnswers::SetStatus(int cmd, int32_t statusCode) {
  std::lock_guard guard(m_state->lock);
  m_state->status[cmd] = statusCode;
}

// Leaves everything unchanged when it returns false: each check comes before the first write, and
// the erasing is done on a copy. The list set by SetApplicants plays no part; only the player's
// own applications count.
bool AllianceDirectoryAnswers::Approve(int allianceId) {
  std::optional<ServerPacket> push;
  {
    std::lock_guard guard(m_state->lock);
    AllianceAnswers* own = m_state->own;
    alliance::AllianceSimpleInfo* listed = m_state->Find(allianceId);
    if (!own || !listed || own->Alliance()) return false;
    auto applied = own->Applications();
    if (std::erase_if(applied, [allianceId](const auto& a) { return a.allianceid() == allianceId; }) == 0)
      return false;
    own->SetApplications(std::move(applied));
    // Raised before the record is built, so approval by Wolves with 30 members gives the player a
    // record showing 31.
    listed->set_members(listed->members() + 1);
    const alliance::AllianceInfo record = Membership(*listed, 1);
    own->SetAlliance(record);
    push = ServerPacket::Of(Network::ToInt(Push::QYR_ALIANCE_INFOR), record);
  }
  // Sent after the block has released the lock, so the server is not called while handlers are
  // kept waiting. The packet is set on every path that gets here.
  m_server.Push(*push);
  return true;
}

alliance::AllianceSimpleInfo ListedAlliance(int id, const std::string& tag, const std::string& name,
                                            int members, int joinType) {
  alliance::AllianceSimpleInfo info;
  info.set_allianceid(id);
  alliance::AllianceBasicInfo& basic = *info.mutable_basic();
  basic.set_tag(tag);
  basic.set_name(name);
  basic.set_logobase(2);
  basic.set_logocolor(3);
  basic.set_logototem(15);
  basic.set_language("1");
  info.set_members(members);
  info.set_maxmembers(50);
  info.set_giftlevel(2);
  // Widened to 64 bits before multiplying, since the product would leave a 32-bit int above 21,474
  // members. 30 members give 3,000,000.
  info.set_power(int64_t{members} * 100000);
  info.set_jointype(joinType);
  return info;
}

// Two alliances are open and two need approval, and Big Camp has all of its 50 places taken.
std::vector<alliance::AllianceSimpleInfo> SampleDirectory() {
  return {ListedAlliance(21, "OPN", "Open Gate", 10, 0), ListedAlliance(22, "WLF", "Wolves", 30, 1),
          ListedAlliance(23, "IRN", "Iron Hand", 30, 0), ListedAlliance(24, "BIG", "Big Camp", 50, 1)};
}

// Applicants differ only in uid and name; the uid is what accepting and refusing look for.
alliance::AllianceMemberInfo Applicant(int64_t uid, const std::string& name) {
  alliance::AllianceMemberInfo info;
  info.set_uid(uid);
  info.set_name(name);
  info.set_power(5000);
  info.set_killed(120);
  info.set_generalid(1001);
  return info;
}

}  // namespace support
