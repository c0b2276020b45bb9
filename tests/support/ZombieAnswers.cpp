/*
 * Registers one handler for the claim, which shares its reward id and refusal switch with the
 * object a test holds.
 */
#include "tests/support/ZombieAnswers.h"

#include <atomic>

#include "net/TCPGameServerCmds.h"
#include "net/proto/response.pb.h"

namespace support {

struct ZombieAnswers::State {
  int rewardId = 0;
  // Atomic, as a test may switch it while the server is answering a claim.
  std::atomic<bool> refuse = false;
};

ZombieAnswers::ZombieAnswers(FakeGameServer& server, int rewardId) : m_state(std::make_shared<State>()) {
  m_state->rewardId = rewardId;
  // The handler does not keep the state alive: once this object is gone, claims get no packets
  // back.
  const std::weak_ptr<State> weak = m_state;
  constexpr int claim = Network::ToInt(Network::TCPGameServerCmds::ACTIVITY_ZombineComing);
  constexpr int endPush = Network::ToInt(Network::TcpServerGameCmds::UserProfileZombieAtkEndTime_PUSH);
  server.AnswerWith(claim, [weak](const ClientPacket&) -> std::vector<ServerPacket> {
    const auto state = weak.lock();
    if (!state) return {};
    if (state->refuse) return {ServerPacket::Of(claim, response::IdResp(), kRefused)};
    response::IdResp reward;
    reward.set_id(state->rewardId);
    response::UserProfile ended;
    ended.set_zombieatkendtime(0);
    // The reply to the claim goes first, the push after it.
    return {ServerPacket::Of(claim, reward), ServerPacket::Of(endPush, ended)};
  });
}

void ZombieAnswers::Refuse(bool refuse) {
  m_state->refuse = refuse;
}

}  // namespace support
