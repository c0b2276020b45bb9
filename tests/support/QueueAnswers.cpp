/*
 * Runs the player's timed queues from one State, which the command answers and a timer thread
 * share under its mutex. The constructor seeds that State from the login, registers the answers
 * and starts the timer last. A queue ends by having its push state set to 2 or 3 and stays in the
 * map, so whatever looks for a live queue has to go through Runs. Functions of other answer sets
 * that follow a queue's end are taken out under the lock but called after it is released, because
 * they may come back here to start another queue.
 */
#include "tests/support/QueueAnswers.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <mutex>
#include <utility>
#include <vector>

#include "net/TCPGameServerCmds.h"
#include "net/proto/DataHelper.h"
#include "net/proto/alliance.pb.h"
#include "net/proto/request.pb.h"

namespace support {

using Network::TCPGameServerCmds;
using Network::ToInt;

// Held by shared pointer in every answer and in the timer, so it lives as long as the last of
// them. The server is a plain pointer: it must outlive the timer thread, which pushes through it.
struct QueueAnswers::State {
  FakeGameServer* server = nullptr;
  mutable std::mutex lock;
  std::map<int, response::UserQueue> queues;  // by queue id
  common::UserResource resource;
  std::map<int, int> bag;  // item id -> count
  std::map<int, SpeedUpItem> items;
  std::map<int, EndAnswer> endings;  // by queue id: the queues other answer sets started
  LoginPart loginPart;               // another answer set's part of the login reply
  std::shared_ptr<ArmyBook> book;
  int nextQid = 1001;
  // Added to the machine's time in Now. A login whose server time is 1000 seconds ahead gives 1000
  // here, and queue times from that login then compare correctly with the current moment. It stays
  // 0 when the login gives no server time.
  int64_t clockOffset = 0;  // the server's clock ahead of this machine's, as its login tells

  int Now() const { return static_cast<int>(std::time(nullptr) + clockOffset); }
  // The ending of a queue another answer set started, taken out (lock held); empty for others.
  EndAnswer TakeEnding(int qid) {
    // Moved out and erased in one go, so an ending runs at most once, whichever of the cancel and
    // the timer comes first. Callers must test the result, since calling an empty function throws.
    const auto found = endings.find(qid);
    if (found == endings.end()) return {};
    EndAnswer ended = std::move(found->second);
    endings.erase(found);
    return ended;
  }
};

namespace {

constexpr int kTreat = ToInt(TCPGameServerCmds::ARMY_TREAT);
constexpr int kSpeedUp = ToInt(TCPGameServerCmds::QUEUE_SPEEDUP);
constexpr int kFree = ToInt(TCPGameServerCmds::FREE_SPEED_UP);
constexpr int kCancel = ToInt(TCPGameServerCmds::QUEUE_CANCEL);
constexpr int kHelp = ToInt(TCPGameServerCmds::QUEUE_REQUEST_HELP);
constexpr int kAllianceHelp = ToInt(TCPGameServerCmds::QYR_NEED_HELP);
constexpr int kQueueInfo = 10001;
constexpr int kResourceInfo = 10002;
constexpr int kArmyPush = 10006;
constexpr int kHealing = 4;

bool HasEnded(const response::UserQueue& queue) {
  return queue.pushstate() == 2 || queue.pushstate() == 3;
}

// A held queue (start below 1) runs until the server changes it; a counting one until its finish.
bool Runs(const response::UserQueue& queue, int now) {
  // The finish second itself counts as ended: a queue finishing at 1000 runs at 999 and no longer
  // at 1000. The timer uses the same bound.
  return !HasEnded(queue) && (queue.starttime() < 1 || queue.finishtime() > now);
}

// The record that tells the client a queue has ended (3: finished, 2: removed).
response::UserQueue Ended(response::UserQueue queue, int state) {
  queue.set_pushstate(state);
  return queue;
}

ServerPacket Refused(int cmd) {
  return ServerPacket{cmd, QueueAnswers::kRefused, {}};
}

}  // namespace

std::map<int, QueueAnswers::SpeedUpItem> QueueAnswers::SampleItems() {
  return {{200010, {300, 20}}};
}

QueueAnswers::QueueAnswers(FakeGameServer& server, std::optional<response::LoginResponse> login,
                           std::map<int, SpeedUpItem> items, std::shared_ptr<ArmyBook> armies)
    : m_state(std::make_shared<State>()) {
  State& seed = *m_state;
  seed.server = &server;
  seed.items = std::move(items);
  seed.book = armies ? std::move(armies) : ArmyBook::From(login.value_or(response::LoginResponse()));
  // Without a login the queues, bag and resources start empty, the clock offset is 0, and no
  // answer to the login command is registered below.
  if (login) {
    for (const auto& queue : login->queues()) seed.queues[queue.qid()] = queue;
    seed.resource = login->resource();
    if (login->servertime() > 0) seed.clockOffset = login->servertime() - std::time(nullptr);
    for (const auto& item : login->items().items()) seed.bag[item.itemid()] = item.itemcount();
  }
  const std::shared_ptr<State> state = m_state;

  if (login) {
    server.AnswerWith(1, [state, reply = *login](const ClientPacket& packet) {
      // Works on a copy of the login, so each reply starts from the original. Queues, server time,
      // resources and items are then replaced with the kept ones, so that a client logging in
      // again sees what its earlier requests changed.
      response::LoginResponse current = reply;
      std::lock_guard guard(state->lock);
      current.clear_queues();
      const int now = state->Now();
      current.set_servertime(now);
      for (const auto& [qid, queue] : state->queues)
        if (Runs(queue, now)) *current.add_queues() = queue;
      *current.mutable_resource() = state->resource;
      current.mutable_items()->clear_items();
      for (const auto& [id, count] : state->bag) {
        auto* item = current.mutable_items()->add_items();
        item->set_itemid(id);
        item->set_itemcount(count);
      }
      // Runs last so that it can override anything set above. The mutex is held and not recursive,
      // so the part must not call Start, Queue or SetLoginPart, which would deadlock.
      if (state->loginPart) state->loginPart(packet, current);
      return std::vector{ServerPacket::Of(1, current)};
    });
  }

  server.AnswerWith(kTreat, [state](const ClientPacket& packet) {
    const auto req = packet.Request<request::ArmyListReq>();
    int soldiers = 0;
    // Negative counts are taken as 0, so they cannot shorten the healing. Three soldiers give 3 *
    // 20 = 60 seconds; a total of 0 is refused below.
    for (const auto& entry : req.armylist()) soldiers += std::max(0, entry.item().itemcount());
    std::lock_guard guard(state->lock);
    const int now = state->Now();
    for (const auto& [qid, queue] : state->queues)
      if (queue.type() == kHealing && Runs(queue, now)) return std::vector{Refused(kTreat)};  // one at a time
    if (soldiers <= 0) return std::vector{Refused(kTreat)};
    response::UserQueue queue;
    queue.set_qid(state->nextQid++);
    queue.set_type(kHealing);
    queue.set_amount(soldiers);
    queue.set_starttime(now);
    queue.set_finishtime(now + soldiers * kHealSecondsPerSoldier);
    queue.set_endtime(queue.finishtime());
    state->queues[queue.qid()] = queue;
    // The reply to the command comes first, then the same record as a queue push, then one army
    // push for each kind found in the book.
    std::vector out{ServerPacket::Of(kTreat, queue), ServerPacket::Of(kQueueInfo, queue)};
    // The wounded taken into healing, kind by kind, as army pushes after the queue.
    std::lock_guard book(state->book->lock);
    for (const auto& entry : req.armylist()) {
      const auto found = state->book->armies.find(entry.item().itemid());
      if (found == state->book->armies.end()) continue;
      response::UserArmy& army = found->second;
      // Limits what moves to the wounded there are: 8 asked with 5 wounded moves 5, and a negative
      // count moves 0. Wounded plus healing therefore stays the same for the kind.
      const int64_t taken =
          std::clamp<int64_t>(entry.item().itemcount(), 0, std::max<int64_t>(army.wounded(), 0));
      army.set_wounded(army.wounded() - taken);
      army.set_healing(static_cast<int>(army.healing() + taken));
      out.push_back(ServerPacket::Of(kArmyPush, army));
    }
    return out;
  });

  server.AnswerWith(kSpeedUp, [state](const ClientPacket& packet) {
    const auto req = packet.Request<request::BuildingReq>();
    std::lock_guard guard(state->lock);
    const int now = state->Now();
    const auto found = state->queues.find(req.item1().itemid());
    if (found == state->queues.end() || !Runs(found->second, now)) return std::vector{Refused(kSpeedUp)};
    response::UserQueue& queue = found->second;
    std::vector<ServerPacket> out;
    // No item id means finishing at once for diamonds. The client sends the price and it is only
    // checked to be at least 1 and covered by the kept gold; the finish time then becomes now,
    // which makes Runs false below.
    if (req.item2().itemid() == 0) {
      // Finished at once for the diamonds the client priced, which must be there.
      const int64_t price = req.costres().gold();
      if (price < 1 || price > state->resource.gold()) return std::vector{Refused(kSpeedUp)};
      state->resource.set_gold(state->resource.gold() - price);
      queue.set_finishtime(now);
      out.push_back(ServerPacket{kSpeedUp, 0, {}});
      out.push_back(ServerPacket::Of(kResourceInfo, state->resource));
    } else {
      const auto item = state->items.find(req.item2().itemid());
      const int count = req.item2().itemcount();
      if (item == state->items.end() || count < 1) return std::vector{Refused(kSpeedUp)};
      // Indexing the bag creates an entry of 0 for an item never held, so the check for owned
      // items needs no separate case for a missing one. Buying and using at once leaves this count
      // alone.
      int& owned = state->bag[item->first];
      if (req.isimmediately()) {
        // Bought and used at once: one item for its price.
        if (count != 1 || item->second.price > state->resource.gold()) return std::vector{Refused(kSpeedUp)};
        state->resource.set_gold(state->resource.gold() - item->second.price);
        out.push_back(ServerPacket::Of(kResourceInfo, state->resource));
      } else {
        if (owned < count) return std::vector{Refused(kSpeedUp)};
        owned -= count;
      }
      // Never earlier than now. With 700 seconds left, two items of 300 leave 100; three would go
      // past the finish and give now, which ends the queue.
      queue.set_finishtime(std::max(now, queue.finishtime() - item->second.seconds * count));
      common::ItemSpec left;
      left.set_itemid(item->first);
      left.set_itemcount(owned);
      // Put in front because a purchase has already added its resource push, and the command's own
      // reply goes out first.
      out.insert(out.begin(), ServerPacket::Of(kSpeedUp, left));
    }
    queue.set_endtime(queue.finishtime());
    // The pushed record is decided before the kept one is marked, and both end up with state 3.
    // The mark also makes the timer pass over this queue, so its completion is not pushed twice.
    out.push_back(ServerPacket::Of(kQueueInfo, Runs(queue, now) ? queue : Ended(queue, 3)));
    if (!Runs(queue, now)) queue.set_pushstate(3);
    return out;
  });

  server.AnswerWith(kFree, [state](const ClientPacket& packet) {
    const auto req = packet.Request<request::BuildingReq>();
    std::lock_guard guard(state->lock);
    const int now = state->Now();
    const auto found = state->queues.find(req.item1().itemid());
    // The allowance includes its limit: with 300 seconds left the request is accepted, with 301 it
    // is refused.
    if (found == state->queues.end() || !Runs(found->second, now) ||
        found->second.finishtime() - now > kFreeSeconds)
      return std::vector{Refused(kFree)};
    found->second.set_pushstate(3);
    return std::vector{ServerPacket::Of(kFree, found->second)};
  });

  server.AnswerWith(kCancel, [state](const ClientPacket& packet) {
    const auto req = packet.Request<request::ItemReq>();
    std::unique_lock guard(state->lock);
    const auto found = state->queues.find(req.item().itemid());
    if (found == state->queues.end() || !Runs(found->second, state->Now()))
      return std::vector{Refused(kCancel)};
    found->second.set_pushstate(2);
    std::vector out{ServerPacket::Of(kQueueInfo, found->second)};
    // Copied while the lock is held, because the ending is called after the unlock, when the kept
    // record may be changed by another thread.
    const response::UserQueue cancelled = found->second;
    const EndAnswer ended = state->TakeEnding(cancelled.qid());
    guard.unlock();
    if (ended)
      for (auto& after : ended(cancelled, false)) out.push_back(std::move(after));
    return out;
  });

  // Help asked, by the queue bar (113) or from the alliance (307): the queue carries the flag.
  auto askHelp = [state](int cmd, int qid) {
    std::lock_guard guard(state->lock);
    const auto found = state->queues.find(qid);
    if (found == state->queues.end() || !Runs(found->second, state->Now())) return std::vector{Refused(cmd)};
    found->second.set_helpflag(1);
    return std::vector{ServerPacket::Of(kQueueInfo, found->second)};
  };
  server.AnswerWith(kHelp, [askHelp](const ClientPacket& packet) {
    return askHelp(kHelp, packet.Request<request::BuildingReq>().item1().itemid());
  });
  server.AnswerWith(kAllianceHelp, [askHelp](const ClientPacket& packet) {
    return askHelp(kAllianceHelp, packet.Request<alliance::AllianceReq>().intparam());
  });

  m_timer = std::jthread([state](std::stop_token stop) {
    while (!stop.stop_requested()) {
      // Ended queues are gathered under the lock and pushed after it is released. Marking them
      // with state 3 in the same pass keeps the next one, about 50 milliseconds later, from
      // gathering them again. Held queues, with a start below 1, are passed over whatever their
      // finish time.
      std::vector<std::pair<response::UserQueue, EndAnswer>> due;
      {
        std::lock_guard guard(state->lock);
        const int now = state->Now();
        for (auto& [qid, queue] : state->queues) {
          if (HasEnded(queue) || queue.starttime() < 1 || queue.finishtime() > now) continue;
          queue.set_pushstate(3);
          due.emplace_back(queue, state->TakeEnding(qid));
        }
      }
      for (const auto& [queue, ended] : due) {
        state->server->Push(ServerPacket::Of(kQueueInfo, queue));
        if (ended)
          for (const auto& packet : ended(queue, true)) state->server->Push(packet);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  });
}

QueueAnswers::~QueueAnswers() {
  // The thread looks at the stop request once a round, so the join may wait for the current pushes
  // and the 50 millisecond sleep.
  m_timer.request_stop();
  if (m_timer.joinable()) m_timer.join();
}

// Takes the lock itself, so an ending may call it but a login part may not. Nothing is sent from
// here. A queue of 0 seconds is due at the timer's next pass, so its ending can go out before a
// caller that is slow to send the record.
response::UserQueue QueueAnswers::Start(int type, int itemId, int amount, int seconds, EndAnswer ended) {
  std::lock_guard guard(m_state->lock);
  const int now = m_state->Now();
  response::UserQueue queue;
  queue.set_qid(m_state->nextQid++);
  queue.set_type(type);
  queue.set_itemid(itemId);
  queue.set_amount(amount);
  queue.set_starttime(now);
  queue.set_finishtime(now + seconds);
  queue.set_endtime(queue.finishtime());
  m_state->queues[queue.qid()] = queue;
  if (ended) m_state->endings[queue.qid()] = std::move(ended);
  return queue;
}

// Returns a copy, also for a queue that has ended: its push state is then 2 or 3. Only an id never
// kept gives nullopt.
std::optional<response::UserQueue> QueueAnswers::Queue(int qid) const {
  std::lock_guard guard(m_state->lock);
  const auto found = m_state->queues.find(qid);
  if (found == m_state->queues.end()) return std::nullopt;
  return found->second;
}

void QueueAnswers::SetLoginPart(LoginPart part) {
  std::lock_guard guard(m_state->lock);
  m_state->loginPart = std::move(part);
}

}  // namespace support
