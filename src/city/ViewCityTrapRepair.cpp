/*
 * Runs the repair of damaged traps from choice to request. Showing the window stores a close
 * callback; Awake binds the widgets, and each enabling picks the locked or unlocked half and shows
 * a running repair queue. A change in the list or in the player's resources leads to
 * SelectSoliderCallBack, which refreshes SelectSoliderList and m_costGold. Both repair buttons
 * work from these members, so they must be up to date before a request is sent: the timed repair
 * goes out with price 0, the immediate one with m_costGold after a confirmation.
 */
#include "city/ViewCityTrapRepair.h"

#include <string>

#include "army/CUserTrapManage.h"
#include "army/CalculateSoliderResource.h"
#include "city/CScienceManage.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "data/ResearchTables.h"
#include "data/TableTool.h"
#include "net/proto/response.pb.h"
#include "player/MoneyCalculate.h"
#include "player/QueueListManage.h"
#include "player/ViewSpeedUp.h"
#include "quest/MissionGuideManage.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace {

struct TrapRepairState {
  ViewCityTrapRepair::CallBack closeCallBack;
};

// Whether the player has a record of the research group (at any level).
bool HasResearchGroup(int groupId) {
  return CScienceManage::GetScienceWityGroupID(groupId) != nullptr;
}

}  // namespace

ViewCityTrapRepair::CallBack& ViewCityTrapRepair::CloseCallBack() {
  return ClientState<TrapRepairState>().closeCallBack;
}

void ViewCityTrapRepair::ShowViewCityTrapRepair(CallBack callBack) {
  // Replaces the callback of an earlier opening, even if no window can be shown.
  CloseCallBack() = std::move(callBack);
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  registry->ShowUINodes<ViewCityTrapRepair>(UIMANAGE_MUTEX::UIMANAGE_ViewCityTrapRepair,
                                            ui ? ui->CenterAnchor() : nullptr, 5.0f);
}

void ViewCityTrapRepair::CloseCityTrapRepair() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewCityTrapRepair, 5.0f);
}

void ViewCityTrapRepair::Close() {
  PopupPanel::Close();
  // A copy is called, so a callback that opens this window again and replaces the stored one does
  // not destroy itself while running.
  const CallBack callBack = CloseCallBack();
  if (callBack) callBack();
}

void ViewCityTrapRepair::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_lock = transform().Find("Lock");
  m_lockTips = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lock/LockTips");
  m_goCollegeBtn = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Lock/GoCollegeBtn");
  m_unLock = transform().Find("UnLock");
  m_ViewRecoverSoldier = TsTools::FindChildCom<ViewRecoverSoldier>(&transform(), "UnLock/ViewRecoverSoldier");
  m_ViewResourceItem = TsTools::FindChildCom<ViewResourceItem>(&transform(), "UnLock/ViewResourceItem");
  m_repaireLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "ResDescBG/RepaireCount");
  m_immediatelyBtn = TsTools::FindChildCom<widgets::UIButton>(&transform(), "UnLock/Btn_TreatDiamon");
  m_costLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "UnLock/Btn_TreatDiamon/Lab_Price");
  m_healBtn = TsTools::FindChildCom<widgets::UIButton>(&transform(), "UnLock/Btn_TreatNormal");
  m_timeLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "UnLock/Btn_TreatNormal/Lab_Time");
  m_ProgressCommonItem =
      TsTools::FindChildCom<ProgressCommonItem>(&transform(), "QueueParent/ProgressTrapRepair");
  if (m_goCollegeBtn) m_goCollegeBtn->onClick.Add(this, &ViewCityTrapRepair::GoCollegeOnClick);
  if (m_immediatelyBtn) m_immediatelyBtn->onClick.Add(this, &ViewCityTrapRepair::ImmediatelyOnClick);
  if (m_healBtn) m_healBtn->onClick.Add(this, &ViewCityTrapRepair::HealOnClick);
  if (m_ViewRecoverSoldier) {
    // The list keeps this handler, so it holds a reference that is checked before use instead of a
    // bare this. Its arguments are ignored because the totals are worked out anew from the whole
    // list.
    engine::Ref<ViewCityTrapRepair> self(this);
    m_ViewRecoverSoldier->SetCallBack([self](int, int64_t) {
      if (self) self->SelectSoliderCallBack();
    });
  }
}

void ViewCityTrapRepair::OnEnable() {
  RefreshUI();
  // Added on enabling and removed on disabling, so a hidden window does not recalculate.
  GlobalData::ResourceChangeCallBack().Add(this, &ViewCityTrapRepair::ResourceChange);
}

void ViewCityTrapRepair::OnDisable() {
  GlobalData::ResourceChangeCallBack().Remove(this, &ViewCityTrapRepair::ResourceChange);
}

void ViewCityTrapRepair::RefreshUI() {
  const bool unlocked = HasResearchGroup(csicencGroupID);
  if (m_lock) m_lock->gameObject().SetActive(!unlocked);
  if (m_unLock) m_unLock->gameObject().SetActive(unlocked);
  if (m_ViewRecoverSoldier) m_ViewRecoverSoldier->gameObject().SetActive(unlocked);
  if (const auto row = TableTool<ScienceClientData>::GetTableDataRow(TableType::ScienceClient, scienceNeed);
      row && m_lockTips)
    m_lockTips->SetText(
        StringUtils::Format(LanguageString::GetLang("trap_017"), LanguageString::GetLang(row->name)));
  if (!unlocked) SelectSoliderCallBack();

  std::shared_ptr<QueueItem> queue;
  const response::UserQueue* record = nullptr;
  if (HasTrainQueue(queue, record) && m_ProgressCommonItem) {
    m_ProgressCommonItem->SetProcessQueueItem(queue);
    // RefreshUI runs on each enabling; removing first keeps one registration of HideProgress
    // instead of a growing number.
    m_ProgressCommonItem->hideCallBack.Remove(this, &ViewCityTrapRepair::HideProgress);
    m_ProgressCommonItem->hideCallBack.Add(this, &ViewCityTrapRepair::HideProgress);
  } else {
    HideProgress();
  }
}

bool ViewCityTrapRepair::HasTrainQueue(std::shared_ptr<QueueItem>& item, const response::UserQueue*& record) {
  // record is obtained from the item, so callers hold the item while they use it; neither is
  // written when the result is false.
  const auto queues = QueueListManage::GetQueueList(PROCESS_TYPE::PROCESS_TYPE_Trap_Repair);
  if (queues.empty()) return false;
  item = queues.front();
  record = item->UserQueue();
  return true;
}

void ViewCityTrapRepair::HideProgress() {
  if (m_ProgressCommonItem && m_ProgressCommonItem->gameObject().activeSelf())
    m_ProgressCommonItem->gameObject().SetActive(false);
}

void ViewCityTrapRepair::SelectSoliderCallBack() {
  SelectSoliderList =
      m_ViewRecoverSoldier ? m_ViewRecoverSoldier->SelectSolider() : decltype(SelectSoliderList)();
  const common::UserResource cost = CalculateSoliderResource::SoliderHealResource(SelectSoliderList);
  if (m_ViewResourceItem)
    m_ViewResourceItem->InitResourceAndDiamon(cost.silver(), cost.food(), cost.wood(), cost.stone(),
                                              cost.ore());
  const int64_t seconds = CalculateSoliderResource::SoliderHealTime(SelectSoliderList);
  if (m_timeLabel) m_timeLabel->SetText(TimeTransition::GetTime(seconds));
  // Diamonds for the resources plus diamonds for the time: 30 and 12 give 42. A sum of 0 or less
  // becomes 1, so the immediate repair has a price of at least 1.
  m_costGold = CalculateSoliderResource::SoliderGold(cost.silver(), cost.food(), cost.wood(), cost.stone(),
                                                     cost.ore()) +
               MoneyCalculate::Instance().Calculate(ItemSpeedType::Time, static_cast<float>(seconds));
  if (m_costGold <= 0) m_costGold = 1;
  if (m_costLabel) m_costLabel->SetText(std::to_string(m_costGold));
  int64_t chosen = 0;
  // The label counts traps, not kinds: entries with 3 and 4 give 7.
  for (const auto& [id, count] : SelectSoliderList) chosen += count;
  if (m_repaireLabel) m_repaireLabel->SetText(std::to_string(chosen));
}

bool ViewCityTrapRepair::IsSelect() const {
  // Entries can be present with a count of 0, so a list that is not empty does not yet mean a
  // choice.
  for (const auto& [id, count] : SelectSoliderList)
    if (count > 0) return true;
  UIManager::AddRedHudText("trap_027");
  return false;
}

void ViewCityTrapRepair::HealOnClick() {
  if (!IsSelect()) return;
  const common::UserResource cost = CalculateSoliderResource::SoliderHealResource(SelectSoliderList);
  // The cost is worked out afresh; if its resources come to a price in diamonds, the timed repair
  // stops with a text.
  if (CalculateSoliderResource::SoliderGold(cost.silver(), cost.food(), cost.wood(), cost.stone(),
                                            cost.ore()) > 0) {
    UIManager::AddRedHudText("XX_019");
    return;
  }
  std::shared_ptr<QueueItem> queue;
  const response::UserQueue* record = nullptr;
  if (!HasTrainQueue(queue, record)) {
    CUserTrapManage::SendTrapRepaire(SelectSoliderList, false, 0);
    return;
  }
  // Copied because the dialog answers after this method has returned, when its local queue and
  // record are gone. With a repair already running, agreeing leads to the speed-up window and no
  // new request is sent.
  const response::UserQueue running = *record;
  ViewSureOption::ShowSureOption([running] { ViewSpeedUp::ShowSpeedUp(running); }, [] {},
                                 LanguageString::GetLang("trap_014"), LanguageString::GetLang("trap_013"),
                                 LanguageString::GetLang("sci_ui_cancel_003"),
                                 LanguageString::GetLang("sci_ui_cancel_004"));
}

void ViewCityTrapRepair::ImmediatelyOnClick() {
  if (!IsSelect()) return;
  // The answer can come after the window is gone, so the handler checks this reference first.
  engine::Ref<ViewCityTrapRepair> self(this);
  ViewSureOption::ShowSureOption(
      [self] {
        if (self) self->ImmediateAffirm();
      },
      [] {}, StringUtils::Format(LanguageString::GetLang("TS_tip_001"), m_costGold),
      LanguageString::GetLang("TS_tip_002"), LanguageString::GetLang("Button_000"),
      LanguageString::GetLang("JZui_006"));
}

void ViewCityTrapRepair::ImmediateAffirm() {
  // true marks the repair at once, where HealOnClick sends false and a price of 0.
  CUserTrapManage::SendTrapRepaire(SelectSoliderList, true, m_costGold);
}

void ViewCityTrapRepair::GoCollegeOnClick() {
  MissionGuideManage::SearchUnLock(scienceNeed);
  // Hides the window directly rather than through Close, so the stored close callback does not run
  // on the way to the research.
  CloseCityTrapRepair();
}
