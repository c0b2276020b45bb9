/*
 * Keeps the trap window in step with two sources while it is enabled: queue changes adjust the set
 * of bars, and trap changes redraw the owned count against the capacity. Bars arrive through a
 * callback, and progressTrList ties each one to its queue id from then on. A bar leaves the map
 * when its queue is gone, when it reports itself hidden or when the window is disabled. The close
 * callback is kept outside the window object.
 */
#include "army/ViewCityWallTrapFactory.h"

#include <algorithm>

#include "army/ArmyViewHelpers.h"
#include "army/CUserTrapManage.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "player/QueueListManage.h"
#include "ui/ProgressBase.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {
// Held in client state because the static opening function stores the callback before it has a
// window to give it to.
struct TrapFactoryState {
  ViewCityWallTrapFactory::CallBack closeCallBack;
};
}  // namespace

ViewCityWallTrapFactory::CallBack& ViewCityWallTrapFactory::CloseCallBack() {
  return ClientState<TrapFactoryState>().closeCallBack;
}

void ViewCityWallTrapFactory::ShowViewCityWallTrapFactory(CallBack callBack) {
  // Stored ahead of the registry check, so the new callback replaces the earlier one even when no
  // window can be opened.
  CloseCallBack() = std::move(callBack);
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  registry->ShowUINodes<ViewCityWallTrapFactory>(UIMANAGE_MUTEX::UIMANAGE_ViewCityWallTrapFactory,
                                                 ui ? ui->CenterAnchor() : nullptr, 5.0f);
}

void ViewCityWallTrapFactory::CloseViewCityWallTrapFactory() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewCityWallTrapFactory, 5.0f);
}

void ViewCityWallTrapFactory::Close() {
  PopupPanel::Close();
  // A copy is called, not the stored function: a callback that opens this window again assigns to
  // CloseCallBack(), which would destroy the function while it is still running.
  const CallBack callBack = CloseCallBack();
  if (callBack) callBack();
}

void ViewCityWallTrapFactory::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_trapCapacity = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Top/TrapCapacity");
  m_progressParent = transform().Find("Top/QueueParent");
  m_createTips = army::ObjectAt(transform(), "Top/Label");
}

void ViewCityWallTrapFactory::OnEnable() {
  // The first drawing is done directly, since the two delegates below report only later changes.
  RefreshUI();
  CreateProgress();
  QueueListManage::QueueChangeCallBack().Add(this, &ViewCityWallTrapFactory::CreateProgress);
  CUserTrapManage::TrapChangeCallBack().Add(this, &ViewCityWallTrapFactory::TrapChange);
}

void ViewCityWallTrapFactory::OnDisable() {
  // Each Remove matches an Add in OnEnable; without them a hidden window would go on reacting and
  // every reopening would subscribe it again.
  QueueListManage::QueueChangeCallBack().Remove(this, &ViewCityWallTrapFactory::CreateProgress);
  CUserTrapManage::TrapChangeCallBack().Remove(this, &ViewCityWallTrapFactory::TrapChange);
  HideProgress();
}

void ViewCityWallTrapFactory::RefreshUI() {
  // The inner Format builds the pair, such as "120/500" for 120 traps and a capacity of 500, and
  // the trap_001 text takes it as its argument.
  army::SetText(m_trapCapacity,
                StringUtils::Format(LanguageString::GetLang("trap_001"),
                                    StringUtils::Format("{0}/{1}", CUserTrapManage::GetTrapCount(),
                                                        CUserTrapManage::GetTrapCapacity())));
}

void ViewCityWallTrapFactory::CreateProgress() {
  const auto queues = QueueListManage::GetQueueList(PROCESS_TYPE::PROCESS_TYPE_Trap_Building);
  army::ShowObject(m_createTips, queues.empty());
  // A queue that no longer runs loses its bar; a bar already placed stays: one bar per build.
  std::erase_if(progressTrList, [&](const auto& entry) {
    // With bars for queues 5 and 7 and running queues 7 and 9, bar 5 is destroyed and erased here,
    // bar 7 stays, and the loop below requests one for 9.
    const bool running =
        std::any_of(queues.begin(), queues.end(), [&](const auto& q) { return q->m_qID == entry.first; });
    if (!running && entry.second)
      engine::Object::Destroy(engine::Ref<engine::Object>(&entry.second->gameObject()));
    // An entry whose bar no longer exists is erased too, so that a queue still running gets a new
    // bar below.
    return !running || !entry.second;
  });
  for (const auto& queue : queues) {
    if (!queue || progressTrList.contains(queue->m_qID)) continue;
    const int qid = queue->m_qID;
    // The callbacks outlive this loop pass, so they carry the queue id by value and a reference to
    // the window that they test before use.
    engine::Ref<ViewCityWallTrapFactory> self(this);
    queue->CreateProcess(PROCESS_TYPE_UI::PROCESS_Type_Common,
                         [self, qid](const engine::Ref<ProgressBase>& bar) {
                           if (!self || !bar) return;
                           GlobalData::AddChild(self->m_progressParent.Get(), &bar->transform(), true);
                           self->progressTrList[qid] = bar;
                           bar->hideCallBack
                               .Add([self, qid] {
                                 if (self) self->BarHidden(qid);
                               })
                               .Release();
                         });
  }
}

void ViewCityWallTrapFactory::BarHidden(int qid) {
  const auto found = progressTrList.find(qid);
  // The entry may already be gone, for instance after HideProgress cleared the map; then there is
  // nothing left to destroy.
  if (found == progressTrList.end()) return;
  // The bar is destroyed before the erase, which makes the iterator invalid.
  if (found->second) engine::Object::Destroy(engine::Ref<engine::Object>(&found->second->gameObject()));
  progressTrList.erase(found);
}

void ViewCityWallTrapFactory::HideProgress() {
  for (const auto& [qid, bar] : progressTrList)
    if (bar) engine::Object::Destroy(engine::Ref<engine::Object>(&bar->gameObject()));
  progressTrList.clear();
}
