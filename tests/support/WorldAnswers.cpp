/*
 * Computes the map on demand from the seed and the coordinates, so no grid of points is stored. A
 * point is built in layers: Seeded gives the generated tile, Placed puts a neighbour of the rules
 * in front of it, and At lays a standing own march over the result. The packet handlers and the
 * public methods share one State, and each takes its lock before calling into it. Moving the own
 * city changes only ownX and ownY, and the next lookup shows the city and its neighbours at the
 * new place.
 */
#include "tests/support/WorldAnswers.h"

#include <ctime>
#include <map>
#include <mutex>
#include <utility>

#include "net/TCPGameServerCmds.h"

namespace support {

// The methods here take no lock themselves: the caller must already hold it. The mutex is not
// recursive, so locking again inside them would hang.
struct WorldAnswers::State {
  mutable std::mutex lock;
  WorldRules rules;
  uint64_t draws = 0;                                            // random teleports answered so far
  std::map<std::pair<int, int>, world::UserMarchInfo> standing;  // the own marches on their tiles

  // A value of the seed and the point, the same on every call.
  uint32_t Hash(int x, int y, uint32_t salt) const {
    // Map coordinates stay below 1024, so x and y fill separate bits. The salt gives each decision
    // about a point (its kind, shield, gatherer, phase) its own draw.
    uint64_t h = (static_cast<uint64_t>(rules.seed) << 32) ^ (static_cast<uint64_t>(x) << 16) ^
                 static_cast<uint64_t>(y) ^ (static_cast<uint64_t>(salt) << 48);
    // Adjacent points differ in a few low bits; the shifts and multiplications spread these over
    // the whole value before callers take small remainders of it.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return static_cast<uint32_t>(h);
  }

  // The neighbour placed at (x, y), where the own city stands now; null without one.
  const world::PlayerInfo* Neighbour(int x, int y) const {
    // A neighbour's point holds an offset, not a map place: with the city at (120, 342), an offset
    // of (2, 0) matches (122, 342). When two share an offset, the first in the rules wins.
    for (const auto& neighbour : rules.neighbours)
      if (rules.ownX + neighbour.point().x() == x && rules.ownY + neighbour.point().y() == y)
        return &neighbour;
    return nullptr;
  }

  // What stands at (x, y) of the player's kingdom, with the own marches on their tiles, or of
  // another kingdom k (a world of its own, without the player's city or neighbours).
  world::PointInfo At(int x, int y) const { return At(x, y, rules.kingdom); }
  world::PointInfo At(int x, int y, int k) const {
    // Standing marches and neighbours are keyed without a kingdom, so another kingdom has to leave
    // before they are looked up.
    if (k != rules.kingdom) return Seeded(x, y, k);
    world::PointInfo point = Placed(x, y);
    const auto found = standing.find({x, y});
    if (found == standing.end()) return point;
    const world::UserMarchInfo& march = found->second;
    constexpr int kGatherKind = 3, kEncampKind = 4;
    // A march shows only on a tile that suits it; a gather on anything but a resource tile leaves
    // the point as it was.
    if (march.marchinfo().marchtype() == kGatherKind && point.pointtype() == 3) {
      point.set_owneruid(march.marchinfo().uid());
      point.set_name("Ada");
      point.set_gatherspeed(march.gatherspeed());
      point.set_gatherstarttime(march.gatherstarttime());
      point.set_armyload(march.armyload());
    } else if (march.marchinfo().marchtype() == kEncampKind && point.pointtype() == 0) {
      point.set_pointtype(2);
      point.set_owneruid(march.marchinfo().uid());
      point.set_name("Ada");
    }
    return point;
  }

  // The seeded world with the neighbours placed in it.
  world::PointInfo Placed(int x, int y) const {
    // Checked before the seeded world, so a neighbour also hides a generated point at its place.
    if (const world::PlayerInfo* neighbour = Neighbour(x, y)) {
      world::PointInfo point = neighbour->point();
      // Unique on the map, as y stays below 10000: (120, 342) gives 1200342.
      point.set_id(x * 10000 + y);
      point.set_x(x);
      point.set_y(y);
      point.set_k(rules.kingdom);
      return point;
    }
    return Seeded(x, y, rules.kingdom);
  }

  world::PointInfo Seeded(int x, int y, int k) const {
    const bool own = k == rules.kingdom;
    world::PointInfo point;
    point.set_id(x * 10000 + y);
    point.set_x(x);
    point.set_y(y);
    point.set_k(k);
    point.set_gridtype(1);
    point.set_pointtype(0);
    // Comes before the parity test below, so the own city shows even where x + y is odd.
    if (own && x == rules.ownX && y == rules.ownY) {
      point.set_pointtype(1);
      point.set_owneruid(rules.ownUid);
      point.set_name("Ada");
      point.set_level(5);
      return point;
    }
    // Only points with an even x + y can hold something: (120, 342) may, (121, 342) stays empty.
    // Everything off the map is empty too.
    if ((x + y) % 2 != 0 || x < 0 || x > 511 || y < 0 || y > 1023) return point;
    const uint32_t h = Hash(x, y, own ? 1u : 1u + 16u * static_cast<uint32_t>(k));
    // The last two digits of h decide whether the point is occupied, the digits above them what
    // stands there. With h = 1234529 and 30 percent, 29 < 30 is occupied, and 12345 % 4 = 1 makes
    // it a camp.
    if (static_cast<int>(h % 100) >= rules.occupiedPercent) return point;
    // Without monster ids the default case cannot be reached, which also keeps its remainder by
    // the list's size from dividing by zero.
    const int kinds = rules.monsterIds.empty() ? 3 : 4;
    switch ((h / 100) % static_cast<uint32_t>(kinds)) {
      case 0:
        point.set_pointtype(1);
        // Uid and name come from the same remainder: h = 1234529 gives 101529 and "City1529".
        point.set_owneruid(100000 + static_cast<int64_t>(h % 9000));
        point.set_name("City" + std::to_string(h % 9000));
        point.set_level(1 + static_cast<int>(h % 20));
        // At 0 the flag field stays unset, rather than -1.
        if (rules.shieldedPercent > 0)
          Besiege(point, static_cast<int>(Hash(x, y, 3) % 100) < rules.shieldedPercent);
        break;
      case 1:
        point.set_pointtype(2);
        point.set_owneruid(100000 + static_cast<int64_t>(h % 9000));
        break;
      case 2:
        point.set_pointtype(3);
        point.set_itemid(0);
        point.set_level(1 + static_cast<int>(h % 5));
        point.set_amount(1000 * (1 + static_cast<int64_t>(h % 7)));
        // Drawn with a salt of its own, so changing the percentage leaves the tile's level and
        // amount alone.
        if (static_cast<int>(Hash(x, y, 4) % 100) < rules.gatheredPercent)
          point.set_owneruid(100000 + static_cast<int64_t>(Hash(x, y, 5) % 9000));
        break;
      default:
        point.set_pointtype(4);
        point.set_itemid(rules.monsterIds[(h / 7) % rules.monsterIds.size()]);
        point.set_level(1 + static_cast<int>(h % 10));
        if (rules.monsterCycle > 0) {
          // The end of the monster's current cycle; the next cycle's monster has fresh HP.
          const int cycle = rules.monsterCycle;
          // Each monster's phase shifts the clock. With a cycle of 100 and a phase of 30, now =
          // 1000 gives 1030 % 100 = 30 and an end of 1070; now = 1069 still gives 1070, and now =
          // 1070 gives 1170.
          const int shifted = Now() + static_cast<int>(Hash(x, y, 6) % static_cast<uint32_t>(cycle));
          const int end = Now() + cycle - shifted % cycle;
          point.set_deadtime(end);
          // The end is the salt, so the HP, 20 to 100, holds for the whole cycle and is drawn anew
          // for the next. Item id and level do not depend on the cycle.
          point.set_amount(20 + static_cast<int64_t>(Hash(x, y, static_cast<uint32_t>(end)) % 81));
        }
        break;
    }
    return point;
  }

  // Runs with the state's lock held, so rules.now must not call back into WorldAnswers.
  int Now() const { return rules.now ? rules.now() : static_cast<int>(std::time(nullptr)); }

  // A city under a shield, a flag and a zombie attack for an hour from now, or flying no flag.
  void Besiege(world::PointInfo& point, bool besieged) const {
    point.set_nationalflag(besieged ? 1 : -1);
    if (!besieged) return;
    // Counted from the moment of asking, so a seeded shield does not run out when a test moves its
    // clock on.
    point.set_shieldtime(Now() + 3600);
    point.set_extdata(Now() + 3600);
  }

  std::vector<world::PointInfo> Area(int x, int y, int width, int height) const {
    return Area(x, y, width, height, rules.kingdom);
  }
  std::vector<world::PointInfo> Area(int x, int y, int width, int height, int k) const {
    // For x = 120 and width = 5 the columns are 116 to 125. An area may reach over the map's edge,
    // where At finds no seeded points.
    std::vector<world::PointInfo> points;
    for (int py = y - 4; py < y - 4 + 2 * height; ++py)
      for (int px = x - 4; px < x - 4 + 2 * width; ++px)
        if (auto point = At(px, py, k); point.pointtype() != 0) points.push_back(std::move(point));
    return points;
  }

  // A free point for a random teleport, drawn from the seed.
  common::Position Free() {
    common::Position position;
    position.set_k(rules.kingdom);
    // Ends only on an empty point, so occupiedPercent must stay below 100. The counter lives on
    // between calls: teleports in a row get different draws, yet the same seed repeats the same
    // series.
    for (;;) {
      const uint32_t h = Hash(static_cast<int>(draws), 0, 2);
      ++draws;
      const int y = 2 + static_cast<int>(h % 1020);
      int x = 2 + static_cast<int>((h / 1024) % 508);
      // Moves to an even x + y, where seeded points lie: (121, 342) becomes (122, 342). The result
      // stays within 2 to 510.
      if ((x + y) % 2 != 0) ++x;
      if (At(x, y).pointtype() == 0) {
        position.set_x(x);
        position.set_y(y);
        return position;
      }
    }
  }
};

namespace {

int Cmd(Network::TCPGameServerCmds cmd) {
  return Network::ToInt(cmd);
}
int Push(Network::TcpServerGameCmds cmd) {
  return Network::ToInt(cmd);
}

}  // namespace

WorldAnswers::WorldAnswers(FakeGameServer& server, WorldRules rules)
    : m_server(server), m_state(std::make_shared<State>()) {
  m_state->rules = std::move(rules);
  // The handlers hold the state by shared pointer, so it lives as long as the server keeps them,
  // even after this object is gone.
  auto state = m_state;
  const int blocks = Cmd(Network::TCPGameServerCmds::GET_WORLD_INFO);
  server.AnswerWith(blocks, [state, blocks](const ClientPacket& packet) {
    const auto req = packet.Request<world::GetWorldInfoReq>();
    world::WorldInfoResp resp;
    std::lock_guard guard(state->lock);
    resp.set_k(req.k());
    // A request without a kingdom asks for the player's own.
    const int k = req.has_k() ? req.k() : state->rules.kingdom;
    for (auto& point : state->Area(req.x(), req.y(), req.width(), req.height(), k))
      *resp.add_points() = point;
    return std::vector{ServerPacket::Of(blocks, resp)};
  });
  const int owner = Cmd(Network::TCPGameServerCmds::PLAYER_INFO);
  server.AnswerWith(owner, [state, owner](const ClientPacket& packet) {
    const auto req = packet.Request<world::GetWorldInfoReq>();
    world::PlayerInfo info;
    std::lock_guard guard(state->lock);
    // The record is copied first and its point replaced after, because the record's own point
    // holds the offset from the city.
    if (const world::PlayerInfo* neighbour = state->Neighbour(req.x(), req.y())) info = *neighbour;
    *info.mutable_point() = state->At(req.x(), req.y());
    info.mutable_point()->set_k(req.k());
    return std::vector{ServerPacket::Of(owner, info)};
  });
  const int teleport = Cmd(Network::TCPGameServerCmds::TELEPORT_CITY);
  server.AnswerWith(teleport, [state, teleport](const ClientPacket& packet) {
    const auto req = packet.Request<world::TeleportReq>();
    world::TeleportResp resp;
    std::lock_guard guard(state->lock);
    if (req.randomteleport()) {
      *resp.mutable_target() = state->Free();
    } else {
      *resp.mutable_target() = req.target();
    }
    // Set only after Free has run, so a random target is checked against the old city place.
    state->rules.ownX = resp.target().x();
    state->rules.ownY = resp.target().y();
    return std::vector{ServerPacket::Of(teleport, resp)};
  });
}

world::PointInfo WorldAnswers::PointAt(int x, int y) const {
  std::lock_guard guard(m_state->lock);
  return m_state->At(x, y);
}

std::vector<world::PointInfo> WorldAnswers::Block(int x, int y, int width, int height, int k) const {
  std::lock_guard guard(m_state->lock);
  return m_state->Area(x, y, width, height, k == -1 ? m_state->rules.kingdom : k);
}

world::PointInfo WorldAnswers::OwnCity() const {
  std::lock_guard guard(m_state->lock);
  // Calls At directly: PointAt would lock the mutex a second time.
  return m_state->At(m_state->rules.ownX, m_state->rules.ownY);
}

common::Position WorldAnswers::OwnPosition() const {
  std::lock_guard guard(m_state->lock);
  common::Position position;
  position.set_k(m_state->rules.kingdom);
  position.set_x(m_state->rules.ownX);
  position.set_y(m_state->rules.ownY);
  return position;
}

void WorldAnswers::Stand(const world::UserMarchInfo& march) {
  std::lock_guard guard(m_state->lock);
  // One march a tile: a second one with the same target replaces the first.
  m_state->standing[{march.marchinfo().target().x(), march.marchinfo().target().y()}] = march;
}

void WorldAnswers::Leave(int x, int y) {
  std::lock_guard guard(m_state->lock);
  m_state->standing.erase({x, y});
}

void WorldAnswers::PushWorldInfo(const std::vector<world::PointInfo>& points) const {
  world::WorldInfoResp info;
  // Sends the points as given and keeps none of them; a later block request still answers from the
  // state.
  for (const auto& point : points) *info.add_points() = point;
  m_server.Push(ServerPacket::Of(Push(Network::TcpServerGameCmds::WORLD_INFO), info));
}

void WorldAnswers::PushMonsterFresh() const {
  m_server.Push(ServerPacket{Push(Network::TcpServerGameCmds::MONSTER_FRESH), 0, {}});
}

void WorldAnswers::PushChangeServer(int x, int y) {
  world::TeleportResp resp;
  {
    std::lock_guard guard(m_state->lock);
    m_state->rules.ownX = x;
    m_state->rules.ownY = y;
    resp.mutable_target()->set_k(m_state->rules.kingdom);
    resp.mutable_target()->set_x(x);
    resp.mutable_target()->set_y(y);
  }
  // Pushed after the lock is released and the city has moved, so a client that asks for the map on
  // this push finds the city at its new place.
  m_server.Push(ServerPacket::Of(Push(Network::TcpServerGameCmds::CHANGE_SERVER), resp));
}

}  // namespace support
