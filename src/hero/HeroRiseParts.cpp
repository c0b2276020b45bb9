/*
 * Pulses an object's scale, and hangs a progress bar on the first queue of a rise when that queue
 * serves the given hero. The bar comes through a callback, so place is tested there before it
 * becomes the parent.
 */
#include "hero/HeroRiseParts.h"

#include "platform/widgets/Tweens.h"
#include "player/QueueListManage.h"
#include "ui/ProgressBars.h"

void StartPulse(engine::GameObject& target, float size) {
  auto tween = widgets::TweenScale::Begin(target, 0.5f, glm::vec3(size, size, 0.0f));
  if (tween) tween->style = widgets::UITweener::Style::PingPong;
}

void StopPulse(engine::GameObject& target) {
  if (auto tween = target.GetComponent<widgets::TweenScale>()) tween->SetEnabled(false);
  target.transform().SetLocalScale(glm::vec3(1.0f));
}

bool WatchRiseQueue(PROCESS_TYPE kind, PROCESS_TYPE_UI barKind, int heroId, engine::Transform* pos,
                    const std::function<void(const engine::Ref<ViewProgressUpTrainSolider>&)>& onBar,
                    const std::function<void()>& onEnd) {
  const auto queues = QueueListManage::GetQueueList(kind);
  if (queues.empty()) return false;
  const auto& first = queues.front();
  // True says that a queue of this kind exists, not that a bar follows: if hero 7 is asked and the
  // first queue's itemid is 9, the result is true and neither onBar nor onEnd is called.
  if (!first || !first->UserQueue() || first->UserQueue()->itemid() != heroId) return true;
  engine::Ref<engine::Transform> place(pos);
  first->CreateProcess(barKind, [place, onBar, onEnd](const engine::Ref<ProgressBase>& bar) {
    if (!bar) return;
    if (place) bar->transform().SetParent(place.Get(), false);
    bar->transform().SetLocalScale(glm::vec3(1.0f));
    bar->transform().SetLocalPosition(glm::vec3(0.0f));
    bar->onFinish.Add(onEnd).Release();
    if (onBar) onBar(bar.As<ViewProgressUpTrainSolider>());
  });
  return true;
}
