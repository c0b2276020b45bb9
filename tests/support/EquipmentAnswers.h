// The fake game server's answers to the equipment commands, over its own copy of the player's
// pieces seeded from a login reply: a forge or upgrade (401) is answered with the new or changed
// piece, and one without isImmediately also gets an equipment queue (10001, kind 9) whose end is
// pushed when it is due (or on demand); a dismantle (405) takes the piece out and answers with
// it. The login reply carries the pieces and the equipment space (WithEquipment).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "net/proto/response.pb.h"
#include "tests/support/FakeGameServer.h"

namespace support {

class EquipmentAnswers {
 public:
  static constexpr int kEquipQueue = 9;  // the queue kind of forging
  static constexpr int kFirstQid = 2001;

  // The pieces (equipId, itemId) and the equipment space set into a login reply.
  static void WithEquipment(response::LoginResponse& reply, const std::vector<std::pair<int, int>>& pieces,
                            int equipSpace);

  // 401 with itemId: a new piece of that row (the next free equipId). 401 with equipmentId: the
  // piece becomes the next quality of its line (itemId + 1). A queued job runs `queueSeconds`.
  EquipmentAnswers(FakeGameServer& server, const response::LoginResponse& seed, int queueSeconds);
  ~EquipmentAnswers();
  EquipmentAnswers(const EquipmentAnswers&) = delete;
  EquipmentAnswers& operator=(const EquipmentAnswers&) = delete;

  // The server's copy of a piece, if it still has it.
  std::optional<response::UserEquipment> Piece(int equipId) const;
  // Pushes the end of every running equipment queue now.
  void EndQueues();

  struct State;

 private:
  std::shared_ptr<State> m_state;
  std::jthread m_timer;  // pushes the ends that are due
};

}  // namespace support
