/*
 * Answers the building requests and pushes the end of each job from a timer thread. Answer builds
 * the reply and, unless the work is to finish at once, leaves a Pending entry; Run sleeps until
 * the earliest entry is due and pushes its packets. Both share one State under its mutex, and wake
 * tells the thread of a new entry or of the end.
 */
#include "tests/support/BuildingAnswers.h"

#include <condition_variable>
#include <ctime>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "net/TCPGameServerCmds.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"

namespace support {

namespace {

using Clock = std::chrono::steady_clock;
using Network::TCPGameServerCmds;
using Network::TcpServerGameCmds;

constexpr int kBuildingQueue = 1;  // PROCESS_TYPE_UpgradeBuilding
constexpr int kQueueEnded = 3;     // pushState of a finished queue

enum class Work { Create, Upgrade, Remove };

int Now() {
  return static_cast<int>(std::time(nullptr));
}

// The level comes from the last two digits of the id: 100402 gives 2 + 1 = 3. Id 0, an empty
// position, gives level 0.
response::UserBuilding Building(int position, int itemId, int state, int finishTime = 0) {
  response::UserBuilding record;
  record.set_position(position);
  record.set_itemid(itemId);
  record.set_level(itemId > 0 ? itemId % 100 + 1 : 0);
  record.set_state(state);
  record.set_finishtime(finishTime);
  return record;
}

ServerPacket BuildingPush(const response::UserBuilding& record) {
  return ServerPacket::Of(Network::ToInt(TcpServerGameCmds::BUILDING_INFO), record);
}

ServerPacket QueuePush(const response::UserQueue& queue) {
  return ServerPacket::Of(Network::ToInt(TcpServerGameCmds::QUEUE_INFO), queue);
}

}  // namespace

struct BuildingAnswers::State {
  struct Pending {
    Clock::time_point at;
    std::vector<ServerPacket> packets;
    response::UserBuilding done;  // the record the work leaves
  };

  std::mutex mutex;
  std::condition_variable wake;
  FakeGameServer* server = nullptr;  // null once the answers are gone
  std::chrono::milliseconds workTime{0};
  std::map<int, int> buildings;  // position -> building id, as the answers left it
  int nextQueueId = kFirstQueueId;
  std::vector<Pending> pending;  // queue ends still to push
  BuildingAnswers::Finished finished;
  std::thread timer;

  std::vector<ServerPacket> Answer(Work work, const ClientPacket& packet) {
    const auto req = packet.Decoded<request::BuildingReq>();
    if (!req) return {};
    std::lock_guard lock(mutex);
    const int position = req->position();
    const int target = req->item1().itemid();  // the level to reach; the removal item for 102
    // The record the position holds while the work runs, and once it is done.
    response::UserBuilding working, done;
    switch (work) {
      case Work::Create:
        working = Building(position, 0, 1);
        done = Building(position, target, 0);
        break;
      case Work::Upgrade:
        // The request names the id after the upgrade, so for 100402 the position shows 100401,
        // level 2, until the job ends.
        working = Building(position, target - 1, 2);
        done = Building(position, target, 0);
        break;
      case Work::Remove:
        working = Building(position, buildings[position], 3);
        done = Building(position, 0, 0);
        break;
    }
    if (server == nullptr) return {};
    // The map takes the end result now, not when the job ends: a removal requested during an
    // upgrade shows the upgraded id.
    buildings[position] = done.itemid();
    if (req->isimmediately()) {
      std::vector<ServerPacket> packets{BuildingPush(done)};
      // Here the callback runs on the thread that answers the request, with the mutex held.
      // OnFinished locks the same mutex, so the callback must not call it.
      if (finished)
        for (auto& extra : finished(done)) packets.push_back(std::move(extra));
      return packets;
    }
    // Rounded up to whole seconds: 1500 ms are announced as 2 s. The push itself is timed by the
    // steady clock, which a change of the system time does not move.
    const int finish = Now() + static_cast<int>(std::chrono::ceil<std::chrono::seconds>(workTime).count());
    working.set_finishtime(finish);
    response::UserQueue queue;
    queue.set_qid(nextQueueId++);
    queue.set_type(kBuildingQueue);
    queue.set_itemid(work == Work::Remove ? 0 : target);
    queue.set_params(position);
    queue.set_starttime(Now());
    queue.set_finishtime(finish);
    queue.set_endtime(finish);
    // Copied once the other fields are set, so the completion has the same queue id and times and
    // differs only in its push state.
    response::UserQueue ended = queue;
    ended.set_pushstate(kQueueEnded);
    pending.push_back({Clock::now() + workTime, {BuildingPush(done), QueuePush(ended)}, done});
    wake.notify_all();
    return {BuildingPush(working), QueuePush(queue)};
  }

  void Run() {
    std::unique_lock lock(mutex);
    while (server != nullptr) {
      if (pending.empty()) {
        wake.wait(lock);
        continue;
      }
      auto first = pending.begin();
      for (auto it = pending.begin(); it != pending.end(); ++it)
        if (it->at < first->at) first = it;
      // A notice before the deadline leads back to the loop's head, where a cleared server ends
      // the loop and the list is searched again.
      if (wake.wait_until(lock, first->at) == std::cv_status::no_timeout) continue;
      auto packets = std::move(first->packets);
      if (finished)
        for (auto& packet : finished(first->done)) packets.push_back(std::move(packet));
      // Erased only now, because the callback above still reads the entry's record.
      pending.erase(first);
      for (const auto& packet : packets) server->Push(packet);
    }
  }
};

BuildingAnswers::BuildingAnswers(FakeGameServer& server, std::chrono::milliseconds workTime,
                                 std::map<int, int> buildings)
    : m_state(std::make_shared<State>()) {
  m_state->buildings = std::move(buildings);
  m_state->server = &server;
  m_state->workTime = workTime;
  const std::weak_ptr<State> state = m_state;
  auto answer = [state](Work work) {
    return [state, work](const ClientPacket& packet) -> std::vector<ServerPacket> {
      const auto alive = state.lock();
      return alive ? alive->Answer(work, packet) : std::vector<ServerPacket>{};
    };
  };
  server.AnswerWith(Network::ToInt(TCPGameServerCmds::BUILDING_CREATE), answer(Work::Create));
  server.AnswerWith(Network::ToInt(TCPGameServerCmds::BUILDING_UPGRADE), answer(Work::Upgrade));
  server.AnswerWith(Network::ToInt(TCPGameServerCmds::BUILDING_REMOVE), answer(Work::Remove));
  // Started last, since Run returns at once while server is null. The raw pointer stays valid
  // because the destructor joins the thread before it lets go of m_state.
  m_state->timer = std::thread([state = m_state.get()] { state->Run(); });
}

void BuildingAnswers::OnFinished(Finished finished) {
  std::lock_guard lock(m_state->mutex);
  m_state->finished = std::move(finished);
}

BuildingAnswers::~BuildingAnswers() {
  {
    std::lock_guard lock(m_state->mutex);
    // Set under the lock, so Run cannot miss it between its check and its wait. The lock ends
    // before the join, as Run needs the mutex to leave.
    m_state->server = nullptr;
    m_state->wake.notify_all();
  }
  m_state->timer.join();
}

std::unique_ptr<BuildingAnswers> AddBuildingAnswers(FakeGameServer& server, const nlohmann::json& script) {
  std::map<int, int> buildings;
  for (const auto& reply : script.value("replies", nlohmann::json::array())) {
    if (reply.value("cmd", 0) != Network::ToInt(TCPGameServerCmds::CMD_LOGIN_ON)) continue;
    const auto fields = reply.value("fields", nlohmann::json::object());
    // A position listed twice keeps the last id; a missing field counts as 0.
    for (const auto& building : fields.value("buildings", nlohmann::json::array()))
      buildings[building.value("position", 0)] = building.value("itemId", 0);
  }
  return std::make_unique<BuildingAnswers>(server, std::chrono::seconds(5), std::move(buildings));
}

}  // namespace support
