// The fake game server's side of the building requests: create (100), upgrade (101) and remove
// (102). Each starts a building queue as a server would, pushing the building in its working
// state (10000, with the queue's finish time) and the queue (10001); when the queue ends the
// server pushes the building's new record (a level up, a new building, or the emptied
// position) and the queue's completion. A request to finish at once pushes the new record
// straight away. The work takes the same time for every level (set at construction).
//
// Keep the answers while the server runs: their timer thread is stopped when they go, and the
// server then leaves the building requests unanswered.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "net/proto/response.pb.h"
#include "tests/support/FakeGameServer.h"

namespace support {

class BuildingAnswers {
 public:
  static constexpr int kFirstQueueId = 7001;

  // `buildings`: the building id of each position as the login reply gives it; the answers
  // follow every change they make.
  BuildingAnswers(FakeGameServer& server, std::chrono::milliseconds workTime,
                  std::map<int, int> buildings = {});
  ~BuildingAnswers();
  BuildingAnswers(const BuildingAnswers&) = delete;

  // What else the server pushes when a work ends, after the building's new record (the quest
  // that the new level completes). Runs on the answers' timer thread.
  using Finished = std::function<std::vector<ServerPacket>(const response::UserBuilding& done)>;
  void OnFinished(Finished finished);
  BuildingAnswers& operator=(const BuildingAnswers&) = delete;

  struct State;

 private:
  std::shared_ptr<State> m_state;
};

// The answers with the demo's work time (five seconds) and the buildings of the script's login
// reply, for the fake_server program.
std::unique_ptr<BuildingAnswers> AddBuildingAnswers(FakeGameServer& server, const nlohmann::json& script);

}  // namespace support
