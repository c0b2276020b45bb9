/*
 * Answers reward claims and turns finished buildings into quest pushes, both from one small State.
 * The first constructor fills the State and registers the claim answer; the second delegates to it
 * and then hooks the end of building works. Both callbacks hold only a weak pointer, so once the
 * State is gone they answer with no packets instead of keeping it alive.
 */
#include "tests/support/QuestAnswers.h"

#include <mutex>

#include "net/TCPGameServerCmds.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"

namespace support {

namespace {

constexpr int kComplete = 1;
constexpr int kReceive = 2;

response::UserQuest Quest(int questId, int state) {
  response::UserQuest record;
  record.set_questid(questId);
  record.set_state(state);
  record.set_amount(1);
  return record;
}

}  // namespace

struct QuestAnswers::State {
  std::mutex mutex;
  std::map<int, int> buildingQuests;
  std::set<int> refused;
};

QuestAnswers::QuestAnswers(FakeGameServer& server, std::map<int, int> buildingQuests, std::set<int> refused)
    : m_state(std::make_shared<State>()) {
  m_state->buildingQuests = std::move(buildingQuests);
  m_state->refused = std::move(refused);
  const std::weak_ptr<State> weak = m_state;
  constexpr int claim = Network::ToInt(Network::TCPGameServerCmds::RECEIVE_QUEST_AWARD);
  // The kept state decides only whether a claim is refused: any other quest id gets a record in
  // state 2, whether or not its completion was pushed before. A request that does not decode gets
  // no reply at all.
  server.AnswerWith(claim, [weak](const ClientPacket& packet) -> std::vector<ServerPacket> {
    const auto state = weak.lock();
    const auto request = packet.Decoded<request::ItemReq>();
    if (!state || !request) return {};
    const int questId = request->item().itemid();
    std::lock_guard lock(state->mutex);
    if (state->refused.count(questId)) return {ServerPacket::Of(claim, response::UserQuest(), kRefused)};
    return {ServerPacket::Of(claim, Quest(questId, kReceive))};
  });
}

QuestAnswers::QuestAnswers(FakeGameServer& server, BuildingAnswers& buildings,
                           std::map<int, int> buildingQuests, std::set<int> refused)
    : QuestAnswers(server, std::move(buildingQuests), std::move(refused)) {
  const std::weak_ptr<State> weak = m_state;
  // With buildingQuests {{400, 12}}, the end of work on building 400 pushes quest 12 in state 1; a
  // building without an entry pushes nothing.
  buildings.OnFinished([weak](const response::UserBuilding& done) -> std::vector<ServerPacket> {
    const auto state = weak.lock();
    if (!state) return {};
    std::lock_guard lock(state->mutex);
    const auto quest = state->buildingQuests.find(done.itemid());
    if (quest == state->buildingQuests.end()) return {};
    return {ServerPacket::Of(Network::ToInt(Network::TcpServerGameCmds::QUEST_SINGLE_INFO),
                             Quest(quest->second, kComplete))};
  });
}

}  // namespace support
