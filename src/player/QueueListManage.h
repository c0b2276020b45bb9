// The player's timed queues (building, research, training, healing, forging, ...): the store
// grows with the economy subsystem. The frame driver ticks it every frame.
#pragma once

class QueueListManage {
 public:
  QueueListManage() = delete;

  // Each frame: adds the frame time to the tick interval; once a second has gathered, the
  // queue items are ticked with it and the interval starts again.
  static void OnFrame();

  static inline float m_interval = 0;  // seconds gathered since the last tick
};
