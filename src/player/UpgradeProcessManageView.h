// The HUD list of running queue bars. This holds what the UI root uses of it: the live list and
// closing the all-queues window.
#pragma once

#include "core/ClientContext.h"
#include "platform/engine/GameObject.h"

class UpgradeProcessManageView : public engine::Behaviour {
 public:
  // The newest list made: the current context's.
  static engine::Ref<UpgradeProcessManageView>& Instance() { return ClientState<InstanceSlot>().instance; }

  // Hides the all-queues window (kept for reuse) when the window registry exists.
  static void CloseUpgradeProcessView();

 protected:
  void Awake() override { Instance() = engine::Ref<UpgradeProcessManageView>(this); }

 private:
  struct InstanceSlot {
    engine::Ref<UpgradeProcessManageView> instance;
  };
};
