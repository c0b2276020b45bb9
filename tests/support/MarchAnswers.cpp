/*
 * Plays the server's part for marches: handlers create, recall, speed up or send home a march, and
 * the push methods and an optional walker thread move it through its states. All of them work on
 * one State behind one mutex, which the handlers share by pointer and so can use after this object
 * is gone. A changed march is copied under the lock, then reported to the rules' onState and
 * pushed after unlocking. The city, now and incomingOnMarch rules do run under the lock, so they
 * must not call back into a MarchAnswers method that takes it.
 */
#include "tests/support/MarchAnswers.h"

#include <cmath>
#include <condition_variable>
#include <ctime>
#include <limits>
#include <map>
#include <mutex>

#include "net/TCPGameServerCmds.h"
#include "net/proto/DataHelper.h"

namespace support {

using Network::TCPGameServerCmds;
using Network::ToInt;

// Every id in `order` has an entry in `marches`, and neither is ever erased from; the walker and
// the march list rely on this when they use at().
struct MarchAnswers::State {
  MarchRules rules;
  mutable std::mutex lock;
  std::map<int64_t, world::UserMarchInfo> marches;
  std::vector<int64_t> order;
  std::map<int64_t, world::WatchtowerInfo> incoming;  // marches towards the player, by march id
  // The first id is 7 x 2^32 + 1 = 30064771073, so a client that cuts ids to 32 bits would see 1
  // instead.
  int64_t nextId = (int64_t{7} << 32) + 1;            // ids above 32 bits, as the server's are

  // The _any variant is needed because only it can wait on a stop token.
  std::condition_variable_any wake;  // the walker's wait between checks, cut short by its stop
  common::Position City() const {
    if (rules.city) return rules.city();
    common::Position at;
    at.set_x(rules.ownX);
    at.set_y(rules.ownY);
    return at;
  }
  int Now() const { return rules.now ? rules.now() : static_cast<int>(std::time(nullptr)); }
  // Tells the rules of a changed march; called without the lock.
  void Told(const world::UserMarchInfo& march) const {
    if (rules.onState) rules.onState(march);
  }
};

namespace {

constexpr int kMarching = 1, kArrived = 2, kReturning = 3, kHome = 4, kGathering = 5, kEncamping = 6;
constexpr int kGatherKind = 3, kEncampKind = 4;
// The largest int compares as later than the current time, so the walker passes over such a march.
constexpr int kNever = std::numeric_limits<int>::max();

// Seconds for the straight distance, rounded up: from (120, 342) to (123, 346) the distance is 5,
// and 5 x 150 / 50 gives 15 seconds. The same tile gives 0.
int Travel(int sx, int sy, int ex, int ey) {
  const float d = std::sqrt(static_cast<float>((sx - ex) * (sx - ex) + (sy - ey) * (sy - ey)));
  return static_cast<int>(std::ceil(d * 150.0f / MarchAnswers::kSpeed));
}

// The march kind of an order (the request's marchType).
int KindOf(int order) {
  static const std::map<int, int> kinds = {{0, 3}, {1, 4}, {2, 2},  {3, 1},  {6, 7},
                                           {7, 6}, {8, 5}, {9, 10}, {10, 11}};
  // An order that is not listed becomes kind 0, which neither gathers nor encamps, so such a march
  // simply arrives.
  const auto found = kinds.find(order);
  return found == kinds.end() ? 0 : found->second;
}

void TurnHome(world::MarchInfo& m, int now, int seconds) {
  m.set_state(kReturning);
  m.set_returnstarttime(now);
  // The way home lasts at least one second, even for a march to the city's own tile.
  m.set_returnarrivetime(now + std::max(seconds, 1));
}

// The next state of a march (marching -> arrived, gathering for a gather or encamping for an
// encampment; gathering, encamping or arrived -> returning; returning -> home).
void NextState(world::UserMarchInfo& march, int now) {
  world::MarchInfo& m = *march.mutable_marchinfo();
  switch (m.state()) {
    case kMarching:
      // The kind decides what arriving means, and only a gather gets a start time, from which
      // DueTime counts its load.
      m.set_state(m.marchtype() == kGatherKind   ? kGathering
                  : m.marchtype() == kEncampKind ? kEncamping
                                                 : kArrived);
      if (m.state() == kGathering) march.set_gatherstarttime(now);
      break;
    case kArrived:
    case kEncamping:
    case kGathering: TurnHome(m, now, m.marcharrive() - m.marchstarttime()); break;
    default: m.set_state(kHome); break;
  }
}

// When a march walks to its next state (kNever: not by itself).
int DueTime(const world::UserMarchInfo& march) {
  const world::MarchInfo& m = march.marchinfo();
  switch (m.state()) {
    case kMarching: return m.marcharrive();
    case kGathering:
      // Guards the division below; a march that gathers nothing waits for a push or a request to
      // move on.
      if (march.gatherspeed() <= 0) return kNever;
      // The speed is per hour: a load of 1000 at speed 3000 takes 1000 x 3600 / 3000 = 1200
      // seconds. The division is done in double so that ceil sees the fraction.
      return march.gatherstarttime() +
             static_cast<int>(std::ceil(static_cast<double>(march.armyload()) * 3600 / march.gatherspeed()));
    // This time has already passed once the march stands there, so the walker turns it home at its
    // next check. An encamped or a home march falls to the default and stays.
    case kArrived: return m.marcharrive();
    case kReturning: return m.returnarrivetime();
    default: return kNever;
  }
}

}  // namespace

MarchAnswers::MarchAnswers(FakeGameServer& server, MarchRules rules)
    : m_server(server), m_state(std::make_shared<State>()) {
  m_state->rules = std::move(rules);
  // The handlers capture this pointer and not `this`, which keeps the State alive for as long as
  // the server holds them.
  auto state = m_state;
  server.AnswerWith(ToInt(TCPGameServerCmds::MARCH_WORLD_POINT), [state](const ClientPacket& packet) {
    const auto req = packet.Request<world::WorldMarchReq>();
    std::lock_guard lock(state->lock);
    if (state->rules.errorOnMarch > 0) {
      // The exchange clears the status, so one request fails and the next succeeds. The failed
      // request keeps no march and uses up no id.
      const int status = std::exchange(state->rules.errorOnMarch, 0);
      return std::vector<ServerPacket>{ServerPacket::Of(packet.cmd, world::WorldMarchResp(), status)};
    }
    const int now = state->Now();
    world::UserMarchInfo march;
    // A reference into `march`, so what is set through it is part of the copy stored and sent
    // below.
    world::MarchInfo& m = *march.mutable_marchinfo();
    m.set_uid(state->rules.ownUid);
    m.set_marchid(state->nextId++);
    m.set_marchtype(KindOf(req.marchtype()));
    m.set_state(kMarching);
    m.set_marchstarttime(now);
    const common::Position city = state->City();
    m.set_marcharrive(now + Travel(city.x(), city.y(), req.x(), req.y()));
    m.mutable_target()->set_k(city.k());
    m.mutable_target()->set_x(req.x());
    m.mutable_target()->set_y(req.y());
    m.mutable_startpoint()->set_x(city.x());
    m.mutable_startpoint()->set_y(city.y());
    for (int hero : req.hero()) march.add_hero(hero);
    int64_t load = 0;
    for (const auto& army : req.army()) {
      *march.add_army() = army;
      // Each soldier carries 10: 100 soldiers load 1000, which at the speed of 3600 per hour fills
      // in 1000 seconds.
      load += army.armynum() * 10;
    }
    march.set_armyload(load);
    march.set_gatherspeed(3600);
    march.set_targettype(m.marchtype() == kGatherKind ? 3 : 1);
    state->marches[m.marchid()] = march;
    state->order.push_back(m.marchid());
    world::WorldMarchResp resp;
    *resp.mutable_marchinfo() = march;
    std::vector<ServerPacket> out{ServerPacket::Of(packet.cmd, resp)};
    // Runs after the march is stored, and its reports are appended behind the reply, so the client
    // learns of its own march first.
    if (state->rules.incomingOnMarch)
      for (const auto& report : state->rules.incomingOnMarch(m)) {
        state->incoming[report.marchid()] = report;
        out.push_back(ServerPacket::Of(ToInt(Network::TcpServerGameCmds::WATCHTOWER_INFO_PUSH), report));
      }
    return out;
  });
  // Builds the handlers of both commands, which differ only in how they change the times. An
  // unknown march id is answered with an empty record and status 1.
  const auto change = [state](bool recall) {
    return [state, recall](const ClientPacket& packet) {
      const auto req = packet.Request<world::ChangeMarchReq>();
      std::unique_lock lock(state->lock);
      auto found = state->marches.find(req.marchid());
      if (found == state->marches.end())
        return std::vector<ServerPacket>{ServerPacket::Of(packet.cmd, world::UserMarchInfo(), 1)};
      world::MarchInfo& m = *found->second.mutable_marchinfo();
      const int now = state->Now();
      if (recall) {
        // The way home takes the whole way out's time, however far the march got: left at 100, due
        // at 130 and recalled at 110, it is home at 140.
        TurnHome(m, now, m.marcharrive() - m.marchstarttime());
      } else if (m.state() == kReturning) {
        m.set_returnarrivetime(now + (m.returnarrivetime() - now) / 2);
      } else {
        // Left at 100 and due at 130, a march sped up at 110 now arrives at 110 + 20 / 2 = 120. A
        // later way home is then 20 seconds too, since it is computed from the changed arrival.
        m.set_marcharrive(now + (m.marcharrive() - now) / 2);
      }
      // Copied before unlocking, because the walker or another request may change the kept record
      // afterwards.
      const world::UserMarchInfo march = found->second;
      lock.unlock();
      if (recall) state->Told(march);
      return std::vector<ServerPacket>{ServerPacket::Of(packet.cmd, march)};
    };
  };
  server.AnswerWith(ToInt(TCPGameServerCmds::RECALL_MARCH), change(true));
  server.AnswerWith(ToInt(TCPGameServerCmds::SPEED_UP_MARCH), change(false));
  // The reply carries nothing; the march's new state follows as its push, as every other change
  // of a march's state does (the client hears of the way home at once, not once it is home).
  server.AnswerWith(ToInt(TCPGameServerCmds::RETURN_MARCH), [state](const ClientPacket& packet) {
    const auto req = packet.Request<world::ChangeMarchReq>();
    // The empty reply goes first and the push behind it; an unknown march id gets the reply alone.
    std::vector<ServerPacket> out{ServerPacket{packet.cmd, 0, {}}};
    std::unique_lock lock(state->lock);
    if (auto found = state->marches.find(req.marchid()); found != state->marches.end()) {
      world::MarchInfo& m = *found->second.mutable_marchinfo();
      TurnHome(m, state->Now(), m.marcharrive() - m.marchstarttime());
      const world::UserMarchInfo march = found->second;
      lock.unlock();
      state->Told(march);
      out.push_back(ServerPacket::Of(ToInt(Network::TcpServerGameCmds::USER_MARCH_INFO), march));
    }
    return out;
  });
  // Started last, when the rules and handlers are in place. The walker uses `this` and the server,
  // so the server must outlive this object.
  if (m_state->rules.walk) m_walker = std::jthread([this](std::stop_token stop) { Walk(stop); });
}

MarchAnswers::~MarchAnswers() = default;

void MarchAnswers::Walk(std::stop_token stop) {
  std::vector<world::UserMarchInfo> due;
  std::unique_lock lock(m_state->lock);
  while (!stop.stop_requested()) {
    // The predicate is always false, so the wait ends after 50 ms or on a stop. It releases the
    // lock meanwhile, which lets the handlers work.
    m_state->wake.wait_for(lock, stop, std::chrono::milliseconds(50), [] { return false; });
    const int now = m_state->Now();
    for (int64_t id : m_state->order) {
      world::UserMarchInfo& march = m_state->marches.at(id);
      // A march takes at most one step per check, so one that is long overdue still pushes each
      // state in turn.
      if (DueTime(march) > now) continue;
      NextState(march, now);
      due.push_back(march);
    }
    // Unlocked so that onState may call methods such as March(), which take the same lock.
    lock.unlock();
    for (const auto& march : due) {
      m_state->Told(march);
      m_server.Push(ServerPacket::Of(ToInt(Network::TcpServerGameCmds::USER_MARCH_INFO), march));
    }
    due.clear();
    lock.lock();
  }
}

world::UserMarchInfo MarchAnswers::March(int64_t marchId) const {
  std::lock_guard lock(m_state->lock);
  const auto found = m_state->marches.find(marchId);
  return found == m_state->marches.end() ? world::UserMarchInfo() : found->second;
}

std::vector<int64_t> MarchAnswers::MarchIds() const {
  std::lock_guard lock(m_state->lock);
  return m_state->order;
}

// Moves the march on at once, whether or not its time has come; an unknown id changes and pushes
// nothing.
void MarchAnswers::PushNextState(int64_t marchId) {
  world::UserMarchInfo march;
  {
    std::lock_guard lock(m_state->lock);
    auto found = m_state->marches.find(marchId);
    if (found == m_state->marches.end()) return;
    NextState(found->second, m_state->Now());
    march = found->second;
  }
  m_state->Told(march);
  m_server.Push(ServerPacket::Of(ToInt(Network::TcpServerGameCmds::USER_MARCH_INFO), march));
}

void MarchAnswers::PushMarch(const world::UserMarchInfo& march) {
  Keep(march);
  m_server.Push(ServerPacket::Of(ToInt(Network::TcpServerGameCmds::USER_MARCH_INFO), march));
}

void MarchAnswers::Keep(const world::UserMarchInfo& march) {
  std::lock_guard lock(m_state->lock);
  const int64_t id = march.marchinfo().marchid();
  // Checked before the assignment below, which would insert the id. A replaced march keeps its
  // place in the order.
  if (!m_state->marches.contains(id)) m_state->order.push_back(id);
  m_state->marches[id] = march;
}

ServerPacket MarchAnswers::MarchList() const {
  world::UserMarchList list;
  std::lock_guard lock(m_state->lock);
  for (int64_t id : m_state->order) *list.add_march() = m_state->marches.at(id);
  return ServerPacket::Of(ToInt(Network::TcpServerGameCmds::USER_MARCH_LIST), list);
}

void MarchAnswers::PushMarchList() const {
  m_server.Push(MarchList());
}

void MarchAnswers::PushMarchListAt(FakeGameServer::Millis afterAccept) const {
  m_server.PushAt(afterAccept, MarchList());
}

void MarchAnswers::PushOtherMarch(const world::MarchInfo& march) const {
  m_server.Push(ServerPacket::Of(ToInt(Network::TcpServerGameCmds::MARCH_INFO), march));
}

void MarchAnswers::PushIncoming(const world::WatchtowerInfo& report) {
  {
    std::lock_guard lock(m_state->lock);
    // Only the returning state ends an incoming march; the client is sent the report in either
    // case.
    if (report.state() == kReturning)
      m_state->incoming.erase(report.marchid());
    else
      m_state->incoming[report.marchid()] = report;
  }
  m_server.Push(ServerPacket::Of(ToInt(Network::TcpServerGameCmds::WATCHTOWER_INFO_PUSH), report));
}

std::vector<world::WatchtowerInfo> MarchAnswers::Incoming() const {
  std::lock_guard lock(m_state->lock);
  std::vector<world::WatchtowerInfo> out;
  for (const auto& [id, report] : m_state->incoming) out.push_back(report);
  return out;
}

void MarchAnswers::FailNextMarch(int status) {
  std::lock_guard lock(m_state->lock);
  // Only a status above 0 makes a request fail; 0 withdraws a failure that was set but not yet
  // used.
  m_state->rules.errorOnMarch = status;
}

}  // namespace support
