// The HUD list of running queue bars. This holds what the UI root uses of it: the live list and
// closing the all-queues window.
#pragma once

#include "platform/engine/GameObject.h"

class UpgradeProcessManageView : public engine::Behaviour {
 public:
  static inline engine::Ref<UpgradeProcessManageView> Instance;  // the newest list made

  // Hides the all-queues window (kept for reuse) when the window registry exists.
  static void CloseUpgradeProcessView();

 protected:
  void Awake() override { Instance = engine::Ref<UpgradeProcessManageView>(this); }
};
