/*
 * Keeps a wall record and a trap list, seeded from a login reply, and updates them as the hero
 * defence and trap repair requests come in. Both handlers share the state and its lock, so each
 * repair starts from what earlier ones left.
 */
#include "tests/support/WallAnswers.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "net/TCPGameServerCmds.h"
#include "net/proto/DataHelper.h"
#include "net/proto/request.pb.h"

namespace support {

namespace {

struct WallAnswerState {
  std::mutex lock;
  response::UserWall wall;
  response::UserTrapList traps;
};

}  // namespace

void AddWallAnswers(FakeGameServer& server, const response::LoginResponse& seed) {
  auto state = std::make_shared<WallAnswerState>();
  state->wall = seed.userwall();
  for (const auto& trap : seed.usertraplist()) *state->traps.add_usertraplist() = trap;

  constexpr int defend = Network::ToInt(Network::TCPGameServerCmds::CITY_WALL_HERO_DEFEND);
  server.AnswerWith(defend, [state](const ClientPacket& packet) {
    const auto req = packet.Request<request::SetHeroListReq>();
    std::lock_guard guard(state->lock);
    // Slots past the end of the sent list become 0, so sending two heroes empties slots three to
    // five.
    auto id = [&](int i) { return i < req.heroid_size() ? req.heroid(i) : 0; };
    state->wall.set_hero1(id(0));
    state->wall.set_hero2(id(1));
    state->wall.set_hero3(id(2));
    state->wall.set_hero4(id(3));
    state->wall.set_hero5(id(4));
    return std::vector{ServerPacket::Of(defend, state->wall)};
  });

  constexpr int repair = Network::ToInt(Network::TCPGameServerCmds::TRAP_REPAIRE);
  server.AnswerWith(repair, [state](const ClientPacket& packet) {
    const auto req = packet.Request<request::ArmyListReq>();
    std::lock_guard guard(state->lock);
    response::UserTrapList changed;
    for (const auto& entry : req.armylist()) {
      for (auto& trap : *state->traps.mutable_usertraplist()) {
        if (trap.trapid() != entry.item().itemid()) continue;
        // The count is held between 0 and the wounded: with 5 wounded, asking for 8 repairs 5 and
        // asking for -1 repairs none.
        const int count = std::clamp(entry.item().itemcount(), 0, trap.wounded());
        trap.set_wounded(trap.wounded() - count);
        // An immediate repair returns the traps to the usable amount at once; otherwise they are
        // counted as healing.
        if (req.isimmediately()) {
          trap.set_trapamount(trap.trapamount() + count);
        } else {
          trap.set_healing(trap.healing() + count);
        }
        *changed.add_usertraplist() = trap;
      }
    }
    // Only the traps the request matched are sent back, with their new counts; unknown ids add
    // nothing.
    return std::vector{ServerPacket::Of(repair, changed)};
  });
}

}  // namespace support
