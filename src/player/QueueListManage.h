// The player's timed queues (building, research, training, healing, forging, ...): the store
// grows with the economy subsystem. The login reply fills it; the frame driver ticks it every
// frame.
#pragma once

#include <vector>

#include "net/proto/response.pb.h"

class QueueListManage {
 public:
  QueueListManage() = delete;

  // Login reply: clears the queue store and adds every queue of `queues`.
  static void LoginReceive(const response::LoginResponse& reply) {
    m_queues.assign(reply.queues().begin(), reply.queues().end());
  }
  // Each frame: adds the frame time to the tick interval; once a second has gathered, the
  // queue items are ticked with it and the interval starts again.
  static void OnFrame();

  static inline float m_interval = 0;                       // seconds gathered since the last tick
  static inline std::vector<response::UserQueue> m_queues;  // the queue store
};
