/*
 * Answers the hero commands from one in-memory State that the command handlers, the timer thread
 * and the public methods share under its mutex. The constructor seeds State from the login reply,
 * registers a handler per command and last starts the timer. A handler changes the kept hero or
 * bag and returns its packets; a rise that isn't immediate only becomes an entry in rises.
 * EndRises, run by the timer and by FinishRises, later takes that entry out, applies it and pushes
 * the result through m_server, so the server must outlive this object.
 */
#include "tests/support/HeroAnswers.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <mutex>

#include "net/TCPGameServerCmds.h"
#include "net/proto/request.pb.h"

namespace support {

// None of these methods takes the lock: the caller must hold it, since the mutex isn't recursive.
struct HeroAnswers::State {
  std::mutex lock;
  std::map<int, common::UserHero> heroes;
  HeroAnswerRules rules;
  std::map<int, response::UserQueue> rises;                 // running rise queues by queue id
  std::map<int, int> bag;                                   // item id -> count, seeded from the login reply
  std::map<int, std::vector<std::pair<int, int>>> recipes;  // 223: item id -> materials used
  int nextQid = 5001;
  int64_t clockOffset = 0;  // the server's clock ahead of this machine's, as its login tells

  // With a login time of 1100 read when this machine's clock says 1000, the offset is 100 and each
  // later reading is 100 ahead too.
  int Now() const { return static_cast<int>(std::time(nullptr) + clockOffset); }

  // Creates the hero when the id is new, so a command for an unseeded hero works on a fresh
  // record. The reference stays valid while other heroes are added, but may be used only under the
  // lock.
  common::UserHero& Of(int heroId) {
    auto& hero = heroes[heroId];
    hero.set_heroid(heroId);
    return hero;
  }
  // Changes the bag by delta of each item; the new counts as one item list push.
  response::UserItems ChangeBag(const std::vector<std::pair<int, int>>& deltas) {
    response::UserItems changed;
    for (const auto& [id, delta] : deltas) {
      int& count = bag[id];
      // Counts stop at zero: 2 held with a delta of -5 gives 0, and 0 is what the push reports. An
      // item not yet in the bag starts from 0.
      count = std::max(0, count + delta);
      auto* spec = changed.add_items();
      spec->set_itemid(id);
      spec->set_itemcount(count);
    }
    return changed;
  }
  // Adds experience and takes the levels it pays for.
  void AddExp(common::UserHero& hero, int64_t exp) {
    // heroexp counts within the current level, not in total. With levelXp {0, 100, 200}, a level 1
    // hero holding 50 who gains 300 has 350, pays 100 for level 2 and 200 for level 3, and keeps
    // 50.
    int64_t held = hero.heroexp() + exp;
    // The lower bound keeps level 0 from reading the unused index 0, and the upper bound ends the
    // climb where the table ends; experience left over there stays on the hero.
    while (hero.level() >= 1 && static_cast<std::size_t>(hero.level()) < rules.levelXp.size() &&
           held >= rules.levelXp[static_cast<std::size_t>(hero.level())]) {
      held -= rules.levelXp[static_cast<std::size_t>(hero.level())];
      hero.set_level(hero.level() + 1);
    }
    hero.set_heroexp(held);
  }
};

namespace {

constexpr int kHeroPush = Network::ToInt(Network::TcpServerGameCmds::HERO_SINGLE_INFO);
constexpr int kQueueInfo = 10001;
constexpr int kItemList = Network::ToInt(Network::TcpServerGameCmds::ITEM_LIST_INFO);
constexpr int kRankQueue = 13;
constexpr int kQualityQueue = 14;

// Used for immediate rises and for ended queues, so both change the hero alike. A kind other than
// kRankQueue raises the quality.
void Rise(common::UserHero& hero, int kind) {
  if (kind == kRankQueue)
    hero.set_rank(hero.rank() + 1);
  else
    hero.set_quality(hero.quality() + 1);
}

int Cmd(Network::TCPGameServerCmds cmd) {
  return Network::ToInt(cmd);
}

}  // namespace

HeroAnswers::HeroAnswers(FakeGameServer& server, const response::LoginResponse& seed, HeroAnswerRules rules)
    : m_server(server), m_state(std::make_shared<State>()) {
  m_state->rules = std::move(rules);
  // A login reply without a server time leaves the offset at 0, which is this machine's own clock.
  if (seed.servertime() > 0) m_state->clockOffset = seed.servertime() - std::time(nullptr);
  for (const auto& hero : seed.userherolist()) m_state->heroes[hero.heroid()] = hero;
  // Counts are summed, so an item listed as 3 and again as 4 starts at 7.
  for (const auto& item : seed.items().items()) m_state->bag[item.itemid()] += item.itemcount();
  // The handlers capture this pointer and not the object, so State lives as long as a handler
  // does, even after the destructor has run.
  auto state = m_state;

  // The hero as the reply of cmd, then as push 10014.
  auto changeHero = [state](int cmd, auto change) {
    // The change runs with the lock held, so it must not call anything that takes the lock again.
    return [state, cmd, change](const ClientPacket& packet) {
      const auto req = packet.Request<request::HeroReq>();
      std::lock_guard guard(state->lock);
      common::UserHero& hero = state->Of(req.heroid());
      change(hero, req);
      return std::vector{ServerPacket::Of(cmd, hero), ServerPacket::Of(kHeroPush, hero)};
    };
  };
  // A rise at once, or its queue; the hero rises when the queue ends.
  auto rise = [state](int cmd, int kind) {
    return [state, cmd, kind](const ClientPacket& packet) {
      const auto req = packet.Request<request::HeroReq>();
      std::lock_guard guard(state->lock);
      common::UserHero& hero = state->Of(req.heroid());
      if (req.isimmediately()) {
        Rise(hero, kind);
        return std::vector{ServerPacket::Of(cmd, hero), ServerPacket::Of(kHeroPush, hero)};
      }
      // The queue record is all that EndRises has to go on: type carries the kind and itemid the
      // hero, so both must be set here.
      response::UserQueue queue;
      queue.set_qid(state->nextQid++);
      queue.set_type(kind);
      queue.set_itemid(hero.heroid());
      queue.set_starttime(state->Now());
      // With riseSeconds 3600, a rise started at 1000 finishes at 4600. With 0 it is due at the
      // timer's next pass.
      queue.set_finishtime(state->Now() + state->rules.riseSeconds);
      queue.set_endtime(queue.finishtime());
      state->rises[queue.qid()] = queue;
      return std::vector{ServerPacket::Of(kQueueInfo, queue), ServerPacket::Of(cmd, hero)};
    };
  };
  server.AnswerWith(Cmd(Network::TCPGameServerCmds::CMD_Hero_Up_Rank),
                    rise(Cmd(Network::TCPGameServerCmds::CMD_Hero_Up_Rank), kRankQueue));
  server.AnswerWith(Cmd(Network::TCPGameServerCmds::CMD_Hero_Up_Quality),
                    rise(Cmd(Network::TCPGameServerCmds::CMD_Hero_Up_Quality), kQualityQueue));
  const int equip = Cmd(Network::TCPGameServerCmds::CMD_Hero_Equip_Trophie);
  server.AnswerWith(equip, [state, equip](const ClientPacket& packet) {
    const auto req = packet.Request<request::HeroReq>();
    std::lock_guard guard(state->lock);
    common::UserHero& hero = state->Of(req.heroid());
    const int id = req.item().itemid();
    switch (req.position()) {
      case 1: hero.set_equipslot1(id); break;
      case 2: hero.set_equipslot2(id); break;
      case 3: hero.set_equipslot3(id); break;
      case 4: hero.set_equipslot4(id); break;
      case 5: hero.set_equipslot5(id); break;
      case 6: hero.set_equipslot6(id); break;
      default: break;
    }
    // The braces evaluate left to right, so the bag changes first and its push leads the reply and
    // the hero.
    return std::vector{ServerPacket::Of(kItemList, state->ChangeBag({{id, -1}})),
                       ServerPacket::Of(equip, hero), ServerPacket::Of(kHeroPush, hero)};
  });
  const int unlock = Cmd(Network::TCPGameServerCmds::CMD_Hero_Unlock);
  // Level, rank and quality are overwritten even for a hero already kept; the other fields stay as
  // they were.
  server.AnswerWith(unlock, changeHero(unlock, [](common::UserHero& hero, const request::HeroReq&) {
                      hero.set_level(1);
                      hero.set_rank(1);
                      hero.set_quality(1);
                    }));

  const int compose = Cmd(Network::TCPGameServerCmds::CMD_Hero_Compose_Trophie);
  server.AnswerWith(compose, [state, compose](const ClientPacket& packet) {
    const auto req = packet.Request<request::HeroReq>();
    std::lock_guard guard(state->lock);
    common::ItemSpec made;
    made.set_itemid(req.item().itemid());
    made.set_itemcount(1);
    // For item 50 with the recipe {(7, 2), (8, 1)} the deltas are 50: +1, 7: -2 and 8: -1. Without
    // a recipe only the made item changes.
    std::vector<std::pair<int, int>> deltas{{made.itemid(), 1}};
    const auto recipe = state->recipes.find(made.itemid());
    if (recipe != state->recipes.end())
      for (const auto& [material, count] : recipe->second) deltas.emplace_back(material, -count);
    return std::vector{ServerPacket::Of(kItemList, state->ChangeBag(deltas)), ServerPacket::Of(compose, made),
                       ServerPacket::Of(kHeroPush, state->Of(req.heroid()))};
  });

  const int useExp = Cmd(Network::TCPGameServerCmds::CMD_USE_EXP_ITEM);
  server.AnswerWith(useExp, [state, useExp](const ClientPacket& packet) {
    const auto req = packet.Request<request::HeroReq>();
    std::lock_guard guard(state->lock);
    common::UserHero& hero = state->Of(req.heroid());
    const auto per = state->rules.expPerItem.find(req.item().itemid());
    // Read before AddExp, which changes the hero in place; the comparison below needs the old
    // level.
    const int before = hero.level();
    // The count is widened before the multiplication: 100000 items of 50000 each give 5000000000,
    // more than a 32-bit int holds. An item without a rule gives 0, and the hero is still pushed.
    state->AddExp(hero, static_cast<int64_t>(req.item().itemcount()) *
                            (per == state->rules.expPerItem.end() ? 0 : per->second));
    if (state->rules.levelUpPush && hero.level() != before) {
      response::UserHeroListInfo levelled;
      *levelled.add_userherolist() = hero;
      return std::vector{
          ServerPacket::Of(useExp, req.item()),
          ServerPacket::Of(Network::ToInt(Network::TcpServerGameCmds::Heroes_Level_Up), levelled)};
    }
    return std::vector{ServerPacket::Of(useExp, req.item()), ServerPacket::Of(kHeroPush, hero)};
  });

  // Started last, when State is seeded and the handlers are in place. The 50 ms pause bounds how
  // late a due rise is noticed and about how long the destructor waits for the thread.
  m_timer = std::jthread([this](std::stop_token stop) {
    while (!stop.stop_requested()) {
      EndRises(false);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  });
}

HeroAnswers::~HeroAnswers() {
  // The thread calls EndRises on this object, so it has to be gone before the members are.
  m_timer.request_stop();
  if (m_timer.joinable()) m_timer.join();
}

void HeroAnswers::SetRecipe(int itemId, std::vector<std::pair<int, int>> materials) {
  std::lock_guard guard(m_state->lock);
  // Replaces an earlier recipe of the item; an empty list acts like no recipe.
  m_state->recipes[itemId] = std::move(materials);
}

void HeroAnswers::FinishRises() {
  EndRises(true);
}

void HeroAnswers::EndRises(bool all) {
  // Packets are gathered under the lock and pushed after it is released, so a slow Push doesn't
  // hold up the handlers. The timer and FinishRises may get here together; since a queue is erased
  // under the lock, it still ends only once.
  std::vector<ServerPacket> out;
  {
    std::lock_guard guard(m_state->lock);
    const int now = m_state->Now();
    for (auto it = m_state->rises.begin(); it != m_state->rises.end();) {
      // A copy, because the end state is set on it for the push while the kept entry is erased.
      response::UserQueue queue = it->second;
      // A queue finishing at 4600 stays at 4599 and ends at 4600.
      if (!all && queue.finishtime() > now) {
        ++it;
        continue;
      }
      common::UserHero& hero = m_state->Of(queue.itemid());
      Rise(hero, queue.type());
      queue.set_pushstate(3);
      out.push_back(ServerPacket::Of(kHeroPush, hero));
      out.push_back(ServerPacket::Of(kQueueInfo, queue));
      // erase returns the next entry, so the loop head doesn't advance by itself.
      it = m_state->rises.erase(it);
    }
  }
  for (const auto& packet : out) m_server.Push(packet);
}

common::UserHero HeroAnswers::Hero(int heroId) const {
  std::lock_guard guard(m_state->lock);
  // Looks up with find, as Of would add a hero just for being asked about.
  const auto found = m_state->heroes.find(heroId);
  return found == m_state->heroes.end() ? common::UserHero() : found->second;
}

void HeroAnswers::PushLevelUp(const std::vector<std::pair<int, int>>& heroLevels) {
  response::UserHeroListInfo list;
  {
    std::lock_guard guard(m_state->lock);
    for (const auto& [id, level] : heroLevels) {
      // Only the level is set, without touching the experience; an id not kept so far becomes a
      // new hero.
      common::UserHero& hero = m_state->Of(id);
      hero.set_level(level);
      *list.add_userherolist() = hero;
    }
  }
  m_server.Push(ServerPacket::Of(Network::ToInt(Network::TcpServerGameCmds::Heroes_Level_Up), list));
}

}  // namespace support
