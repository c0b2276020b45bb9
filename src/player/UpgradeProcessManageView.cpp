#include "player/UpgradeProcessManageView.h"

#include <unordered_map>

#include "city/CBuildingManage.h"
#include "city/CObjectType.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "net/records/RecordTime.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "player/QueIdleTipsItem.h"
#include "player/QueueListManage.h"
#include "ui/CreateProcess.h"
#include "ui/KeptGridLayout.h"
#include "ui/ProgressBase.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

struct UpgradeProcessState {
  engine::Ref<UpgradeProcessManageView> instance;
  engine::Ref<widgets::UIGrid> grid;
  std::map<int, engine::Ref<ProgressBase>> listBars;
  // The record version each list bar was bound at, looked up for every queue at every change.
  std::unordered_map<int, uint64_t> listBarRecords;
  // Grows whenever listBars or listBarRecords may have changed (every hand-out of listBars, whose
  // holder may change it, counts), and at the start of every change of the list.
  uint64_t listChanges = 0;
  // What the last change of the list found in the two maps for each running queue, by place in
  // the list: good while listChanges is listedAt.
  struct ListedBar {
    const QueueItem* queue = nullptr;
    int qid = 0;
    engine::Ref<ProgressBase> bar;  // listBars' bar of the queue id (absent: none)
    bool bound = false;             // listBarRecords holds the queue id
    uint64_t version = 0;           // and its record version
  };
  std::vector<ListedBar> listed;
  uint64_t listedAt = 0;
  bool listedKept = false;
  std::map<int, UpgradeProcessManageView::BarList> bars;
  std::array<int, 17> maxProcessType{};
  bool maxFilled = false;
  // What the list's last layout left: a change that moved no row lays it out only when a row
  // stands elsewhere.
  KeptGridLayout layout;
};

UpgradeProcessState& State() {
  return ClientState<UpgradeProcessState>();
}

void DestroyBar(const engine::Ref<ProgressBase>& bar) {
  if (bar) engine::Object::Destroy(engine::Ref<engine::GameObject>(&bar->gameObject()));
}

}  // namespace

engine::Ref<UpgradeProcessManageView>& UpgradeProcessManageView::Instance() {
  return State().instance;
}

std::map<int, UpgradeProcessManageView::BarList>& UpgradeProcessManageView::allProgressBaseDic() {
  return State().bars;
}

std::map<int, engine::Ref<ProgressBase>>& UpgradeProcessManageView::progressBaseDic() {
  auto& state = State();
  ++state.listChanges;  // its holder may change it
  return state.listBars;
}

engine::Ref<widgets::UIGrid>& UpgradeProcessManageView::m_progressUIGrid() {
  return State().grid;
}

std::array<int, 17>& UpgradeProcessManageView::m_maxProcessType() {
  auto& state = State();
  if (!state.maxFilled) {
    state.maxProcessType.fill(1);
    state.maxFilled = true;
  }
  return state.maxProcessType;
}

const std::map<PROCESS_TYPE, std::string>& UpgradeProcessManageView::queueFullDic() {
  // The same for every client: the kinds that are limited and the text naming each.
  static const std::map<PROCESS_TYPE, std::string> keys = {
      {PROCESS_TYPE::PROCESS_TYPE_UpgradeBuilding, "ZJMdl_017"},
      {PROCESS_TYPE::PROCESS_TYPE_Army_Training, "ZJMdl_019"},
      {PROCESS_TYPE::PROCESS_TYPE_Hospital, "ZJMdl_021"},
      {PROCESS_TYPE::PROCESS_TYPE_World_Go, "ZJMdl_023"},
      {PROCESS_TYPE::PROCESS_TYPE_World_Back, "ZJMdl_023"},
      {PROCESS_TYPE::PROCESS_TYPE_Rally_Wait, "ZJMdl_025"},
      {PROCESS_TYPE::PROCESS_TYPE_Science, "ZJMdl_018"},
      {PROCESS_TYPE::PROCESS_TYPE_Equip, "ZJMdl_020"},
      {PROCESS_TYPE::PROCESS_TYPE_Shelter, "ZJMdl_024"},
      {PROCESS_TYPE::PROCESS_TYPE_Vip_Queue, "ZJMdl_026"},
      {PROCESS_TYPE::PROCESS_TYPE_Alchemy, "ZJMdl_027"},
  };
  return keys;
}

// ---- the static side ----

void UpgradeProcessManageView::ShowUpgradeProcessView() {
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  engine::Transform* anchor = ui && ui->m_anchorTopLeft ? &ui->m_anchorTopLeft->transform() : nullptr;
  registry->ShowUINodes<UpgradeProcessManageView>(UIMANAGE_MUTEX::UIMANAGE_MUTEX_AllProcessView, anchor,
                                                  -1.0f);
}

void UpgradeProcessManageView::CloseUpgradeProcessView() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_MUTEX_AllProcessView, -1.0f);
}

bool UpgradeProcessManageView::CanUseTheProcess(PROCESS_TYPE kind) {
  const auto& limited = queueFullDic();
  const int index = static_cast<int>(kind);
  if (index > 16) return false;
  if (index < 0) return true;  // no kind of queue: nothing to limit
  const auto running = static_cast<int>(QueueListManage::GetQueueList(kind).size());
  if (running < m_maxProcessType()[static_cast<std::size_t>(index)] || !limited.count(kind)) return true;
  if (auto ui = UIManager::Instance()) ui->AddHudText("[ff0000]队列[-]已经满了");
  return false;
}

void UpgradeProcessManageView::GetNewUpgradeProcess(const std::shared_ptr<IQueueItem>& queue,
                                                    PROCESS_TYPE_UI kind,
                                                    const LoadComponentHandler& handler) {
  const char* name = ProcessTemplateName(kind);
  if (!*name) return;
  TsTools::SpawUI<ProgressBase>(name, [&](const engine::Ref<ProgressBase>& bar) {
    if (!bar || !queue) return;  // made, but left unbound and unregistered
    bar->SetProcessQueueItem(queue);
    if (!handler) return;
    CacheProgress(queue->UserQueue(), bar);
    handler(bar);
  });
}

void UpgradeProcessManageView::CacheProgress(const response::UserQueue* record,
                                             const engine::Ref<ProgressBase>& bar) {
  if (!record) {
    engine::Debug::LogError("CacheProgress: the bar has no queue record");
    return;
  }
  allProgressBaseDic()[record->qid()].push_back(bar);
}

bool UpgradeProcessManageView::HoldsAnyBars() {
  const auto& state = State();
  return !state.bars.empty() || !state.listBars.empty() || !state.listBarRecords.empty();
}

void UpgradeProcessManageView::RemoveUpgradeProcess(int qid) {
  auto& state = State();
  state.listBars.erase(qid);
  state.listBarRecords.erase(qid);
  ++state.listChanges;
  auto& registered = allProgressBaseDic();
  const auto it = registered.find(qid);
  if (it == registered.end()) return;
  // Taken out first: a finish handler may make or remove bars itself.
  BarList bars = std::move(it->second);
  registered.erase(it);
  for (const auto& bar : bars) {
    if (!bar) continue;
    bar->onFinish();
    DestroyBar(bar);
  }
  RefreshPosition();
}

void UpgradeProcessManageView::RefreshPosition() {
  if (auto& grid = m_progressUIGrid()) {
    grid->Reposition();
    grid->repositionNow = true;
  }
}

// ---- the window ----

void UpgradeProcessManageView::Awake() {
  Instance() = engine::Ref<UpgradeProcessManageView>(this);
  m_processParent = transform().Find("ProcessParent");
  m_progressUIGrid() = m_processParent ? m_processParent->gameObject().GetComponent<widgets::UIGrid>()
                                       : engine::Ref<widgets::UIGrid>();
  m_maxProcessType().fill(1);
  if (auto tips = transform().Find("Tips")) m_tips = engine::Ref<engine::GameObject>(&tips->gameObject());
  m_queueCountLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Tips/Count_Label");
  m_openArrow = TsTools::FindChildCom<widgets::UIButton>(&transform(), "OpenBtn/OpenArrow");
  m_closeArrow = TsTools::FindChildCom<widgets::UIButton>(&transform(), "OpenBtn/CloseArrow");
  for (const auto& arrow : {m_openArrow, m_closeArrow})
    if (arrow) arrow->onClick.Add(this, &UpgradeProcessManageView::OpenCloseProcess);
  _tipsQueIdleItem = gameObject().GetComponentInChildren<QueIdleTipsItem>(true);
}

void UpgradeProcessManageView::OnEnable() {
  QueueChange();
  QueueListManage::QueueChangeCallBack().Add(this, &UpgradeProcessManageView::QueueChange);
  SetOpen();
}

void UpgradeProcessManageView::OnDisable() {
  auto& state = State();
  for (const auto& [qid, bar] : state.listBars) DestroyBar(bar);
  state.listBars.clear();
  state.listBarRecords.clear();
  ++state.listChanges;
  QueueListManage::QueueChangeCallBack().Remove(this, &UpgradeProcessManageView::QueueChange);
}

void UpgradeProcessManageView::OnDestroy() {
  auto& state = State();
  state.listBars.clear();
  state.listBarRecords.clear();
  ++state.listChanges;
  if (Instance().Get() == this) {
    Instance() = nullptr;
    m_progressUIGrid() = nullptr;
  }
}

void UpgradeProcessManageView::OpenAndCloseProcess(bool close) {
  gameObject().SetActive(true);
  m_processOpen = !close;
  SetOpen();
}

void UpgradeProcessManageView::QueueChange() {
  // A handler called below may change the list again (a change nested in this one), which writes
  // allQueueList over in place (its entries moved, cut off or freed) while a queue of it is
  // drawn: the nested change keeps the queues the list held until this outermost change ends, so
  // each queue drawn outlives its draw without an owner count taken and given back for each.
  if (m_changeDepth > 0)
    m_heldWhileChanging.insert(m_heldWhileChanging.end(), allQueueList.begin(), allQueueList.end());
  struct Depth {
    UpgradeProcessManageView& view;
    explicit Depth(UpgradeProcessManageView& changing) : view(changing) { ++view.m_changeDepth; }
    ~Depth() {
      if (--view.m_changeDepth == 0) view.m_heldWhileChanging.clear();
    }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;
  } depth(*this);
  // One moment for the whole list: which queues run, and each bar's countdown and slider.
  const text::DateTime now = records::ServerNow();
  QueueListManage::RunningAt(now, allQueueList, m_leftAtNow);
  // The keys made once: each is longer than a string keeps in place, so a key made at every
  // change would be a heap block made and freed.
  static const std::string kBuildQueues = "default_build_queue";
  static const std::string kResearchQueues = "default_research_queue";
  int idleBuild = Global::getIntConstantConfigParam(kBuildQueues);
  // Research queues wait only in a city with a built college: the first one found answers (the
  // store's list in entry order holds the same buildings as its pool).
  int idleResearch = CBuildingManage::GetUserCBuildingByType(CObjectType_College) == nullptr
                         ? 0
                         : Global::getIntConstantConfigParam(kResearchQueues);
  // The maps live with the client: a bar bound or made below may add to them or erase from them,
  // or change the list again (which counts as a change of the maps).
  auto& state = State();
  auto& shownBars = state.listBars;
  auto& boundRecords = state.listBarRecords;
  // What the last change found for each queue serves while neither map changed since: the two
  // look-ups by queue id are made only for a queue at another place, or after a change.
  const uint64_t changes = ++state.listChanges;
  const bool known = state.listedKept && state.listedAt + 1 == changes;
  if (state.listed.size() < allQueueList.size()) state.listed.resize(allQueueList.size());
  for (std::size_t i = 0; i < allQueueList.size(); ++i) {
    // Alive until this change ends, whatever a handler does to the list (see m_heldWhileChanging).
    QueueItem* const queue = allQueueList[i].get();
    const auto kind = static_cast<PROCESS_TYPE>(queue->UserQueue()->type());
    if (kind == PROCESS_TYPE::PROCESS_TYPE_UpgradeBuilding) --idleBuild;
    if (kind == PROCESS_TYPE::PROCESS_TYPE_Science) --idleResearch;
    const int qid = queue->m_qID;
    // Unchanged: neither map changed since this change began (nor, when known, since the last).
    const bool unchanged = state.listChanges == changes && i < state.listed.size();
    ProgressBase* drawn = nullptr;
    bool bound = false;
    uint64_t version = 0;
    if (unchanged && known && state.listed[i].queue == queue && state.listed[i].qid == qid) {
      const UpgradeProcessState::ListedBar& listed = state.listed[i];
      drawn = listed.bar.Get();
      bound = listed.bound;
      version = listed.version;
    } else {
      UpgradeProcessState::ListedBar found;
      found.queue = queue;
      found.qid = qid;
      if (const auto shown = shownBars.find(qid); shown != shownBars.end()) found.bar = shown->second;
      if (const auto record = boundRecords.find(qid); record != boundRecords.end()) {
        found.bound = true;
        found.version = record->second;
      }
      drawn = found.bar.Get();
      bound = found.bound;
      version = found.version;
      if (unchanged) state.listed[i] = std::move(found);
    }
    if (drawn) {
      // The bar stays until the frame's end even if destroyed meanwhile, so its address serves
      // this call; the list's own queue serves the draw.
      if (bound && version == queue->RecordVersion() && drawn->IsBoundTo(queue) &&
          drawn->gameObject().activeSelf()) {
        // Bound to this record already: binding again would hide and show the bar and its
        // widgets only to draw the same; it is drawn as the binding would.
        drawn->RedrawAt(*queue, m_leftAtNow[i]);
        continue;
      }
      // No handler ran since the list was read: its entry is this queue's owner to bind with.
      const std::shared_ptr<QueueItem> held = allQueueList[i];
      const engine::Ref<ProgressBase> bar(drawn);
      // A new record of the same kind is drawn into the bar as it stands; another kind, or a
      // bar whose hiding and showing would do more, is bound again.
      if (bar->QueueItem() != held || !bar->RebindInPlace()) bar->SetProcessQueueItem(held);
      const uint64_t bindsRecord = queue->RecordVersion();
      boundRecords[qid] = bindsRecord;
      // What was found for the queue id, wherever in the list, now holds the record bound.
      if (state.listChanges == changes) {
        for (auto& listed : state.listed)
          if (listed.qid == qid && listed.queue) {
            listed.bound = true;
            listed.version = bindsRecord;
          }
      } else {
        ++state.listChanges;
      }
      continue;
    }
    engine::Ref<UpgradeProcessManageView> self(this);
    GetNewUpgradeProcess(allQueueList[i], PROCESS_TYPE_UI::PROCESS_Type_CityProcess,
                         [self](const engine::Ref<ProgressBase>& bar) {
                           if (self) self->CreateCityProgressCallBack(bar);
                         });
  }
  // Kept for the next change only when nothing but this loop's own bindings changed the maps.
  state.listedAt = changes;
  state.listedKept = state.listChanges == changes;
  if (state.listedKept) state.listed.resize(allQueueList.size());
  OnChangeTipQueCount(idleBuild, idleResearch);  // lays the list out when the tip row is there
  // Whether the fold showed or hid anything: when each switch already shows as the fold asks,
  // setting them changes nothing and runs no handler, so they are not read before and after.
  const bool folds = SetOpenChanges();
  const unsigned switched = folds ? OpenSwitches() : 0u;
  SetOpen();
  if (m_queueCountLabel) m_queueCountLabel->SetText(std::to_string(allQueueList.size()));
  auto& grid = m_progressUIGrid();
  if (!grid) return;
  // The tip's change has just laid the list out; when the fold showed or hid nothing (so no
  // handler ran in between), a grid that would put every row where it is needs no second layout.
  if (_tipsQueIdleItem && (!folds || switched == OpenSwitches()) &&
      KeptGridLayout::RelayoutKeepsPlaces(*grid))
    return;
  State().layout.Reposition(*grid);
}

unsigned UpgradeProcessManageView::OpenSwitches() const {
  unsigned shown = 0;
  const engine::GameObject* switches[] = {m_processParent ? &m_processParent->gameObject() : nullptr,
                                          m_tips.Get(), m_openArrow ? &m_openArrow->gameObject() : nullptr,
                                          m_closeArrow ? &m_closeArrow->gameObject() : nullptr};
  for (const auto* object : switches)
    shown = shown << 2 | (object ? 2u : 0u) | (object && object->activeSelf() ? 1u : 0u);
  return shown;
}

bool UpgradeProcessManageView::SetOpenChanges() const {
  // SetActive leaves an object of that flag, or a destroyed one, as it is.
  const auto changes = [](const engine::GameObject* object, bool on) {
    return object && object->activeSelf() != on && !object->IsDestroyed();
  };
  const auto* parent = m_processParent.Get();
  const auto* open = m_openArrow.Get();
  const auto* close = m_closeArrow.Get();
  return changes(parent ? &parent->gameObject() : nullptr, m_processOpen) ||
         changes(m_tips.Get(), !m_processOpen && !allQueueList.empty()) ||
         changes(open ? &open->gameObject() : nullptr, m_processOpen) ||
         changes(close ? &close->gameObject() : nullptr, !m_processOpen);
}

void UpgradeProcessManageView::SetOpen() {
  if (m_processParent) m_processParent->gameObject().SetActive(m_processOpen);
  if (m_tips) m_tips->SetActive(!m_processOpen && !allQueueList.empty());
  if (m_openArrow) m_openArrow->gameObject().SetActive(m_processOpen);
  if (m_closeArrow) m_closeArrow->gameObject().SetActive(!m_processOpen);
}

void UpgradeProcessManageView::OpenCloseProcess() {
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  m_processOpen = !m_processOpen;
  SetOpen();
}

void UpgradeProcessManageView::OnChangeTipQueCount(int buildCount, int developCount) {
  if (!_tipsQueIdleItem) return;
  _tipsQueIdleItem->gameObject().SetActive(buildCount + developCount > 0);
  _tipsQueIdleItem->InitContent(buildCount, developCount);
  // Mostly the rows stand as the last layout left them (a change of times moves none), and a
  // layout would write each where it is.
  if (auto& grid = m_progressUIGrid()) State().layout.Reposition(*grid);
}

void UpgradeProcessManageView::CreateCityProgressCallBack(const engine::Ref<ProgressBase>& bar) {
  if (!bar) return;
  GlobalData::AddChild(m_processParent.Get(), &bar->transform());
  if (const response::UserQueue* record = bar->DataUserQueue()) {
    auto& state = State();
    auto& shown = state.listBars;
    const auto older = shown.find(record->qid());
    if (older != shown.end() && older->second && older->second != bar) DestroyBar(older->second);
    shown[record->qid()] = bar;
    if (const auto queue = std::dynamic_pointer_cast<QueueItem>(bar->QueueItem()))
      state.listBarRecords[record->qid()] = queue->RecordVersion();
    ++state.listChanges;
  }
  RefreshPosition();
}
