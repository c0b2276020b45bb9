#include "player/QueueListManage.h"

#include "platform/engine/Time.h"

void QueueListManage::OnFrame() {
  m_interval += engine::Time::deltaTime();
  if (m_interval < 1.0f) return;
  // The queue items are ticked here with m_interval once the queue store exists.
  m_interval = 0;
}
