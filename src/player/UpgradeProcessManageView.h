// The HUD list of running queue bars. This holds what the UI root and the timed queues use of
// it: the live list, closing the all-queues window, and making and removing the bars of a queue.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/ClientContext.h"
#include "platform/engine/GameObject.h"
#include "ui/IQueueItem.h"
#include "ui/ProcessTypes.h"

class ProgressBase;

class UpgradeProcessManageView : public engine::Behaviour {
 public:
  // The newest list made: the current context's.
  static engine::Ref<UpgradeProcessManageView>& Instance() { return ClientState<InstanceSlot>().instance; }

  // Hides the all-queues window (kept for reuse) when the window registry exists.
  static void CloseUpgradeProcessView();

  using LoadComponentHandler = std::function<void(const engine::Ref<ProgressBase>&)>;
  // A bar of that kind bound to the queue; kept under the queue id and handed to the handler
  // when one is given.
  static void GetNewUpgradeProcess(const std::shared_ptr<IQueueItem>& queue, PROCESS_TYPE_UI kind,
                                   const LoadComponentHandler& handler);
  // Finishes (onFinish) and destroys the bars kept under the queue id.
  static void RemoveUpgradeProcess(int qid);
  // The queue-slot check before a request starts a queue of the kind: refused (with the red HUD
  // text "[ff0000]队列[-]已经满了") while a limited kind already runs its one queue; a kind above
  // 16 is refused without a text.
  static bool CanUseTheProcess(PROCESS_TYPE kind);
  // The live bars kept under each queue id.
  static std::map<int, std::vector<engine::Ref<ProgressBase>>>& CacheProgress();

 protected:
  void Awake() override { Instance() = engine::Ref<UpgradeProcessManageView>(this); }

 private:
  struct InstanceSlot {
    engine::Ref<UpgradeProcessManageView> instance;
    std::map<int, std::vector<engine::Ref<ProgressBase>>> bars;
  };
};
