/*
 * Plays the server's part for soldiers and traps: each handler changes the kept record and answers
 * with the record as it is after the change. Soldiers live in an ArmyBook that other answers may
 * share and that has its own lock; traps and queue ids live in the State under a second lock. When
 * queue answers are given, trap builds and hiding start a timed queue and hand it a callback,
 * which later settles the records and returns the pushes to send. The handlers hold the State by
 * shared pointer, so they do not depend on the ArmyAnswers object.
 */
#include "tests/support/ArmyAnswers.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <mutex>

#include "net/TCPGameServerCmds.h"
#include "net/proto/request.pb.h"

namespace support {

namespace {
// Pushes come from TcpServerGameCmds and requests from TCPGameServerCmds, two enums whose names
// are easily mixed up.
constexpr int kTrapPush = Network::ToInt(Network::TcpServerGameCmds::TRAP_SINGLE_INFO);
constexpr int kArmyPush = Network::ToInt(Network::TcpServerGameCmds::ARMY_SINGLE_INFO);
constexpr int kQueuePush = Network::ToInt(Network::TcpServerGameCmds::QUEUE_INFO);
constexpr int kTrainingQueue = 2;
constexpr int kTrapBuildingQueue = 3;
constexpr int kShelterQueue = 10;
}  // namespace

// `lock` guards the traps and nextQid, while the soldiers are guarded by book->lock. The book and
// the clock offset are set in the constructor before any handler is registered and are only read
// afterwards.
struct ArmyAnswers::State {
  std::mutex lock;
  std::shared_ptr<ArmyBook> book;
  std::map<int, response::UserTrap> traps;
  int64_t clockOffset = 0;  // the server's clock ahead of this machine's, as its login tells
  int nextQid = 5001;

  // Call with the lock held. An unknown id gets an empty record that stays in the map, so use it
  // for changes and not for plain lookups.
  response::UserTrap& TrapOf(int id) {
    auto& trap = traps[id];
    trap.set_trapid(id);
    return trap;
  }
};

ArmyAnswers::ArmyAnswers(FakeGameServer& server, const response::LoginResponse& seed,
                         std::shared_ptr<ArmyBook> armies, QueueAnswers* queues)
    : m_state(std::make_shared<State>()) {
  // A given book is used as it is and the seed's army list is then ignored; the two are not
  // merged. Traps come from the seed either way.
  m_state->book = armies ? std::move(armies) : ArmyBook::From(seed);
  for (const auto& trap : seed.usertraplist()) m_state->traps[trap.trapid()] = trap;
  // With a login time of 1010 and a local clock of 1000 the offset is 10, and it is added to every
  // time sent later. A seed without a server time leaves it at 0.
  if (seed.servertime() > 0) m_state->clockOffset = seed.servertime() - std::time(nullptr);

  constexpr int train = Network::ToInt(Network::TCPGameServerCmds::ARMY_TRAIN);
  server.AnswerWith(train, [state = m_state](const ClientPacket& packet) {
    const auto req = packet.Request<request::BuildingReq>();
    const int count = std::max(req.item1().itemcount(), 0);
    // Both locks are needed, one for nextQid and one for the soldiers. Code that takes both must
    // keep this order, or two threads could each wait for the other.
    std::lock_guard guard(state->lock);
    std::lock_guard book(state->book->lock);
    auto& army = state->book->Of(req.item1().itemid());
    std::vector<ServerPacket> out;
    if (req.isimmediately()) {
      army.set_freecount(army.freecount() + count);
      out.push_back(ServerPacket::Of(train, army));
    } else {
      const int now = static_cast<int>(std::time(nullptr) + state->clockOffset);
      army.set_training(army.training() + count);
      // Ten soldiers started at 1000 finish at 1020, at 2 seconds each. The queue below carries
      // the same finish time, so record and queue agree.
      army.set_trainfinishtime(now + count * kTrainSecondsPerSoldier);
      response::UserQueue queue;
      queue.set_qid(state->nextQid++);
      queue.set_type(kTrainingQueue);
      queue.set_itemid(army.armyid());
      queue.set_amount(count);
      queue.set_starttime(now);
      queue.set_finishtime(army.trainfinishtime());
      queue.set_endtime(army.trainfinishtime());
      out.push_back(ServerPacket::Of(train, army));
      out.push_back(ServerPacket::Of(kQueuePush, queue));
    }
    out.push_back(ServerPacket::Of(kArmyPush, army));
    return out;
  });

  constexpr int dismiss = Network::ToInt(Network::TCPGameServerCmds::ARMY_DISMISS);
  server.AnswerWith(dismiss, [state = m_state](const ClientPacket& packet) {
    const auto item = packet.Request<request::BuildingReq>().item1();
    std::lock_guard guard(state->book->lock);
    auto& army = state->book->Of(item.itemid());
    // The count is held between 0 and what is free: with 5 free, a request for 8 removes 5 and a
    // negative one removes nothing. The inner max keeps the upper bound from falling below 0, as
    // std::clamp requires.
    army.set_freecount(army.freecount() -
                       std::clamp<int64_t>(item.itemcount(), 0, std::max<int64_t>(army.freecount(), 0)));
    return std::vector{ServerPacket::Of(dismiss, army)};
  });

  // The changed trap as the reply of cmd, then as the trap push.
  auto trapAnswer = [&server, state = m_state](int cmd, void (*change)(response::UserTrap&, int count)) {
    server.AnswerWith(cmd, [state, cmd, change](const ClientPacket& packet) {
      const auto item = packet.Request<request::BuildingReq>().item1();
      std::lock_guard guard(state->lock);
      auto& trap = state->TrapOf(item.itemid());
      change(trap, item.itemcount());
      return std::vector{ServerPacket::Of(cmd, trap), ServerPacket::Of(kTrapPush, trap)};
    });
  };
  constexpr int trapTrain = Network::ToInt(Network::TCPGameServerCmds::TRAP_TRAIN);
  // Without queues a trap order only raises the training count, and no handler for hiding is
  // registered. With them, `queues` is kept as a raw pointer in the handlers and must live as long
  // as they can be called.
  if (!queues) {
    trapAnswer(trapTrain, [](response::UserTrap& trap, int count) {
      trap.set_training(trap.training() + std::max(count, 0));
    });
  } else {
    server.AnswerWith(trapTrain, [state = m_state, queues](const ClientPacket& packet) {
      const auto item = packet.Request<request::BuildingReq>().item1();
      const int id = item.itemid();
      const int count = std::max(item.itemcount(), 0);
      std::lock_guard guard(state->lock);
      auto& trap = state->TrapOf(id);
      trap.set_training(trap.training() + count);
      // The build's end: the traps are ready.
      auto built = [state, id, count](const response::UserQueue&, bool finished) {
        std::lock_guard end(state->lock);
        auto& done = state->TrapOf(id);
        done.set_training(std::max(done.training() - count, 0));
        if (finished) done.set_trapamount(done.trapamount() + count);
        return std::vector{ServerPacket::Of(kTrapPush, done)};
      };
      // The lock is still held here and `built` takes the same one, so the callback must run only
      // after this handler has returned.
      const auto queue = queues->Start(kTrapBuildingQueue, id, count, count * kBuildSecondsPerTrap, built);
      return std::vector{ServerPacket::Of(trapTrain, trap), ServerPacket::Of(kQueuePush, queue)};
    });

    constexpr int hide = Network::ToInt(Network::TCPGameServerCmds::ARMY_HIDDEN);
    server.AnswerWith(hide, [state = m_state, queues](const ClientPacket& packet) {
      const auto req = packet.Request<request::ArmyListReq>();
      std::lock_guard guard(state->book->lock);
      std::vector<std::pair<int, int64_t>> hidden;
      int64_t total = 0;
      for (const auto& entry : req.armylist()) {
        auto& army = state->book->Of(entry.item().itemid());
        // Each entry is limited by what the earlier ones left. If a soldier with 10 free is listed
        // twice with 6, the first takes 6 and the second 4, and `hidden` keeps both amounts for
        // the way back.
        const int64_t taken =
            std::clamp<int64_t>(entry.item().itemcount(), 0, std::max<int64_t>(army.freecount(), 0));
        army.set_freecount(army.freecount() - taken);
        army.set_hiding(static_cast<int>(army.hiding() + taken));
        hidden.emplace_back(army.armyid(), taken);
        total += taken;
      }
      response::UserArmyList list;
      // Filled after all entries are applied, so the list shows the final counts, and it covers
      // every stack of the book, not only those that were hidden.
      for (const auto& [id, army] : state->book->armies) *list.add_armylist() = army;
      // The shelter's end, or its recall: the soldiers come home.
      auto back = [state, hidden](const response::UserQueue&, bool) {
        std::lock_guard end(state->book->lock);
        std::vector<ServerPacket> out;
        for (const auto& [id, taken] : hidden) {
          auto& army = state->book->Of(id);
          const int64_t home = std::min<int64_t>(taken, std::max(army.hiding(), 0));
          army.set_hiding(static_cast<int>(army.hiding() - home));
          army.set_freecount(army.freecount() + home);
          out.push_back(ServerPacket::Of(kArmyPush, army));
        }
        return out;
      };
      // Codes outside 1 to 4 are pulled into that range: 0 gives 600 seconds, 2 gives 1200 and 9
      // gives 2400.
      const int seconds = std::clamp(req.code(), 1, 4) * kShelterSecondsPerDuration;
      // The total is summed in 64 bits and capped at the largest int for the queue's amount. As
      // with trap builds, the callback needs the lock held here and must not run inside Start.
      const auto queue = queues->Start(kShelterQueue, 0,
                                       static_cast<int>(std::min<int64_t>(total, 2147483647)), seconds, back);
      return std::vector{ServerPacket::Of(hide, list), ServerPacket::Of(kQueuePush, queue)};
    });
  }
  trapAnswer(Network::ToInt(Network::TCPGameServerCmds::TRAP_DISMISS),
             [](response::UserTrap& trap, int count) {
               trap.set_trapamount(trap.trapamount() - std::clamp(count, 0, std::max(trap.trapamount(), 0)));
             });
}

response::UserArmy ArmyAnswers::Army(int armyId) const {
  std::lock_guard guard(m_state->book->lock);
  // Uses find rather than Of(), which would add an empty stack that then shows up in the list sent
  // for hiding.
  const auto found = m_state->book->armies.find(armyId);
  return found == m_state->book->armies.end() ? response::UserArmy() : found->second;
}

response::UserTrap ArmyAnswers::Trap(int trapId) const {
  std::lock_guard guard(m_state->lock);
  const auto found = m_state->traps.find(trapId);
  return found == m_state->traps.end() ? response::UserTrap() : found->second;
}

}  // namespace support
