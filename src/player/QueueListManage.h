// The player's timed queues (building, research, training, healing, forging, ...): the store
// grows with the economy subsystem. The login reply fills it; the frame driver ticks it every
// frame.
#pragma once

#include <vector>

namespace response {
class LoginResponse;
class UserQueue;
}  // namespace response

class QueueListManage {
 public:
  QueueListManage() = delete;

  // Login reply: clears the queue store and adds every queue of `queues`.
  static void LoginReceive(const response::LoginResponse& reply);
  // Each frame: adds the frame time to the tick interval; once a second has gathered, the
  // queue items are ticked with it and the interval starts again.
  static void OnFrame();

  static float& m_interval();                           // seconds gathered since the last tick
  static std::vector<response::UserQueue>& m_queues();  // the queue store
};
