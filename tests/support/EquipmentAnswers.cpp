/*
 * Keeps the player's pieces and the running forge jobs in one State, shared by two command
 * handlers and a timer thread under one lock. The handlers run on the fake server's own thread,
 * change the pieces and add jobs. The timer thread looks for due jobs about every 50 ms and pushes
 * their ends. A job leaves the map as it is taken for pushing, so its end goes out once.
 */
#include "tests/support/EquipmentAnswers.h"

#include <chrono>
#include <ctime>
#include <mutex>

#include "net/TCPGameServerCmds.h"
#include "net/proto/request.pb.h"

namespace support {

namespace {
constexpr int kForge = Network::ToInt(Network::TCPGameServerCmds::FORGE_EQUIPMENT);
constexpr int kDismantle = Network::ToInt(Network::TCPGameServerCmds::DISASSEMBLE_EQUIPMENT);
constexpr int kQueueInfo = 10001;
}  // namespace

// Held through a shared_ptr by the handlers too, because their rules stay in the server after the
// EquipmentAnswers object is gone. The server is a plain pointer and must outlive the timer
// thread.
struct EquipmentAnswers::State {
  FakeGameServer* server = nullptr;
  mutable std::mutex lock;
  std::map<int, response::UserEquipment> pieces;  // by equipId
  std::map<int, response::UserQueue> queues;      // running jobs by queue id
  int nextEquipId = 1;
  int nextQid = kFirstQid;
  int queueSeconds = 0;
  int64_t clockOffset = 0;  // the server's clock ahead of this machine's, as its login tells

  // Seconds on the server's clock: a login time of 1000 read when this machine says 400 gives an
  // offset of 600, and 410 here is then 1010.
  int Now() const { return static_cast<int>(std::time(nullptr) + clockOffset); }

  // The ended records of the jobs due by `until` (all of them without a bound), taken out.
  std::vector<response::UserQueue> TakeEnded(std::optional<int> until) {
    std::vector<response::UserQueue> ended;
    std::lock_guard guard(lock);
    for (auto it = queues.begin(); it != queues.end();) {
      // A job whose finishtime equals the bound counts as due.
      if (until && it->second.finishtime() > *until) {
        ++it;
        continue;
      }
      it->second.set_pushstate(3);
      ended.push_back(it->second);
      it = queues.erase(it);
    }
    return ended;
  }
  void PushEnded(std::optional<int> until) {
    // TakeEnded has released the lock by now, so the pushes go out without holding it.
    for (const auto& queue : TakeEnded(until)) server->Push(ServerPacket::Of(kQueueInfo, queue));
  }
};

void EquipmentAnswers::WithEquipment(response::LoginResponse& reply,
                                     const std::vector<std::pair<int, int>>& pieces, int equipSpace) {
  for (const auto& [equipId, itemId] : pieces) {
    auto* piece = reply.add_userequipment();
    piece->set_equipid(equipId);
    piece->set_itemid(itemId);
  }
  reply.set_equipspace(equipSpace);
}

EquipmentAnswers::EquipmentAnswers(FakeGameServer& server, const response::LoginResponse& seed,
                                   int queueSeconds)
    : m_state(std::make_shared<State>()) {
  m_state->server = &server;
  m_state->queueSeconds = queueSeconds;
  // A seed without a server time leaves the offset at 0, which is this machine's clock.
  if (seed.servertime() > 0) m_state->clockOffset = seed.servertime() - std::time(nullptr);
  for (const auto& piece : seed.userequipment()) {
    m_state->pieces[piece.equipid()] = piece;
    // New ids start above the highest seeded one: pieces 3 and 7 make the next id 8.
    m_state->nextEquipId = std::max(m_state->nextEquipId, piece.equipid() + 1);
  }

  server.AnswerWith(kForge, [state = m_state](const ClientPacket& packet) {
    const auto req = packet.Request<request::EquipmentReq>();
    std::lock_guard guard(state->lock);
    response::UserEquipment piece;
    // An id above 0 means an upgrade, which keeps the equipId; otherwise a new piece is made from
    // the requested itemid.
    if (req.equipmentid() > 0) {
      auto& owned = state->pieces[req.equipmentid()];
      owned.set_equipid(req.equipmentid());
      owned.set_itemid(owned.itemid() + 1);
      piece = owned;
    } else {
      piece.set_equipid(state->nextEquipId++);
      piece.set_itemid(req.itemid());
      state->pieces[piece.equipid()] = piece;
    }
    // The finished piece is answered at once even for a queued job; the queue record follows it as
    // a second packet and does not hold the change back.
    std::vector replies{ServerPacket::Of(kForge, piece)};
    if (!req.isimmediately()) {
      response::UserQueue queue;
      queue.set_qid(state->nextQid++);
      queue.set_type(kEquipQueue);
      queue.set_itemid(piece.itemid());
      queue.set_starttime(state->Now());
      queue.set_finishtime(state->Now() + state->queueSeconds);
      queue.set_endtime(queue.finishtime());
      state->queues[queue.qid()] = queue;
      replies.push_back(ServerPacket::Of(kQueueInfo, queue));
    }
    return replies;
  });

  server.AnswerWith(kDismantle, [state = m_state](const ClientPacket& packet) {
    const auto req = packet.Request<request::EquipmentReq>();
    std::lock_guard guard(state->lock);
    response::UserEquipment piece;
    piece.set_equipid(req.equipmentid());
    // An id that is not held is answered with a piece carrying just that id.
    if (const auto found = state->pieces.find(req.equipmentid()); found != state->pieces.end()) {
      piece = found->second;
      state->pieces.erase(found);
    }
    return std::vector{ServerPacket::Of(kDismantle, piece)};
  });

  m_timer = std::jthread([state = m_state](std::stop_token stop) {
    while (!stop.stop_requested()) {
      state->PushEnded(state->Now());
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  });
}

EquipmentAnswers::~EquipmentAnswers() {
  // The timer thread sees the stop request after its current sleep, so the join can take about 50
  // ms.
  m_timer.request_stop();
  if (m_timer.joinable()) m_timer.join();
}

std::optional<response::UserEquipment> EquipmentAnswers::Piece(int equipId) const {
  std::lock_guard guard(m_state->lock);
  const auto found = m_state->pieces.find(equipId);
  if (found == m_state->pieces.end()) return std::nullopt;
  return found->second;
}

// Without a bound, jobs end here whatever their finishtime; the timer then finds them gone.
void EquipmentAnswers::EndQueues() {
  m_state->PushEnded(std::nullopt);
}

}  // namespace support
