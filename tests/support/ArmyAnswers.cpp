#include "tests/support/ArmyAnswers.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "net/TCPGameServerCmds.h"
#include "net/proto/request.pb.h"

namespace support {

namespace {
constexpr int kTrapPush = Network::ToInt(Network::TcpServerGameCmds::TRAP_SINGLE_INFO);
}  // namespace

struct ArmyAnswers::State {
  std::mutex lock;
  std::map<int, response::UserArmy> armies;
  std::map<int, response::UserTrap> traps;

  response::UserTrap& TrapOf(int id) {
    auto& trap = traps[id];
    trap.set_trapid(id);
    return trap;
  }
};

ArmyAnswers::ArmyAnswers(FakeGameServer& server, const response::LoginResponse& seed)
    : m_state(std::make_shared<State>()) {
  for (const auto& army : seed.armylist()) m_state->armies[army.armyid()] = army;
  for (const auto& trap : seed.usertraplist()) m_state->traps[trap.trapid()] = trap;

  constexpr int dismiss = Network::ToInt(Network::TCPGameServerCmds::ARMY_DISMISS);
  server.AnswerWith(dismiss, [state = m_state](const ClientPacket& packet) {
    const auto item = packet.Request<request::BuildingReq>().item1();
    std::lock_guard guard(state->lock);
    auto& army = state->armies[item.itemid()];
    army.set_armyid(item.itemid());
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
  trapAnswer(Network::ToInt(Network::TCPGameServerCmds::TRAP_TRAIN), [](response::UserTrap& trap, int count) {
    trap.set_training(trap.training() + std::max(count, 0));
  });
  trapAnswer(Network::ToInt(Network::TCPGameServerCmds::TRAP_DISMISS),
             [](response::UserTrap& trap, int count) {
               trap.set_trapamount(trap.trapamount() - std::clamp(count, 0, std::max(trap.trapamount(), 0)));
             });
}

response::UserTrap ArmyAnswers::Trap(int trapId) const {
  std::lock_guard guard(m_state->lock);
  const auto found = m_state->traps.find(trapId);
  return found == m_state->traps.end() ? response::UserTrap() : found->second;
}

}  // namespace support
