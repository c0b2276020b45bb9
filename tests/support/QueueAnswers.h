// The fake game server's side of the timed queues: it keeps the player's queues, resources and
// bag from a login reply and answers as the game server would: the login with the queues still
// running, the healing of wounded soldiers (163) with a new healing queue and then the army push
// (10006) of each kind whose wounded it took into healing, speed-ups with items
// or diamonds (112) and free ones within the allowance (116), cancels (111) and help requests
// (113, 307); every change goes out as a queue push (10001) and, while it lives, a timer pushes
// each queue's completion when its finish moment comes. Other answer sets start queues of their
// own here (trap builds, shelters), which end the same way and then push what their end brings.
// Answers run on the socket thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "net/proto/response.pb.h"
#include "tests/support/ArmyBook.h"
#include "tests/support/FakeGameServer.h"

namespace support {

class QueueAnswers {
 public:
  // What a speed-up item does and costs.
  struct SpeedUpItem {
    int seconds = 0;
    int price = 0;  // diamonds, when bought and used at once
  };
  static constexpr int kHealSecondsPerSoldier = 20;
  static constexpr int kFreeSeconds = 300;  // the free allowance, as the sample constants give it
  static constexpr int kRefused = 1;        // the status of a refused request
  // The sample content's time speed-up item (5 minutes, 20 diamonds).
  static std::map<int, SpeedUpItem> SampleItems();

  // Seeds the queues, resources, bag and soldiers from `login` and, when one is given, answers
  // the login with it and the current state. The soldiers are the given book's when one is
  // given. Answers through the server while this object lives.
  QueueAnswers(FakeGameServer& server, std::optional<response::LoginResponse> login,
               std::map<int, SpeedUpItem> items = SampleItems(), std::shared_ptr<ArmyBook> armies = nullptr);
  ~QueueAnswers();
  QueueAnswers(const QueueAnswers&) = delete;
  QueueAnswers& operator=(const QueueAnswers&) = delete;

  // The server's copy of a queue, if it has one.
  std::optional<response::UserQueue> Queue(int qid) const;

  // What follows the end of a queue another answer set started: the packets pushed after its
  // ending record, told whether it ran out (true) or was cancelled (false). Called without the
  // queues' lock held.
  using EndAnswer = std::function<std::vector<ServerPacket>(const response::UserQueue&, bool finished)>;
  // Keeps a new queue of that type, item and amount running `seconds` from now, which is pushed,
  // cancelled and ended like the others; returns its record for the caller to send.
  response::UserQueue Start(int type, int itemId, int amount, int seconds, EndAnswer ended);

  // Another answer set's part of the login reply (the tutorial's records): it changes each reply
  // before it goes out, given the login request. Called with the queues' lock held.
  using LoginPart = std::function<void(const ClientPacket& login, response::LoginResponse& reply)>;
  void SetLoginPart(LoginPart part);

  struct State;

 private:
  std::shared_ptr<State> m_state;
  std::jthread m_timer;  // pushes completions
};

}  // namespace support
