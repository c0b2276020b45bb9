#include "player/QueueListManage.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <unordered_map>
#include <utility>

#include "core/ClientContext.h"
#include "core/FlatIdMap.h"
#include "core/Global.h"
#include "core/PushSdkUtil.h"
#include "core/StringUtils.h"
#include "data/BuildingTables.h"
#include "data/LanguageString.h"
#include "data/ResearchTables.h"
#include "data/SoldierTables.h"
#include "data/TableTool.h"
#include "net/AwaitedReplies.h"
#include "net/MessageHandlers.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/alliance.pb.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "net/records/RecordTime.h"
#include "platform/engine/Time.h"
#include "platform/engine/WallClock.h"
#include "ui/ViewMessagePanel.h"

namespace {

using Network::TCPGameServerCmds;

// Message kinds of the completion texts.
constexpr int kMessageTrainSolider = 2;
constexpr int kMessageCureSolider = 4;
constexpr int kMessageScienceResearch = 7;
constexpr int kMessageSoldiersCave = 9;

// What the store tells of one kind's running, at any moment: an item without a start runs on
// its lastTime whatever the clock says, and a timed one runs while the server's now is before its
// end, so the kind runs while now is before the latest of those ends. A kind without items has
// neither.
struct KindRunning {
  int kind = 0;
  bool runsUntimed = false;  // an item without a start has time left
  bool timed = false;        // an item runs against the clock
  int64_t lastEnd = 0;       // the latest end of the timed items, in ticks
};

// Every kind of the store's items, made in one walk and kept while the list and every record are
// as they were (their change counts) and the local offset is the one the ends were read under.
struct RunningByKind {
  // The kinds the game names (up to 16) are looked up by index; any other kind a record carries
  // is looked up in turn.
  static constexpr int kIndexed = 32;

  const KindRunning* Find(int kind) const {
    if (kind >= 0 && kind < kIndexed) return &indexed[static_cast<std::size_t>(kind)];
    const auto at =
        std::find_if(others.begin(), others.end(), [kind](const KindRunning& k) { return k.kind == kind; });
    return at == others.end() ? nullptr : &*at;
  }
  KindRunning* Find(int kind) { return const_cast<KindRunning*>(std::as_const(*this).Find(kind)); }

  bool made = false;
  int asks = 0;  // asks since the change, while not made
  uint64_t listChanges = 0;
  uint64_t recordsBound = 0;
  int32_t offset = 0;
  std::array<KindRunning, kIndexed> indexed{};
  std::vector<KindRunning> others;
};

// An element of the store's pool: it keeps its item for life, so the maps and the note of the
// last record hold elements, whose items they hand out, without a count step of their own.
using QueueElement = SSList::Element<std::shared_ptr<QueueItem>>;

struct QueueListState {
  SSList::SList<std::shared_ptr<QueueItem>> pool;
  RunningByKind running;  // what AnyRunning answers from
  // The store's elements by queue id, in one array kept from one fill to the next (it is only
  // looked up, set and cleared, never walked).
  FlatIdMap<QueueElement*> byId;
  // The mirrored marches by march id, apart from the queues: a march id's low 32 bits may equal
  // a queue id.
  std::unordered_map<int64_t, QueueElement*> byMarch;
  QueueElement* lastUpdated = nullptr;  // the element of the last record applied
  float interval = 0;
  engine::Delegate<void()> changed;
  int freeCount = 0;
};

QueueListState& State() {
  return ClientState<QueueListState>();
}

// Every item of the store, running or not, in store order.
template <class F>
void ForEachItem(F visit) {
  auto seek = State().pool.GetBusyListSeek();
  while (auto* element = seek.GetNextElement())
    if (element->baseElement) visit(element->baseElement);
}

template <class Keep>
QueueListManage::QueueList Collect(Keep keep) {
  QueueListManage::QueueList out;
  out.reserve(State().byId.Size() + State().byMarch.size());  // every item is in one of the two
  ForEachItem([&](const std::shared_ptr<QueueItem>& item) {
    if (keep(*item)) out.push_back(item);
  });
  return out;
}

int Kind(const QueueItem& item) {
  return item.UserQueue()->type();
}

// The first asks after a change are answered by a walk up to the kind's first running item: a
// walk costs about what a fourth of the kinds' making does, and a change answered only a few
// times (a queue push asks its kinds three to seven times) is not worth making them for.
constexpr int kWalksBeforeKeeping = 8;

// The store's kinds as they are now, or null while a walk serves: made again when the list, a
// record or the local offset has changed since they were made, once the changed store has been
// asked more than kWalksBeforeKeeping times.
const RunningByKind* KeptKinds(QueueListState& state) {
  RunningByKind& running = state.running;
  const uint64_t listChanges = state.pool.Changes();
  const uint64_t recordsBound = QueueItem::RecordsBound();
  const int32_t offset = engine::WallClock::LocalOffsetSeconds();
  const bool same =
      running.listChanges == listChanges && running.recordsBound == recordsBound && running.offset == offset;
  if (same && running.made) [[likely]]
    return &running;
  if (!same) {
    running.made = false;
    running.asks = 0;
    running.listChanges = listChanges;
    running.recordsBound = recordsBound;
    running.offset = offset;
  }
  if (++running.asks <= kWalksBeforeKeeping) return nullptr;
  running.made = true;
  running.indexed.fill(KindRunning{});
  running.others.clear();
  ForEachItem([&running](const std::shared_ptr<QueueItem>& item) {
    const int kind = Kind(*item);
    KindRunning* at = running.Find(kind);
    if (!at) at = &running.others.emplace_back(KindRunning{kind});
    if (!item->Timed()) {
      at->runsUntimed = at->runsUntimed || item->m_leftTime() > 0.0f;  // lastTime: no clock read
    } else {
      at->lastEnd = at->timed ? std::max(at->lastEnd, item->EndDate().Ticks()) : item->EndDate().Ticks();
      at->timed = true;
    }
  });
  return &running;
}

}  // namespace

SSList::SList<std::shared_ptr<QueueItem>>& QueueListManage::m_queueListPool() {
  return State().pool;
}

float& QueueListManage::m_interval() {
  return State().interval;
}

engine::Delegate<void()>& QueueListManage::QueueChangeCallBack() {
  return State().changed;
}

int& QueueListManage::freeCount() {
  return State().freeCount;
}

// ---- store ----

void QueueListManage::LoginReceive(const response::LoginResponse& reply) {
  Clear();
  freeCount() = 0;
  for (const auto& record : reply.queues()) UpdateAddQueue(record);
}

void QueueListManage::OnReceiveQueueCmd(const response::UserQueue& record) {
  UpdateUserQue(record);
  PushSdkUtil::pushQueueMessage(PushSdkUtil::kQueueInfoCommand, record);
}

void QueueListManage::UpdateUserQue(const response::UserQueue& record, int64_t marchId) {
  if (record.pushstate() == 3) AnalysisMessage(record);
  UpdateAddQueue(record, marchId);
}

void QueueListManage::UpdateAddQueue(const response::UserQueue& record, int64_t marchId) {
  QueueListState& state = State();
  QueueElement*& slot = marchId != 0 ? state.byMarch[marchId] : state.byId[record.qid()];
  if (slot == nullptr) slot = IntsertNewQueue();
  QueueElement* const element = slot;  // the flat map's slot holds only until its next insert
  element->baseElement->InitQueue(record, marchId);
  state.lastUpdated = element;
  QueueChangeCallBack()();
}

SSList::Element<std::shared_ptr<QueueItem>>* QueueListManage::IntsertNewQueue() {
  auto* element = m_queueListPool().Pop();
  // An element keeps its item for life: a reused one is bound afresh by its taker.
  if (!element->baseElement) element->baseElement = std::make_shared<QueueItem>();
  return element;
}

void QueueListManage::Clear() {
  m_queueListPool().ClearAllBusy();
  State().byId.Clear();
  State().byMarch.clear();
  State().lastUpdated = nullptr;
}

void QueueListManage::ClearAllQueueList() {
  ForEachItem([](const std::shared_ptr<QueueItem>& item) { item->ClearQueue(); });
  Clear();
}

QueueListManage::QueueList QueueListManage::GetQueueList(PROCESS_TYPE kind) {
  return Collect(
      [kind](const QueueItem& item) { return Kind(item) == static_cast<int>(kind) && item.Running(); });
}

QueueListManage::QueueList QueueListManage::GetAllQueueList() {
  return Collect([](const QueueItem& item) { return item.Running(); });
}

QueueListManage::QueueList QueueListManage::GetAllQueueList(const text::DateTime& now) {
  return Collect([&now](const QueueItem& item) { return item.LeftAt(now) > 0.0f; });
}

void QueueListManage::RunningAt(const text::DateTime& now, QueueList& list, std::vector<float>& left) {
  left.clear();
  // The first `listed` entries of `list` are the new list so far; once an entry differs, the
  // rest of the old list is cut off, so each later entry is appended.
  std::size_t listed = 0;
  ForEachItem([&](const std::shared_ptr<QueueItem>& item) {
    const float seconds = item->LeftAt(now);
    if (!(seconds > 0.0f)) return;
    left.push_back(seconds);
    if (listed < list.size() && list[listed] == item) {
      ++listed;
      return;
    }
    list.resize(listed);
    list.push_back(item);
    ++listed;
  });
  list.resize(listed);
}

std::shared_ptr<QueueItem> QueueListManage::GetUniQueueList(PROCESS_TYPE kind) {
  std::shared_ptr<QueueItem> found;
  ForEachItem([&](const std::shared_ptr<QueueItem>& item) {
    if (!found && Kind(*item) == static_cast<int>(kind) && item->Running()) found = item;
  });
  return found;
}

bool QueueListManage::AnyRunning(PROCESS_TYPE kind, bool (*holds)(const QueueItem&)) {
  QueueListState& state = State();
  if (const RunningByKind* kept = holds ? nullptr : KeptKinds(state)) {
    const KindRunning* at = kept->Find(static_cast<int>(kind));
    if (!at) return false;
    if (at->runsUntimed) return true;
    // A timed item runs while its end is after now (its time left above 0), so one of them runs
    // while the latest end is: one read of the clock, only when the answer rests on it.
    return at->timed && records::ServerNow().Ticks() < at->lastEnd;
  }
  auto seek = state.pool.GetBusyListSeek();
  while (auto* element = seek.GetNextElement()) {
    const std::shared_ptr<QueueItem>& item = element->baseElement;
    if (item && Kind(*item) == static_cast<int>(kind) && item->Running() && (!holds || holds(*item)))
      return true;
  }
  return false;
}

bool QueueListManage::CanUseQueueList(int kind) {
  bool found = false;
  ForEachItem([&](const std::shared_ptr<QueueItem>& item) {
    found = found || (Kind(*item) == kind && !item->Running());
  });
  return found;
}

std::shared_ptr<QueueItem> QueueListManage::SearchQueueByID(int qid) {
  QueueElement* const* found = State().byId.Find(qid);
  return found == nullptr ? nullptr : (*found)->baseElement;
}

std::shared_ptr<QueueItem> QueueListManage::SearchMarchQueueByQid(int qid) {
  for (const auto& [marchId, element] : State().byMarch)
    if (element->baseElement->UserQueue()->qid() == qid) return element->baseElement;
  return nullptr;
}

std::shared_ptr<QueueItem> QueueListManage::SearchQueueByMarchId(int64_t marchId) {
  const auto& byMarch = State().byMarch;
  const auto it = byMarch.find(marchId);
  return it == byMarch.end() ? nullptr : it->second->baseElement;
}

std::shared_ptr<QueueItem> QueueListManage::LastUpdatedQueue() {
  const QueueElement* last = State().lastUpdated;
  return last == nullptr ? nullptr : last->baseElement;
}

// ---- tick ----

void QueueListManage::OnFrame() {
  float& interval = m_interval();
  interval += engine::Time::deltaTime();
  if (interval < 1.0f) return;
  const float elapsed = interval;
  // Reset before the walk: an item's tick may end in a push or a window that reads it.
  interval = 0;
  ForEachItem([elapsed](const std::shared_ptr<QueueItem>& item) { item->OnFrame(elapsed); });
}

// ---- requests ----

void QueueListManage::SendQueueCancle(const response::UserQueue* queue) {
  if (queue == nullptr) return;
  request::ItemReq req;
  req.mutable_item()->set_itemid(queue->qid());
  Global::SendData(req, TCPGameServerCmds::QUEUE_CANCEL);
}

void QueueListManage::SendQueueSpeedUp(const request::BuildingReq& req,
                                       Network::OnReceiveServerMsgHandler handler) {
  Global::SendData(req, TCPGameServerCmds::QUEUE_SPEEDUP, std::move(handler));
}

void QueueListManage::SendQueueHelp(const response::UserQueue& queue) {
  request::BuildingReq req;
  req.mutable_item1()->set_itemid(queue.qid());
  req.set_isimmediately(false);
  Global::SendData(req, TCPGameServerCmds::QUEUE_REQUEST_HELP);
}

void QueueListManage::SendQueFreeSpeedUp(int qid, Network::OnReceiveServerMsgHandler handler) {
  const int cmd = Network::ToInt(TCPGameServerCmds::FREE_SPEED_UP);
  // A pending request whose reply is no longer awaited was answered with an error status, timed
  // out or belonged to a closed connection: it no longer blocks.
  if (freeCount() > 0 && !Network::AwaitedReplies::IsAwaiting(cmd)) freeCount() = 0;
  if (freeCount() > 0) return;
  request::BuildingReq req;
  req.mutable_item1()->set_itemid(qid);
  ++freeCount();
  Global::SendData(req, cmd, [handler = std::move(handler)](Network::SocketConnectEventArgs* e) {
    if (freeCount() > 0) --freeCount();
    OnReceiveQueueCmd(Network::MessageHandlers::Decode<response::UserQueue>(*e, "SendQueFreeSpeedUp"));
    if (handler) handler(e);
  });
}

void QueueListManage::SendTreatSolider(const request::ArmyListReq& req,
                                       Network::OnReceiveServerMsgHandler handler) {
  Global::SendData(req, TCPGameServerCmds::ARMY_TREAT, std::move(handler));
}

void QueueListManage::SendQueueAllianceHelp(const response::UserQueue& queue) {
  alliance::AllianceReq req;
  req.set_intparam(queue.qid());
  Global::SendData(req, TCPGameServerCmds::QYR_NEED_HELP);
}

// ---- completion texts ----

void QueueListManage::AnalysisMessage(const response::UserQueue& record) {
  const std::shared_ptr<QueueItem> stored = SearchQueueByID(record.qid());
  if (!stored) return;  // nothing to name the soldiers from: no message
  std::string text;
  switch (static_cast<PROCESS_TYPE>(record.type())) {
    case PROCESS_TYPE::PROCESS_TYPE_Shelter: text = AnalysicCave(*stored); break;
    case PROCESS_TYPE::PROCESS_TYPE_Hospital: text = AnalysicHeal(*stored); break;
    case PROCESS_TYPE::PROCESS_TYPE_Army_Training: text = AnalysicTrain(*stored); break;
    default: break;
  }
  if (text.empty()) return;
  if (auto panel = ViewMessagePanel::Instance()) panel->ShowMessage(text);
}

std::string QueueListManage::AnalysicTrain(const QueueItem& item) {
  const response::UserQueue& record = *item.UserQueue();
  auto soldier = TableTool<SoldierClientData>::GetTableDataRow(TableType::SoldierClient, record.itemid());
  const std::string format = ViewMessagePanel::GetMessageType(kMessageTrainSolider);
  if (!soldier || format.empty()) return {};
  return StringUtils::Format(format, LanguageString::String(soldier->name), record.amount());
}

std::string QueueListManage::AnalysicHeal(const QueueItem&) {
  return ViewMessagePanel::GetMessageType(kMessageCureSolider);
}

std::string QueueListManage::AnalysicCave(const QueueItem&) {
  return ViewMessagePanel::GetMessageType(kMessageSoldiersCave);
}

std::string QueueListManage::AnalysicScience(const QueueItem& item) {
  const response::UserQueue& record = *item.UserQueue();
  auto science = TableTool<ScienceClientData>::GetTableDataRow(TableType::ScienceClient,
                                                               record.itemid() + record.level());
  if (!science) return {};
  const std::string level = StringUtils::Format("{0}{1}", LanguageString::String("YXty_005"), record.level());
  return StringUtils::Format(ViewMessagePanel::GetMessageType(kMessageScienceResearch), level,
                             LanguageString::String(science->name));
}

// ---- queue table ----

std::string QueueDataExtent::AnalysisName(const QueueData& row, int index) {
  if (row.name.empty() || index < 0) return {};
  std::istringstream parts(row.name);
  std::string part;
  for (int i = 0; std::getline(parts, part, ','); ++i)
    if (i == index) return LanguageString::String(part);
  return {};
}

int QueueDataExtent::FreeTime(const QueueData* row) {
  return row && row->if_free == 1 ? Global::getIntConstantConfigParam("queue_free_speedup") : 0;
}
