// The hand-over of received messages from the socket threads to the frame loop, and their
// dispatch by command id. A component of the first scene: each frame it runs the messages
// queued since the last frame through the handler table, checks the awaited replies' deadlines,
// sends the keep-alive ping once the login is done, and recycles the event records.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "net/ReceivedMessage.h"
#include "net/SocketConnectEventArgs.h"
#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/MappedAllocator.h"

namespace alliance {
class AllianceApplyInfo;
class AllianceHelp;
class AllianceInfo;
class AllianceRankInfo;
class AllianceResp;
}  // namespace alliance
namespace common {
class ItemSpec;
class LongInfo;
class UserHero;
class UserResource;
}  // namespace common
namespace fight {
class FightReplayLog;
}
namespace response {
class EnergyInfo;
class LoginResponse;
class PayResponse;
class PlatformBindInfoList;
class PowerInfo;
class UserArmy;
class UserArmyList;
class UserHeroListInfo;
}  // namespace response

namespace Network {

class PlayerNetwork : public engine::Behaviour {
 public:
  static constexpr double kPingInterval = 2.0;  // seconds of real time between pings

  // The published component (any thread).
  static PlayerNetwork* Instance();
  // Socket thread: queues a copy of the messages (those of one read), in order, for the
  // published component's next frame, under one lock; the frame runs each through
  // ProcessSocketMessage's dispatch in a record that views its body in the queue's copy. False
  // (nothing queued) without a component. Takes no
  // allocation once the queue has grown to the size of a frame's messages (up to
  // kKeptQueueBytes of bodies). Once the queue holds MaxQueuedBytes, the game connection
  // (Global::GetTcpClient) stops reading until the next frame takes the queue: the queue then
  // holds at most that plus one read's messages, however long frames stall.
  static bool QueueSocketMessages(std::span<const ReceivedMessage> messages);
  // Body bytes the queue keeps room for between frames; a burst beyond gives its room back.
  static constexpr std::size_t kKeptQueueBytes = std::size_t{1} << 20;
  // Bytes of bodies and message records the queue takes before the connection waits for a frame
  // (default of MaxQueuedBytes; tests lower it).
  static constexpr std::size_t kMaxQueuedBytes = std::size_t{16} << 20;
  static std::atomic<std::size_t>& MaxQueuedBytes();
  // Bytes of bodies and message records queued for the next frame (tests, diagnostics).
  static std::size_t QueuedBytes();

  // Main thread: a message of an id with reply handlers waiting takes the oldest of them off its
  // queue. A status of 1 or more goes to ErrorCodeManage (or the server error handler) and to no
  // handler (the request was answered: its waiting handler is dropped uncalled); else the
  // message goes to the waiting handler it took or, with none waiting, to the handler of e's id
  // when there is one ("Recv: " and the id's name are logged). Then the reply of the id is no
  // longer awaited, unless the handler threw. The record (one of the pool's) is marked done in
  // every case, also when the handler throws.
  void ProcessSocketMessage(SocketConnectEventArgs* e);
  // Makes handler the one of cmd (replacing any earlier one); the handlers waiting for replies
  // of cmd stay queued. Any thread.
  void SetMsgHandler(int cmd, OnReceiveServerMsgHandler handler);
  bool HasMsgHandler(int cmd) const;

  // ---- reply handlers of sends (Global::SendData with a handler) ----
  // Queues handler for one reply of cmd, behind those already waiting, and makes it the handler
  // of cmd as SetMsgHandler does (it takes the replies that find none waiting). Returns the
  // wait's ticket for WithdrawReplyHandler. Any thread.
  uint64_t QueueReplyHandler(int cmd, OnReceiveServerMsgHandler handler);
  // The send of that wait did not go out: its handler waits no more (it stays the handler of
  // cmd). Nothing when it is no longer queued. Any thread.
  void WithdrawReplyHandler(int cmd, uint64_t ticket);
  // Every waiting handler is dropped uncalled, since the replies they wait for will not come
  // (why: the reason, in the log line). One warning names the reason and the commands when any
  // waited. The handlers of the ids stay. Any thread.
  void DropWaitingReplyHandlers(const std::string& why);
  std::size_t WaitingReplyHandlers(int cmd) const;  // handlers queued for replies of cmd

  // Where reply statuses of 1 and more go instead of ErrorCodeManage::SetError when set.
  static std::function<void(int errorCode)>& ServerErrorHandler();
  // Raised after a reply status of 1 and more was shown, with the command and the status: a
  // sender waiting for that command learns that its request was answered without a reply.
  static engine::Delegate<void(int cmd, int errorCode)>& ReplyRefused();

  // ---- login ----
  // Reply 1: decodes the login reply and runs its steps (ApplyLoginReply). A reply that fails
  // with the engine's exception raises LoginReplyFailed before it goes on to the frame loop.
  static void OnReceiveCmdLoginGame(SocketConnectEventArgs* e);
  // Runs the login reply's steps, as the subsystems registered them (MessageHandlers::Login),
  // in their order; docs/net.md lists them.
  static void ApplyLoginReply(response::LoginResponse& reply);
  // Raised when a login reply could not be applied (the login window offers its button again).
  static engine::Delegate<void()>& LoginReplyFailed();

  // The connection's own steps of the login reply.
  static void LoginServerTime(const response::LoginResponse& reply);  // the server-time offset
  static void LoginFinished(const response::LoginResponse& reply);    // logged; pings go out
  static void LoginArmiesAndResources(response::LoginResponse& reply);
  static void LoginAskPushInfo(const response::LoginResponse& reply);  // "push" as 500
  static void LoginGoHome(const response::LoginResponse& reply);       // to the home city
  // The local notifications' cache, and a new account's welcome-back notifications.
  static void LoginLocalNotifications(const response::LoginResponse& reply);
  static void LoginReports(const response::LoginResponse& reply);        // attribution, conversion
  static void LoginSendPushToken(const response::LoginResponse& reply);  // 507

  static bool& cacheSmallPacket();  // true; kept for callers, not read
  bool finishLogin = false;         // the login reply was handled: pings go out

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The fixed table of command id to handler, as the subsystems registered it.
  void InitSeverMsgHandler();
  // Runs the messages queued since the last frame, in order, each as ProcessSocketMessage would.
  void RunMessages();
  std::size_t QueuedBytesLocked() const;  // QueuedBytes, with the hand-over lock held
  // The handler of cmd, or null (FindHandlerLocked: under m_handlersMutex).
  const OnReceiveServerMsgHandler* FindHandler(int cmd) const;
  const OnReceiveServerMsgHandler* FindHandlerLocked(int cmd) const;
  // Main thread: FindHandler answered from m_handlerCache while the table has not changed.
  const OnReceiveServerMsgHandler* CachedHandler(int cmd);
  // A reply handler shared by the table and the wait queue of its send.
  using SharedHandler = std::shared_ptr<const OnReceiveServerMsgHandler>;
  // Main thread: the oldest handler waiting for a reply of cmd, off its queue; null when none
  // waits (then without a lock).
  SharedHandler TakeWaitingHandler(int cmd);
  // Dispatch with the oldest handler waiting for e's id, taken off its queue; false (nothing
  // done) when none waits.
  bool DispatchToWaitingHandler(SocketConnectEventArgs* e);
  // Makes handler the one of cmd, retiring the one it replaces (under m_handlersMutex).
  void ReplaceHandlerLocked(int cmd, SharedHandler handler);
  // The status check and the handler of ProcessSocketMessage, with the handler of e's id already
  // looked up (it stays alive until the end of the frame even when replaced meanwhile).
  void Dispatch(SocketConnectEventArgs* e, const OnReceiveServerMsgHandler* handler);
  // Main thread, after the frame's messages: destroys the handlers replaced since the last frame.
  void DestroyRetiredHandlers();

 public:
  // ---- handlers of the fixed table ----
  // Each takes the decoded body of its message. The ones whose work belongs to a feature are
  // defined in that feature's folder (PlayerNetwork<Feature>.cpp), which also registers them.
  // Reply 115: the server time (seconds since 1970 in itemId) sets the server-time offset.
  static void OnReceiveCmdSyncTime(const common::ItemSpec& time);
  // Reply 101: logs the status.
  static void OnReceiveResponseBuildingUpdate(SocketConnectEventArgs* e);
  // Pushes of the player's state, each handed to GlobalData: resources (10002), one army stack
  // (10006), every stack (10010), the might (10017), the energy (10016) and the move power
  // (10161).
  static void OnReceiveUpdateResource(const common::UserResource& resource);
  static void OnReceiveArmyUpdate(const response::UserArmy& army);
  static void OnResceiveArmyLst(const response::UserArmyList& armies);
  static void OnReceivePowerInfo(const response::PowerInfo& power);
  static void OnReceiveEnergy(const response::EnergyInfo& energy);
  static void OnReceiveMovePower(const response::EnergyInfo& power);
  // Push 10042 (player): the alliance coin (CRoleInfo::AllianceCoin).
  static void OnReceiveLeagueMoney(const common::LongInfo& coin);
  // Push 10160: decoded, nothing else.
  static void OnReceiveAccount(const response::PlatformBindInfoList& accounts);
  // Reply 201 (citybattle): plays the replay.
  static void OnReceiveReplayCmd(const fight::FightReplayLog& replay);
  // Push 10014 (hero): the hero goes to the player's heroes.
  static void OnReceiveUserHero(const common::UserHero& hero);
  // Push 10131 (hero): each hero replaces the player's; those whose level changed are listed in
  // the level-up window.
  static void OnReceiveHeroesUpLevel(const response::UserHeroListInfo& heroes);
  // Alliance pushes (alliance): a help request (10029), a changed application list (10044), a
  // rally (10030, nothing to do) and the alliance's power and member count (10043).
  static void OnReceiveAlianceHelp(const alliance::AllianceHelp& help);
  static void OnChangeApplyList(const alliance::AllianceApplyInfo& apply);
  static void OnReceiveAlianceRelly(SocketConnectEventArgs* e);
  static void OnReserveALIANCE_INFOR(const alliance::AllianceInfo& info);
  // A member's own rank changed (10032): the record, the chat plug-in and a toast; a new gift
  // (10041): the gift count and the open gift window. Nothing without an alliance.
  static void OnReserveRankChange(const alliance::AllianceRankInfo& rank);
  static void OnReceiveGetNewGift(SocketConnectEventArgs* e);
  // The player's alliance record (10028): becomes the player's alliance; a player who had none
  // has just been accepted. Leaving the alliance (10031): the record is cleared, with a notice
  // unless the player led it.
  static void OnReceiveAlianceInfor(const alliance::AllianceInfo& info);
  static void OnReceiveGoOutAliance(const alliance::AllianceResp& resp);
  // Reply 142 and push 4 (player): the home city moved to the record's target cell; the bag
  // window closes and the item use is logged. A body without a target changes nothing.
  static void OnReceiveTeleportCity(SocketConnectEventArgs* e);
  // Push 10162 (world): the monsters changed; every block of the kingdom map's point cache goes
  // stale.
  static void OnReceiveMonster(SocketConnectEventArgs* e);
  // Push 10007 (marches): another player's march reaches the map; the player's own are ignored.
  static void OnReceiveMarchInfo(SocketConnectEventArgs* e);
  // Push 10019 and the replies of 144 and 145 (marches): one own march to the queue and the map.
  static void OnReceiveUserMarchInfo(SocketConnectEventArgs* e);
  // Push 10015 (marches): the own marches, each to the queue and the map.
  static void OnReceiveUserMarchInfoLst(SocketConnectEventArgs* e);
  // Push 10021 (marches): a watchtower report of a march towards the player, to the warning HUD
  // when it exists.
  static void OnReceiveWatchMarchInfo(SocketConnectEventArgs* e);
  // Push 10180 (player): a purchase result; 1 fires PaySuccess.
  static void OnReceivePay(const response::PayResponse& pay);
  // Exist without a body and are not in the table.
  static void OnReceiveAlianceUpdata(SocketConnectEventArgs*) {}
  static void OnReceiveCmdInitGame(SocketConnectEventArgs*) {}

 private:
  // A handler stays at its address while it runs: one replaced (a handler may replace itself,
  // another thread may replace it meanwhile) is retired and destroyed after the frame's
  // messages, so a dispatch neither copies nor counts it.
  // A handler given with a send is shared with its wait in the queue of its command.
  using HandlerBox = SharedHandler;
  // guards m_msgHandlers, m_retiredHandlers, m_waitingHandlers and m_nextTicket
  mutable std::mutex m_handlersMutex;
  std::unordered_map<int, HandlerBox> m_msgHandlers;  // command id -> handler
  std::vector<HandlerBox> m_retiredHandlers;          // replaced, destroyed after the frame
  // The handlers of sends waiting for their replies, oldest first, by command id. A command's
  // list keeps its room once emptied, so a steady exchange of requests and replies takes it
  // again without allocating.
  struct WaitingHandler {
    uint64_t ticket;
    SharedHandler handler;
  };
  std::unordered_map<int, std::vector<WaitingHandler>> m_waitingHandlers;
  std::atomic<std::size_t> m_waitingCount{0};  // handlers in m_waitingHandlers (read without the lock)
  uint64_t m_nextTicket = 0;
  std::atomic<bool> m_hasRetired{false};          // m_retiredHandlers is not empty
  std::atomic<uint64_t> m_handlersGeneration{0};  // counts changes of m_msgHandlers
  // Main thread: handlers found at m_cachedGeneration, by command id modulo the size.
  struct CachedHandlerEntry {
    int cmd;
    const OnReceiveServerMsgHandler* handler;  // null: the id has none
  };
  static constexpr int kNoCachedCmd = std::numeric_limits<int>::min();
  std::array<CachedHandlerEntry, 64> m_handlerCache{};
  uint64_t m_cachedGeneration = ~uint64_t{0};  // none yet: the first look-up fills the cache
  // A queued message: its body is size bytes at offset in the queue's bodies.
  struct QueuedMessage {
    int cmdId;
    int status;
    std::size_t offset;
    std::size_t size;
  };
  // The queue's lists grow on socket threads and are freed by the frame: large ones are mapped,
  // so that a burst's room goes back to the system when it is freed.
  template <class T>
  using QueueList = std::vector<T, engine::MappedAllocator<T>>;
  // The same allocator for the bodies' list, which leaves the bytes a resize adds unset: each
  // append writes them over at once, so zeroing them first would be a second pass for nothing.
  template <class T>
  struct UnsetBytesAllocator : engine::MappedAllocator<T> {
    UnsetBytesAllocator() = default;
    template <class U>
    UnsetBytesAllocator(const UnsetBytesAllocator<U>&) noexcept {}
    template <class U>
    struct rebind {
      using other = UnsetBytesAllocator<U>;
    };
    template <class U>
    void construct(U* at) noexcept {
      ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
      ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
  };
  using BodyList = std::vector<uint8_t, UnsetBytesAllocator<uint8_t>>;
  // The messages queued since the last frame and their bodies back to back: appended on socket
  // threads, under the lock that also guards the published instance.
  QueueList<QueuedMessage> m_waitMessages;
  BodyList m_waitBodies;
  std::atomic<bool> m_hasWaiting{false};  // m_waitMessages is not empty
  bool m_pausedReceiving = false;         // the queue filled up and paused the connection (lock)
  // Main thread: the messages run by this frame, swapped out of the queue, and the record they
  // are run in, one after another (it stays in the main thread's cache).
  QueueList<QueuedMessage> m_currentMessages;
  BodyList m_currentBodies;
  SocketConnectEventArgs m_frameRecord;
  double m_realDeltaTime = 0;  // real seconds since the last frame
  double lastSinceTime = 0;    // real time at the last frame
  double m_timeInvatal = 0;    // seconds since the last ping
};

}  // namespace Network
