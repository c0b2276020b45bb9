/*
 * Shows one technology's next research step and starts it, in the queue or for diamonds.
 * ShowUpdateScience shares the record, InitData turns its table row into the times and needs that
 * the base class prices, and RefreshUI draws them. Research changes come in through ScienceChange,
 * which checks again whether this technology is running and redraws; while it runs, a progress bar
 * takes the place of buttons and times. Both buttons end in SendResearchScience, with price 0 and
 * false for the queue or the diamond price and true for immediate research.
 */
#include "city/UpdateScience.h"

#include "city/BuffEffectItem.h"
#include "city/CScienceManage.h"
#include "city/CheckBuildingUp.h"
#include "city/PreScienceLevelItem.h"
#include "city/ScienceLevelInfo.h"
#include "city/ViewScienceBase.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/SoundDefine.h"
#include "core/SoundManager.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "data/ResearchTables.h"
#include "data/TableTool.h"
#include "net/proto/common.pb.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "player/QueueItem.h"
#include "player/QueueListManage.h"
#include "player/UpgradeProcessManageView.h"
#include "player/UseDiamondOption.h"
#include "ui/ProgressBase.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

// Holds null until a window has been asked for; the methods that need the table row also test the
// record's scienceClientData.
struct UpdateScienceState {
  std::shared_ptr<ScienceTempData> record;
};

constexpr float kRemoveTime = 5.0f;

void Show(const auto& widget, bool shown) {
  if (widget) widget->gameObject().SetActive(shown);
}

}  // namespace

std::shared_ptr<ScienceTempData>& UpdateScience::m_scienceTempData() {
  return ClientState<UpdateScienceState>().record;
}

void UpdateScience::ShowUpdateScience(std::shared_ptr<ScienceTempData> p_scienceTempData,
                                      UpdateCallBack p_updateBuildingCallBack, CloseCallBack p_closeCallBack,
                                      bool) {
  m_scienceTempData() = std::move(p_scienceTempData);
  // The base keeps one process type for its windows and prices time by it. Without this line a
  // building window opened earlier would leave its own type in the price.
  processType() = PROCESS_TYPE::PROCESS_TYPE_Science;
  if (auto registry = UINodeManager::Instance()) {
    auto ui = UIManager::Instance();
    registry->ShowUINodes<UpdateScience>(UIMANAGE_MUTEX::UIMANAGE_UpdateScience,
                                         ui ? ui->CenterAnchor() : nullptr, kRemoveTime);
  }
  updateBuildingCallBack() = std::move(p_updateBuildingCallBack);
  closeCallBack() = std::move(p_closeCallBack);
}

void UpdateScience::ClosePanel() {
  CloseView();
  // The callback is copied before the call. It may open this window again and so replace the
  // stored function, which must not be destroyed while it is running.
  if (const UpdateCallBack callback = updateBuildingCallBack()) callback();
}

void UpdateScience::CloseView() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_UpdateScience, kRemoveTime);
}

void UpdateScience::Awake() {
  UpdatesBase::Awake();
  m_bufferType = BufferType::RESEARCH_SPEED;
}

void UpdateScience::GetUI() {
  UpdatesBase::GetUI();
  // tr is already set here, because UpdatesBase::Awake fills it before it calls this override.
  m_queueParent = tr->Find("QueueParent");
}

void UpdateScience::OnEnable() {
  // Comes before the base's OnEnable, which runs RefreshUI; that redraw reads isResearching to
  // choose between the buttons and the bar.
  IsResearching();
  UpdatesBase::OnEnable();
  CScienceManage::ScienceChangeCallBack().Add(this, &UpdateScience::ScienceChange);
}

void UpdateScience::OnDisable() {
  UpdatesBase::OnDisable();
  CScienceManage::ScienceChangeCallBack().Remove(this, &UpdateScience::ScienceChange);
  // The base's OnDisable empties copyItemList but does not know this list, so the research bars
  // are destroyed here.
  GlobalData::DestroyItemList(m_progressTrList);
}

// The cell is looked up by group id and counts as running in state 1. A missing record, row or
// cell gives false. m_scienceCell is a plain pointer that this window does not own, so it is
// fetched again on enabling and on research changes.
void UpdateScience::IsResearching() {
  const auto& record = m_scienceTempData();
  m_scienceCell = record && record->scienceClientData
                      ? CScienceManage::GetScienceWityGroupID(record->scienceClientData->group_id)
                      : nullptr;
  isResearching = m_scienceCell && m_scienceCell->State() == 1;
}

// The flag is renewed before the redraw that reads it. InitData is not repeated, so row, needs and
// base time stay those read when the window was enabled.
void UpdateScience::ScienceChange() {
  IsResearching();
  RefreshUI();
}

void UpdateScience::InitData() {
  const auto& record = m_scienceTempData();
  if (!record || !record->scienceClientData) {
    engine::Debug::LogError("UpdateScience: no research row to show");
    return;
  }
  m_scienceClientData = record->scienceClientData;
  upTime = m_scienceClientData->time;
  // A starting value without the speed buff; the base's RefreshUI replaces it with the buffed time
  // before the price is drawn.
  realTime = static_cast<float>(upTime);
  resNeedList.clear();
  ClearNeeds();
  const std::pair<ResourceType, int64_t> needs[] = {{ResourceType::FOOD, m_scienceClientData->food},
                                                    {ResourceType::STONE, m_scienceClientData->stone},
                                                    {ResourceType::WOOD, m_scienceClientData->wood},
                                                    {ResourceType::ORE, m_scienceClientData->iron},
                                                    {ResourceType::SILVER, m_scienceClientData->silver}};
  // The kinds are those of a building plus silver. A cost below 1 gets no row and keeps the 0 set
  // by ClearNeeds, so it adds nothing to the price.
  for (const auto& [kind, amount] : needs) {
    if (amount < 1) continue;
    resNeedList.emplace_back(kind, amount);
    resUpNeedDic[kind] = amount;
  }
}

void UpdateScience::RefreshUI() {
  const auto& record = m_scienceTempData();
  if (!record || !m_scienceClientData) {
    engine::Debug::LogError("UpdateScience: no research row to show");
    return;
  }
  // The base draws the times and the price first; the running state further down may then hide
  // those labels again.
  UpdatesBase::RefreshUI();
  const ScienceClientData& row = *m_scienceClientData;
  if (m_typeLabel) m_typeLabel->SetText(LanguageString::GetLang(row.name));
  if (m_typeIcon) m_typeIcon->SetSpriteName(row.icon);
  SetLevel(record->scienceLevel, row.lv_max);
  // The row's own level is compared, not the player's: with a maximum of 10, row 10 still shows
  // its times and row 11 does not.
  const bool timesShown = row.lv_science <= row.lv_max;
  Show(m_upBtn, record->isEmptyScience || timesShown);
  for (const auto* label : {&m_upTimeLabel, &m_upTimeLabel_2, &m_realTimeLabel, &m_realTimeLabel_2})
    Show(*label, timesShown);
  if (m_immediateLabel) m_immediateLabel->SetText(LanguageString::GetLang("JZui_004"));
  if (m_upLabel) m_upLabel->SetText(LanguageString::GetLang("JZui_003"));
  GlobalData::DestroyItemList(copyItemList);
  // The bars of the last redraw make way for the new ones, so a research change while the
  // window is open shows each queue once.
  GlobalData::DestroyItemList(m_progressTrList);
  CreateProgress();
  CreatePreBuilding(row.condition_building);
  CreatePreScience(row.condition_science);
  CreateUpNeedRes();
  CreateUpBuffEffect();
  if (m_uiGrid) m_uiGrid->Reposition();
  // Has to follow the general Show calls above. Placed before them, they would bring the upgrade
  // button and the times back during a running research.
  if (isResearching) {
    Show(m_upBtn, false);
    Show(m_immediatelyBtn, false);
    for (const auto* label : {&m_upTimeLabel, &m_upTimeLabel_2, &m_realTimeLabel, &m_realTimeLabel_2})
      Show(*label, false);
    CreateSelfProgress();
  } else {
    // The other widgets get their visibility on each redraw above, but this button does not.
    // Without this line it would stay hidden after a research that ended while the window was
    // open.
    Show(m_immediatelyBtn, true);
  }
}

// Reads the queues afresh at each redraw, so a research change shows the current ones. The bars go
// into the scroll list among the conditions and are kept in m_progressTrList, apart from the other
// rows.
void UpdateScience::CreateProgress() {
  for (const auto& item : QueueListManage::GetQueueList(PROCESS_TYPE::PROCESS_TYPE_Science)) {
    if (!item) continue;
    item->CreateProcess(PROCESS_TYPE_UI::PROCESS_Type_UpSciencePanelType0,
                        [this](const engine::Ref<ProgressBase>& bar) {
                          if (!bar) return;
                          GlobalData::AddChild(m_baseInfoParent.Get(), &bar->transform(), true);
                          bar->hideCallBack.Add(this, &UpdateScience::HideProgress);
                          m_progressTrList.push_back(engine::Ref<engine::Transform>(&bar->transform()));
                        });
  }
}

// Takes the first research queue alone and puts its bar under m_queueParent, outside the scroll
// list. An empty list or a null first entry leaves the place blank.
void UpdateScience::CreateSelfProgress() {
  const auto queues = QueueListManage::GetQueueList(PROCESS_TYPE::PROCESS_TYPE_Science);
  if (queues.empty() || !queues.front()) return;
  queues.front()->CreateProcess(
      PROCESS_TYPE_UI::PROCESS_Type_UpSciencePanelType1, [this](const engine::Ref<ProgressBase>& bar) {
        if (!bar) return;
        GlobalData::AddChild(m_queueParent.Get(), &bar->transform(), true);
        bar->hideCallBack.Add(this, &UpdateScience::HideProgress);
        m_progressTrList.push_back(engine::Ref<engine::Transform>(&bar->transform()));
      });
}

// The ids are separated by ",", while CreatePreBuilding splits at "|". "101,205" makes two rows.
void UpdateScience::CreatePreScience(const std::string& preScience) {
  if (preScience.empty()) return;
  for (const std::string_view piece : SplitListText(preScience, ',')) {
    const int id = ListPieceInt(piece, "condition_science");
    GlobalData::NEWUI<PreScienceLevelItem>([this, id](const engine::Ref<PreScienceLevelItem>& row) {
      if (!row) return;
      GlobalData::AddChild(m_baseInfoParent.Get(), &row->transform());
      if (m_uiGrid) m_uiGrid->Reposition();
      row->Init(id);
      row->RefreshUI();
      copyItemList.emplace_back(&row->transform());
    });
  }
}

void UpdateScience::CreateUpBuffEffect() {
  const ScienceClientData& row = *m_scienceClientData;
  // The line shows what this level adds, not the total. If para is 15 here and 10 in the row
  // before, the gain is 5; level 1 shows its whole para, and a missing earlier row counts as 0.
  // This relies on the levels of a technology having consecutive ids.
  int64_t gain = row.para;
  if (row.lv_science != 1) {
    const auto before = TableTool<ScienceClientData>::GetTableDataRow(TableType::ScienceClient, row.id - 1);
    gain = row.para - (before ? before->para : 0);
  }
  // The first line carries the power under kind -1, the second the gain under the row's effect
  // type. Kind, order and value go to BuffEffectItem together.
  const std::pair<int, int64_t> lines[] = {{-1, row.power}, {row.effect_type, gain}};
  for (int index = 0; index < 2; ++index) {
    const auto [kind, value] = lines[index];
    GlobalData::NEWUI<BuffEffectItem>(
        [&, kind = kind, value = value](const engine::Ref<BuffEffectItem>& line) {
          if (!line) return;
          GlobalData::AddChild(m_ResDescGridTr.Get(), &line->transform());
          line->Init(kind, index, value, m_scienceTempData());
          line->RefreshUI();
          if (m_resGrid) m_resGrid->Reposition();
          copyItemList.emplace_back(&line->transform());
        });
  }
}

bool UpdateScience::ResIsEnableUp() const {
  const auto& own = GlobalData::Resource();
  if (!own || !m_scienceClientData) return false;
  const ScienceClientData& row = *m_scienceClientData;
  return own->wood() >= row.wood && own->stone() >= row.stone && own->ore() >= row.iron &&
         own->food() >= row.food;
}

// Each listed id must be met, and the first that is not ends the search. An empty text means there
// is no condition.
bool UpdateScience::HasScienceReachCondition(const std::string& preScience) {
  if (preScience.empty()) return true;
  for (const std::string_view piece : SplitListText(preScience, ','))
    if (!CScienceManage::HasScienceReachCondition(ListPieceInt(piece, "condition_science"))) return false;
  return true;
}

bool UpdateScience::PreConditionIsReach() {
  const auto& record = m_scienceTempData();
  if (!record || !record->scienceClientData) return false;
  const ScienceClientData& row = *record->scienceClientData;
  // The building condition is passed as text from the research row, where the building window
  // passes an id. Either failure shows the same message, so callers stay silent.
  if (CheckBuildingUp::PreBuildLevelIsEnableUp(row.condition_building) &&
      HasScienceReachCondition(row.condition_science))
    return true;
  UIManager::AddRedHudText("XX_018");
  return false;
}

void UpdateScience::UpBuildOnClick() {
  const auto& record = m_scienceTempData();
  if (!record || !record->scienceClientData) return;
  // The checks run in the order resources, prerequisites, queue, and the first failure ends the
  // click with nothing sent.
  if (!ResIsEnableUp()) {
    UIManager::AddRedHudText("XX_019");
    return;
  }
  if (!PreConditionIsReach()) return;
  if (!CheckBuildingUp::QueueIsEnableUp(PROCESS_TYPE::PROCESS_TYPE_Science)) {
    UIManager::AddRedHudText("XX_020");
    return;
  }
  if (!UpgradeProcessManageView::CanUseTheProcess(PROCESS_TYPE::PROCESS_TYPE_Science)) return;
  // Sent before ClosePanel: record refers to the shared slot, which the update callback may fill
  // with another technology.
  CScienceManage::SendResearchScience(record->scienceClientData.get(), 0, false);
  if (auto sound = SoundManager::Instance()) sound->PlaySound(SoundDefine::UITechnologyStart);
  ClosePanel();
  ViewScienceBase::CloseView();
}

// Prerequisites alone can refuse here. Missing resources and the time are part of the price, so
// neither ResIsEnableUp nor the queue is asked.
void UpdateScience::ImmediatelyOnClick() {
  engine::Debug::Log("UpdateScience: immediate research asked");
  if (m_scienceTempData() && PreConditionIsReach()) UpdatesBase::ImmediatelyOnClick();
}

void UpdateScience::ImmediateAffirm() {
  // Computed once, so the amount compared with the player's diamonds is the amount sent. If they
  // do not suffice, the window stays open.
  const int64_t price = CalculateGold();
  if (CheckBuildingUp::GoldIsEnough(price)) {
    // The price goes out whole: 64 bits from the tables to the request.
    CScienceManage::SendResearchScience(m_scienceClientData.get(), price, true);
    ClosePanel();
    return;
  }
  UseDiamondOption().DiamondNoEnough([this] { GoBuyGoldCallBack(); });
}

void UpdateScience::GoToUpBuildCallBack() {
  // Cleared before the views go, so a later Close has no callback left to raise when the player
  // has left for a prerequisite building.
  closeCallBack() = nullptr;
  CloseView();
  ViewScienceBase::CloseView();
}

void UpdateScience::BuildInfoOnClick() {
  ScienceLevelInfo::ShowScienceLevelInfo(m_scienceTempData());
  // CloseView instead of ClosePanel, so that looking at the level information does not raise the
  // update callback.
  CloseView();
}

void UpdateScience::Close() {
  PopupPanel::Close();
  // Called through a copy for the same reason as in ClosePanel; the stored callback stays set.
  if (const CloseCallBack callback = closeCallBack()) callback();
}
