#include "player/QueueListManage.h"

#include "core/ClientContext.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Time.h"

namespace {
struct QueueListState {
  float interval = 0;
  std::vector<response::UserQueue> queues;
};
}  // namespace

float& QueueListManage::m_interval() {
  return ClientState<QueueListState>().interval;
}

std::vector<response::UserQueue>& QueueListManage::m_queues() {
  return ClientState<QueueListState>().queues;
}

void QueueListManage::LoginReceive(const response::LoginResponse& reply) {
  m_queues().assign(reply.queues().begin(), reply.queues().end());
}

void QueueListManage::OnFrame() {
  float& interval = m_interval();
  interval += engine::Time::deltaTime();
  if (interval < 1.0f) return;
  // The queue items are ticked here with m_interval once the queue store exists.
  interval = 0;
}
