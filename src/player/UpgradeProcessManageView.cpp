#include "player/UpgradeProcessManageView.h"

#include <algorithm>
#include <set>

#include "player/QueueListManage.h"
#include "ui/CreateProcess.h"
#include "ui/ProgressBase.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

void UpgradeProcessManageView::CloseUpgradeProcessView() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_MUTEX_AllProcessView, -1.0f);
}

std::map<int, std::vector<engine::Ref<ProgressBase>>>& UpgradeProcessManageView::CacheProgress() {
  return ClientState<InstanceSlot>().bars;
}

void UpgradeProcessManageView::GetNewUpgradeProcess(const std::shared_ptr<IQueueItem>& queue,
                                                    PROCESS_TYPE_UI kind,
                                                    const LoadComponentHandler& handler) {
  if (!queue || !queue->UserQueue()) return;
  const int qid = queue->UserQueue()->qid();
  CreateProcess(queue, kind, [&](const engine::Ref<ProgressBase>& bar) {
    if (!handler) return;
    CacheProgress()[qid].push_back(bar);
    handler(bar);
  });
}

void UpgradeProcessManageView::RemoveUpgradeProcess(int qid) {
  auto& cache = CacheProgress();
  const auto it = cache.find(qid);
  if (it == cache.end()) return;
  // Taken out first: a finish handler may make or remove bars itself.
  std::vector<engine::Ref<ProgressBase>> bars = std::move(it->second);
  cache.erase(it);
  for (const auto& bar : bars) {
    if (!bar) continue;
    bar->onFinish();
    engine::Object::Destroy(engine::Ref<engine::GameObject>(&bar->gameObject()));
  }
}

bool UpgradeProcessManageView::CanUseTheProcess(PROCESS_TYPE kind) {
  // The kinds that may run one queue at a time.
  static const std::set<int> kLimited = {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  constexpr int kMostAtOnce = 1;
  const int index = static_cast<int>(kind);
  if (index > 16) return false;
  if (!kLimited.contains(index)) return true;
  const auto queues = QueueListManage::GetQueueList(kind);
  const auto running =
      std::count_if(queues.begin(), queues.end(), [](const auto& q) { return q && q->Running(); });
  if (running < kMostAtOnce) return true;
  if (auto ui = UIManager::Instance()) ui->AddHudText("[ff0000]队列[-]已经满了");
  return false;
}
