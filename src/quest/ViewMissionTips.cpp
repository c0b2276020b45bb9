/*
 * Keeps the quest tip on the HUD up to date. Init picks the quest and Refresh shows it through a
 * ViewMissionManorItem cell; enabling runs both at once. Later changes to quests, queues or
 * buildings all go through MissionChange, which sets a flag and starts a short wait, so that a
 * burst of changes ends in one refresh. The current tip is reachable through Instance, kept per
 * client state.
 */
#include "quest/ViewMissionTips.h"

#include "city/CBuildingManage.h"
#include "core/ClientContext.h"
#include "data/QuestTables.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Task.h"
#include "platform/widgets/UIEventListener.h"
#include "player/QueueListManage.h"
#include "quest/CMissionManage.h"
#include "quest/MissionFiltration.h"
#include "quest/MissionGuideManage.h"
#include "quest/QuestDataExtent.h"
#include "quest/QuestTypes.h"
#include "quest/ViewMissionManorItem.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

struct TipsState {
  engine::Ref<ViewMissionTips> instance;
};

engine::Task RefreshLater(ViewMissionTips* tips) {
  co_await engine::WaitForSeconds{ViewMissionTips::kRefreshDelaySeconds};
  tips->RefreshIfChanged();
}

}  // namespace

engine::Ref<ViewMissionTips>& ViewMissionTips::Instance() {
  return ClientState<TipsState>().instance;
}

void ViewMissionTips::ShowViewMissionTips() {
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  // With no UI manager or no bottom-left anchor, the tip is shown with a null parent.
  engine::Transform* parent = ui && ui->m_anchorBottomLeft ? &ui->m_anchorBottomLeft->transform() : nullptr;
  registry->ShowUINodes<ViewMissionTips>(UIMANAGE_MUTEX::UIMANAGE_ViewMissionTips, parent, 5.0f);
}

void ViewMissionTips::Hide() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewMissionTips, 5.0f);
}

void ViewMissionTips::Awake() {
  Instance() = engine::Ref<ViewMissionTips>(this);
  if (auto item = transform().Find("MissionItem"))
    m_missionItem = item->gameObject().GetComponent<ViewMissionManorItem>();
  if (auto button = transform().Find("MissionItem/GoToBtn")) {
    m_gotoBtn = engine::Ref<engine::GameObject>(&button->gameObject());
    widgets::UIEventListener::Get(*m_gotoBtn)
        ->onClick.Add([this](engine::GameObject&) { GoToClick(); })
        .Release();
  }
}

void ViewMissionTips::OnDestroy() {
  // Clears the entry only if it is still this tip, so a newer one that has registered itself
  // stays.
  if (Instance().Get() == this) Instance() = nullptr;
}

void ViewMissionTips::OnEnable() {
  Init();
  Refresh();
  m_missionToken = CMissionManage::ReceiveMissionCallBack().Add(this, &ViewMissionTips::MissionChange);
  m_queueToken = QueueListManage::QueueChangeCallBack().Add(this, &ViewMissionTips::QueueChange);
  m_buildToken = CBuildingManage::BuildChangeCallBack().Add(this, &ViewMissionTips::BuildChange);
}

void ViewMissionTips::OnDisable() {
  CMissionManage::ReceiveMissionCallBack().Remove(m_missionToken);
  QueueListManage::QueueChangeCallBack().Remove(m_queueToken);
  CBuildingManage::BuildChangeCallBack().Remove(m_buildToken);
  m_missionToken = m_queueToken = m_buildToken = {};
}

void ViewMissionTips::Init() {
  // Filled by the call below but not used here; only the returned answer decides.
  int count = 0;
  m_questClientData = MissionFiltration::HasCompleteMission(count)
                          ? MissionFiltration::CompleteQuestData()
                          : MissionFiltration::HighestPriorityQuestData();
}

void ViewMissionTips::Refresh() {
  ++refreshCount;
  // Activated before Show is called, because a disabled cell writes no text. Without a quest the
  // whole cell is hidden and the rest is skipped.
  if (m_missionItem) m_missionItem->gameObject().SetActive(m_questClientData != nullptr);
  if (!m_questClientData) return;
  if (m_gotoBtn)
    m_gotoBtn->SetActive(QuestDataExtent::GetMissionState(*m_questClientData) ==
                         static_cast<int>(MissionState::None));
  if (m_missionItem) m_missionItem->Show(m_questClientData);
}

void ViewMissionTips::MissionChange() {
  isChange = true;
  // A wait is started on every change, even when the flag is already set. Changes at 0, 0.03 and
  // 0.06 s start three waits: the first refreshes at about 0.1 s and clears the flag, and the
  // other two find it cleared and return.
  StartCoroutine(RefreshLater(this));
}

void ViewMissionTips::RefreshIfChanged() {
  if (!isChange) return;
  // Cleared before the refresh, so a change raised during it would set the flag again and be
  // picked up by its own wait.
  isChange = false;
  Init();
  Refresh();
}

void ViewMissionTips::GoToClick() {
  if (!m_questClientData) {
    engine::Debug::LogError("QuestClientData is null");
    return;
  }
  MissionGuideManage::StartGuide(*m_questClientData);
}
