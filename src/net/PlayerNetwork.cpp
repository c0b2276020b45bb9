#include "net/PlayerNetwork.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/AdjustSdkUtil.h"
#include "core/AdwardsSdkUtil.h"
#include "core/ClientContext.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/ManagerScene.h"
#include "core/PushSdkUtil.h"
#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "data/TextTables.h"
#include "net/AwaitedReplies.h"
#include "net/ErrorCodeManage.h"
#include "net/LoginReplyRanges.h"
#include "net/MessageHandlers.h"
#include "net/SocketEventManage.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/common.pb.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"
#include "net/records/TakeAll.h"
#include "platform/android/Analytics.h"
#include "platform/engine/Debug.h"
#include "platform/engine/EngineException.h"
#include "platform/engine/Time.h"

namespace Network {
namespace {

// What the connection keeps for the whole client: the published component, read by the socket
// threads (made by the net subsystem's registration, before any socket thread runs).
struct PlayerNetworkState {
  // Guards instance against socket threads, and the wait list of the published component (one
  // lock per queued message).
  std::mutex instanceMutex;
  std::atomic<PlayerNetwork*> instance{nullptr};  // Instance
  std::function<void(int errorCode)> serverErrorHandler;
  bool cacheSmallPacket = true;
  std::atomic<std::size_t> maxQueuedBytes{PlayerNetwork::kMaxQueuedBytes};
  engine::Delegate<void()> loginReplyFailed;      // LoginReplyFailed
  engine::Delegate<void(int, int)> replyRefused;  // ReplyRefused
};

PlayerNetworkState& State() {
  return ClientState<PlayerNetworkState>();
}

// The log line of a message received: "Recv: " and the id's name (or its number). The thread
// keeps the lines of the last few ids it logged (a frame's messages are of a handful of kinds),
// so that the line of an id met again is neither looked up nor made again, and a line costs no
// allocation of its own.
void LogReceived(int cmd) {
  struct KeptLine {
    int cmd = 0;
    std::string line;
  };
  constexpr std::size_t kKept = 8;
  thread_local std::array<KeptLine, kKept> kept;
  thread_local std::size_t filled = 0;  // slots holding a line
  thread_local std::size_t next = 0;    // the slot the next new id takes, in turn
  for (std::size_t i = 0; i < filled; ++i) {
    if (kept[i].cmd == cmd) {
      engine::Debug::Log(kept[i].line);
      return;
    }
  }
  KeptLine& slot = kept[next];
  next = (next + 1) % kKept;
  filled = std::min(filled + 1, kKept);
  slot.cmd = cmd;
  slot.line.assign("Recv: ");
  if (const std::string_view name = FindCmdIdName(cmd); !name.empty()) {
    slot.line.append(name);
  } else {
    slot.line.append(std::to_string(cmd));
  }
  engine::Debug::Log(slot.line);
}

// Takes the hand-over lock, which each side holds only briefly (a read's append, a frame's
// swap): a few tries first, so that meeting the other side costs a short wait instead of a sleep
// in the kernel and a wake-up, which would cost both threads more than the wait.
std::unique_lock<std::mutex> LockHandOver(std::mutex& mutex) {
  constexpr int kTries = 200;
  std::unique_lock lock(mutex, std::try_to_lock);
  for (int i = 0; i < kTries && !lock.owns_lock(); ++i) {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
    lock.try_lock();
  }
  if (!lock.owns_lock()) lock.lock();
  return lock;
}

// Empties a list of the frame's messages, keeping its room unless that is above the bound.
template <class T, class Allocator>
void ClearKeepingRoom(std::vector<T, Allocator>& list) {
  if (list.capacity() * sizeof(T) > PlayerNetwork::kKeptQueueBytes) {
    std::vector<T, Allocator>().swap(list);
  } else {
    list.clear();
  }
}

// Gives the bodies' list the size, the bytes added unset. Growing moves the bytes it holds in one
// block copy (a vector with an allocator of its own would move them byte by byte), to a room
// twice as large at least, as a vector's own growth does.
template <class List>
void ResizeBodies(List& bodies, std::size_t size) {
  if (size > bodies.capacity()) {
    List grown;
    grown.reserve(std::max(size, 2 * bodies.capacity()));
    grown.resize(bodies.size());
    if (!bodies.empty()) std::memcpy(grown.data(), bodies.data(), bodies.size());
    bodies.swap(grown);
  }
  bodies.resize(size);
}

}  // namespace

PlayerNetwork* PlayerNetwork::Instance() {
  return State().instance.load();
}

std::function<void(int errorCode)>& PlayerNetwork::ServerErrorHandler() {
  return State().serverErrorHandler;
}

engine::Delegate<void(int cmd, int errorCode)>& PlayerNetwork::ReplyRefused() {
  return State().replyRefused;
}

bool& PlayerNetwork::cacheSmallPacket() {
  return State().cacheSmallPacket;
}

std::atomic<std::size_t>& PlayerNetwork::MaxQueuedBytes() {
  return State().maxQueuedBytes;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] lifecycle
// ---------------------------------------------------------------------------------------------

void PlayerNetwork::Awake() {
  PlayerNetworkState& state = State();
  {
    std::lock_guard lock(state.instanceMutex);
    if (state.instance.load() == nullptr) state.instance = this;
  }
  android::Analytics::Current().StartSession();
}

void PlayerNetwork::Start() {
  InitSeverMsgHandler();
  lastSinceTime = engine::Time::realtimeSinceStartupAsDouble();
}

void PlayerNetwork::OnDestroy() {
  // Messages still waiting are not handled any more.
  PlayerNetworkState& state = State();
  bool resume = false;
  {
    std::lock_guard lock(state.instanceMutex);
    if (state.instance.load() == this) state.instance = nullptr;
    m_waitMessages.clear();
    m_waitBodies.clear();
    m_hasWaiting = false;
    resume = std::exchange(m_pausedReceiving, false);
  }
  // Nothing is queued for this component any more: the connection it paused reads on.
  if (resume) Global::GetTcpClient().ResumeReceiving();
}

void PlayerNetwork::Update() {
  RunMessages();
  DestroyRetiredHandlers();
  AwaitedReplies::OnFrame();

  const double now = engine::Time::realtimeSinceStartupAsDouble();
  m_realDeltaTime = now - lastSinceTime;
  lastSinceTime = now;
  m_timeInvatal += m_realDeltaTime;
  if (m_timeInvatal > kPingInterval) {
    m_timeInvatal = 0;
    if (finishLogin) Global::SendStrData("ping", ToInt(TCPGameServerCmds::CMD_PONG));
  }

  SocketEventManage::OnFrame();
}

// ---------------------------------------------------------------------------------------------
// [SECTION] hand-over and dispatch
// ---------------------------------------------------------------------------------------------

bool PlayerNetwork::QueueSocketMessages(std::span<const ReceivedMessage> messages) {
  PlayerNetworkState& state = State();
  const auto lock = LockHandOver(state.instanceMutex);
  PlayerNetwork* network = state.instance;
  if (network == nullptr) return false;
  // The read's bodies go in with one resize and a block copy each: an insert of a range into a
  // list with an allocator of its own would construct byte by byte.
  std::size_t at = network->m_waitBodies.size();
  std::size_t bytes = 0;
  for (const ReceivedMessage& m : messages) bytes += m.body.size();
  ResizeBodies(network->m_waitBodies, at + bytes);
  for (const ReceivedMessage& m : messages) {
    network->m_waitMessages.push_back({m.cmdId, m.status, at, m.body.size()});
    if (!m.body.empty()) std::memcpy(network->m_waitBodies.data() + at, m.body.data(), m.body.size());
    at += m.body.size();
  }
  network->m_hasWaiting.store(true, std::memory_order_release);
  // Frames are not keeping up: the rest waits in the socket until the next frame takes the queue.
  // Asked under the lock, so that the frame's resume, which follows its swap, comes after it.
  if (!network->m_pausedReceiving &&
      network->QueuedBytesLocked() >= state.maxQueuedBytes.load(std::memory_order_relaxed)) {
    network->m_pausedReceiving = true;
    Global::GetTcpClient().PauseReceiving();
  }
  return true;
}

std::size_t PlayerNetwork::QueuedBytes() {
  PlayerNetworkState& state = State();
  const auto lock = LockHandOver(state.instanceMutex);
  PlayerNetwork* network = state.instance;
  return network == nullptr ? 0 : network->QueuedBytesLocked();
}

std::size_t PlayerNetwork::QueuedBytesLocked() const {
  return m_waitBodies.size() + m_waitMessages.size() * sizeof(QueuedMessage);
}

void PlayerNetwork::RunMessages() {
  // A frame without messages takes no lock the socket threads wait for.
  if (!m_hasWaiting.load(std::memory_order_acquire)) return;
  PlayerNetworkState& state = State();
  bool resume = false;
  {
    const auto lock = LockHandOver(state.instanceMutex);
    m_currentMessages.swap(m_waitMessages);
    m_currentBodies.swap(m_waitBodies);
    m_hasWaiting.store(false, std::memory_order_relaxed);
    resume = std::exchange(m_pausedReceiving, false);
  }
  // The queue is empty again: the connection reads on while this frame's messages run.
  if (resume) Global::GetTcpClient().ResumeReceiving();
  // Each message runs in the component's one record, which views its body in m_currentBodies:
  // the socket threads append to the other buffer meanwhile, so the body stays put until the
  // frame's messages are done. (Marking the record done, as ProcessSocketMessage does, is all
  // that Remove would do to it: it is not the pool's.)
  const std::atomic<bool>& awaiting = AwaitedReplies::AnyAwaited();
  SocketConnectEventArgs* e = &m_frameRecord;
  for (const QueuedMessage& m : m_currentMessages) {
    // Each message on its own: one failing handler does not keep the others of the frame from
    // running.
    try {
      // A handler may have ended the published component: the rest are not handled.
      PlayerNetwork* current = state.instance.load(std::memory_order_acquire);
      if (current == nullptr) continue;
      SocketEventManage::FillMessageView(*e,
                                         {m.cmdId, m.status, {m_currentBodies.data() + m.offset, m.size}});
      // The reply of a send goes to the handler given with it; the others to the table's (a
      // frame of messages while nothing waits looks at one counter per message for it).
      const bool tookWaiting = current->m_waitingCount.load(std::memory_order_acquire) != 0 &&
                               current->DispatchToWaitingHandler(e);
      if (!tookWaiting)
        current->Dispatch(e, current == this ? CachedHandler(m.cmdId) : current->FindHandler(m.cmdId));
      // Handled (or answered with an error status): no longer awaited, unless the handler failed.
      if (awaiting.load()) AwaitedReplies::Arrived(m.cmdId);
    } catch (const engine::EngineException& ex) {
      engine::Debug::LogException(std::string("异常") + ex.what());
    } catch (const std::exception& ex) {
      engine::Debug::LogException(std::string("异常") + ex.what());
    } catch (...) {
      engine::Debug::LogException("异常: unknown exception");
    }
  }
  e->bytesData = {};
  // A burst's room goes back instead of staying with the queue for good.
  ClearKeepingRoom(m_currentMessages);
  ClearKeepingRoom(m_currentBodies);
}

const OnReceiveServerMsgHandler* PlayerNetwork::CachedHandler(int cmd) {
  // A handler stays at its address until it is retired, and retiring it changes the generation:
  // a handler found at the current generation may be used without the lock.
  const uint64_t generation = m_handlersGeneration.load(std::memory_order_acquire);
  if (generation != m_cachedGeneration) {
    m_handlerCache.fill({kNoCachedCmd, nullptr});
    m_cachedGeneration = generation;
  }
  CachedHandlerEntry& entry = m_handlerCache[static_cast<unsigned>(cmd) % m_handlerCache.size()];
  if (entry.cmd == cmd) return entry.handler;
  std::lock_guard lock(m_handlersMutex);
  const OnReceiveServerMsgHandler* handler = FindHandlerLocked(cmd);
  if (m_handlersGeneration.load(std::memory_order_relaxed) == generation) entry = {cmd, handler};
  return handler;
}

void PlayerNetwork::ProcessSocketMessage(SocketConnectEventArgs* e) {
  // The record goes back to the pool however the handler ends.
  struct MarkDone {
    SocketConnectEventArgs* record;
    ~MarkDone() { SocketEventManage::Remove(record); }
  } done{e};
  if (!DispatchToWaitingHandler(e)) Dispatch(e, FindHandler(e->CmdID));
  AwaitedReplies::Arrived(e->CmdID);  // unless the handler failed
}

const OnReceiveServerMsgHandler* PlayerNetwork::FindHandler(int cmd) const {
  std::lock_guard lock(m_handlersMutex);
  return FindHandlerLocked(cmd);
}

const OnReceiveServerMsgHandler* PlayerNetwork::FindHandlerLocked(int cmd) const {
  const auto it = m_msgHandlers.find(cmd);
  return it == m_msgHandlers.end() ? nullptr : it->second.get();
}

void PlayerNetwork::Dispatch(SocketConnectEventArgs* e, const OnReceiveServerMsgHandler* handler) {
  if (e->ErrorCode >= 1) {
    if (const auto& onError = ServerErrorHandler()) {
      onError(e->ErrorCode);
    } else {
      ErrorCodeManage::Instance().SetError(e->ErrorCode);
    }
    ReplyRefused().Invoke(e->CmdID, e->ErrorCode);
    return;
  }
  if (!handler || !*handler) return;
  if (engine::Debug::IsEnabled(engine::LogLevel::Info)) LogReceived(e->CmdID);
  (*handler)(e);
}

void PlayerNetwork::SetMsgHandler(int cmd, OnReceiveServerMsgHandler handler) {
  auto box = std::make_shared<const OnReceiveServerMsgHandler>(std::move(handler));
  std::lock_guard lock(m_handlersMutex);
  ReplaceHandlerLocked(cmd, std::move(box));
}

void PlayerNetwork::ReplaceHandlerLocked(int cmd, SharedHandler handler) {
  HandlerBox& slot = m_msgHandlers[cmd];
  m_handlersGeneration.fetch_add(1, std::memory_order_release);
  if (slot) {
    m_retiredHandlers.push_back(std::move(slot));
    m_hasRetired.store(true, std::memory_order_release);
  }
  slot = std::move(handler);
}

// ---------------------------------------------------------------------------------------------
// [SECTION] reply handlers waiting for their replies
// ---------------------------------------------------------------------------------------------

uint64_t PlayerNetwork::QueueReplyHandler(int cmd, OnReceiveServerMsgHandler handler) {
  auto shared = std::make_shared<const OnReceiveServerMsgHandler>(std::move(handler));
  std::lock_guard lock(m_handlersMutex);
  ReplaceHandlerLocked(cmd, shared);
  const uint64_t ticket = ++m_nextTicket;
  m_waitingHandlers[cmd].push_back({ticket, std::move(shared)});
  m_waitingCount.fetch_add(1, std::memory_order_release);
  return ticket;
}

PlayerNetwork::SharedHandler PlayerNetwork::TakeWaitingHandler(int cmd) {
  // Most messages come while nothing waits: they take no lock.
  if (m_waitingCount.load(std::memory_order_acquire) == 0) return nullptr;
  std::lock_guard lock(m_handlersMutex);
  const auto it = m_waitingHandlers.find(cmd);
  if (it == m_waitingHandlers.end() || it->second.empty()) return nullptr;
  std::vector<WaitingHandler>& queue = it->second;
  SharedHandler oldest = std::move(queue.front().handler);
  queue.erase(queue.begin());
  m_waitingCount.fetch_sub(1, std::memory_order_relaxed);
  return oldest;  // destroyed by the caller, outside the lock, once it ran
}

bool PlayerNetwork::DispatchToWaitingHandler(SocketConnectEventArgs* e) {
  const SharedHandler waiting = TakeWaitingHandler(e->CmdID);
  if (!waiting) return false;
  Dispatch(e, waiting.get());
  return true;
}

void PlayerNetwork::WithdrawReplyHandler(int cmd, uint64_t ticket) {
  SharedHandler withdrawn;  // destroyed outside the lock (its captures may reach the table)
  std::lock_guard lock(m_handlersMutex);
  const auto it = m_waitingHandlers.find(cmd);
  if (it == m_waitingHandlers.end()) return;
  std::vector<WaitingHandler>& queue = it->second;
  const auto wait =
      std::find_if(queue.begin(), queue.end(), [&](const WaitingHandler& w) { return w.ticket == ticket; });
  if (wait == queue.end()) return;
  withdrawn = std::move(wait->handler);
  queue.erase(wait);
  m_waitingCount.fetch_sub(1, std::memory_order_relaxed);
}

void PlayerNetwork::DropWaitingReplyHandlers(const std::string& why) {
  if (m_waitingCount.load(std::memory_order_acquire) == 0) return;
  std::vector<SharedHandler> dropped;  // destroyed outside the lock
  std::map<int, std::size_t> perCommand;
  {
    std::lock_guard lock(m_handlersMutex);
    for (auto& [cmd, queue] : m_waitingHandlers) {
      if (queue.empty()) continue;
      perCommand[cmd] = queue.size();
      for (WaitingHandler& wait : queue) dropped.push_back(std::move(wait.handler));
      queue.clear();
    }
    m_waitingCount.store(0, std::memory_order_relaxed);
  }
  if (dropped.empty()) return;
  std::string commands;
  for (const auto& [cmd, count] : perCommand)
    commands += (commands.empty() ? "" : ", ") + CmdIdName(cmd) + " " + std::to_string(count);
  engine::Debug::LogWarning("Dropped " + std::to_string(dropped.size()) + " reply handler(s) waiting (" +
                            why + "): " + commands);
}

std::size_t PlayerNetwork::WaitingReplyHandlers(int cmd) const {
  std::lock_guard lock(m_handlersMutex);
  const auto it = m_waitingHandlers.find(cmd);
  return it == m_waitingHandlers.end() ? 0 : it->second.size();
}

void PlayerNetwork::DestroyRetiredHandlers() {
  if (!m_hasRetired.load(std::memory_order_acquire)) return;
  std::vector<HandlerBox> retired;
  {
    std::lock_guard lock(m_handlersMutex);
    retired.swap(m_retiredHandlers);
    m_hasRetired.store(false, std::memory_order_relaxed);
  }
}

bool PlayerNetwork::HasMsgHandler(int cmd) const {
  std::lock_guard lock(m_handlersMutex);
  return m_msgHandlers.count(cmd) != 0;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] the fixed table
// ---------------------------------------------------------------------------------------------

void PlayerNetwork::InitSeverMsgHandler() {
  // The rows come from the subsystems' registrations, each with its handler.
  for (const FixedHandler& row : MessageHandlers::FixedTable()) SetMsgHandler(row.cmd, row.handler);
}

// ---------------------------------------------------------------------------------------------
// [SECTION] login reply and server time
// ---------------------------------------------------------------------------------------------

namespace {

// Seconds from the device's local now to the server time (seconds since 1970).
double SecondsToServerTime(int32_t serverSeconds) {
  return (TimeUtil::ConverIntToDateTime(serverSeconds) - text::DateTime::Now()).TotalSeconds();
}

}  // namespace

engine::Delegate<void()>& PlayerNetwork::LoginReplyFailed() {
  return State().loginReplyFailed;
}

namespace {

// The login reply's record, kept from one login to the next: the decode into it reuses the
// entries of its long lists (the bag's items, the heroes) instead of allocating each again, and
// nothing is released after the steps. A login reply handled while the steps of another run
// decodes into a record of its own.
struct KeptLoginReply {
  response::LoginResponse record;
  bool inUse = false;
};

// Marks the kept record in use for a scope, when it was free at the start.
class KeptLoginReplyUse {
 public:
  explicit KeptLoginReplyUse(KeptLoginReply& kept) : m_kept(kept.inUse ? nullptr : &kept) {
    if (m_kept) m_kept->inUse = true;
  }
  KeptLoginReplyUse(const KeptLoginReplyUse&) = delete;
  KeptLoginReplyUse& operator=(const KeptLoginReplyUse&) = delete;
  ~KeptLoginReplyUse() {
    if (m_kept) m_kept->inUse = false;
  }
  // The kept record, or null when another login's steps hold it.
  response::LoginResponse* Record() const { return m_kept ? &m_kept->record : nullptr; }

 private:
  KeptLoginReply* m_kept;
};

}  // namespace

void PlayerNetwork::OnReceiveCmdLoginGame(SocketConnectEventArgs* e) {
  const KeptLoginReplyUse use(ClientState<KeptLoginReply>());
  std::optional<response::LoginResponse> own;
  response::LoginResponse& reply = use.Record() ? *use.Record() : own.emplace();
  try {
    MessageHandlers::DecodeInto(*e, "OnReceiveCmdLoginGame", reply);
    ApplyLoginReply(reply);
  } catch (const engine::EngineException&) {
    // The player may try again: the login window's button comes back.
    LoginReplyFailed().Invoke();
    throw;
  }
}

void PlayerNetwork::ApplyLoginReply(response::LoginResponse& reply) {
  WarnOutOfRangeValues(reply);
  for (const LoginStep& step : MessageHandlers::LoginSteps()) step.run(reply);
}

void PlayerNetwork::LoginServerTime(const response::LoginResponse& reply) {
  if (reply.servertime() != 0) GlobalData::ServerDeltaTime() = SecondsToServerTime(reply.servertime());
}

void PlayerNetwork::LoginFinished(const response::LoginResponse& reply) {
  engine::Debug::Log("登录返回" + std::to_string(reply.gameuid()));
  if (PlayerNetwork* network = Instance()) network->finishLogin = true;
}

void PlayerNetwork::LoginArmiesAndResources(response::LoginResponse& reply) {
  GlobalData::LstArmy() = TakeAll(*reply.mutable_armylist());
  GlobalData::ResourceChange(reply.resource());
}

void PlayerNetwork::LoginAskPushInfo(const response::LoginResponse& /*reply*/) {
  engine::Debug::Log("push->CMD_GET_PUSH_INFO");
  Global::SendData(std::string("push"), TCPGameServerCmds::CMD_GET_PUSH_INFO);
}

void PlayerNetwork::LoginGoHome(const response::LoginResponse& /*reply*/) {
  ManagerScene::ChangeMapWhenLogin(1);
}

void PlayerNetwork::LoginLocalNotifications(const response::LoginResponse& reply) {
  PushSdkUtil::InitLocalCache();
  if (!reply.isregister()) return;
  // A new account: the welcome-back notifications of the push-text rows 1 to 3.
  const int64_t userId = reply.gameuid();
  for (int rowId = 1; rowId <= 3; ++rowId) {
    const auto row = TableTool<PnData>::GetTableDataRow(TableType::Pn, rowId);
    if (!row) break;
    // Added as the server's 64-bit ids wrap, so no user id can overflow the sum.
    const auto messageId = static_cast<int64_t>(static_cast<uint64_t>(userId) + static_cast<uint64_t>(rowId));
    PushSdkUtil::localNotify(std::to_string(messageId), LanguageString::String(row->text),
                             static_cast<int64_t>(row->para) * 3600);
  }
}

void PlayerNetwork::LoginReports(const response::LoginResponse& /*reply*/) {
  AdjustSdkUtil::traceEvent(AdjustSdkUtil::EventToken(AdjustSdkUtil::kLoginEventSetting));
  AdwardsSdkUtil::report(AdwardsSdkUtil::ADWORDS_LABEL_LOGIN());
}

void PlayerNetwork::LoginSendPushToken(const response::LoginResponse& /*reply*/) {
  // The push token and the store of the build ("amazon" on phones; none on this platform).
  request::StringParamList tokens;
  tokens.add_params(PushSdkUtil::token());
  tokens.add_params("");
  Global::SendData(tokens, TCPGameServerCmds::PLAYER_PUSH_TOKEN);
}

void PlayerNetwork::OnReceiveCmdSyncTime(const common::ItemSpec& time) {
  GlobalData::ServerDeltaTime() = SecondsToServerTime(time.itemid());
}

}  // namespace Network
