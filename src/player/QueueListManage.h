// The player's timed queues (building, research, training, healing, forging, marches, ...): the
// client's copy of the server's queue records. The login reply fills it, push 10001 keeps it
// current, the frame loop ticks every queue once a second, and the queue requests go out here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/SList.h"
#include "data/BuildingTables.h"
#include "net/SocketConnectEventArgs.h"
#include "platform/engine/Delegate.h"
#include "player/QueueItem.h"

namespace request {
class ArmyListReq;
class BuildingReq;
}  // namespace request
namespace response {
class LoginResponse;
}  // namespace response

class QueueListManage {
 public:
  QueueListManage() = delete;
  using QueueList = std::vector<std::shared_ptr<QueueItem>>;

  // Login reply: empties the store and applies every record of `queues` in order (no
  // completion message, no notification). A free speed-up still pending is forgotten: its reply
  // belonged to the old connection.
  static void LoginReceive(const response::LoginResponse& reply);
  // Push 10001: applies the record, then hands it to the local-notification bridge.
  static void OnReceiveQueueCmd(const response::UserQueue& record);
  // A record from the server or the march features: the completion message of pushState 3
  // (from the record stored before), then the add or update.
  static void UpdateUserQue(const response::UserQueue& record, int64_t marchId = 0);
  // Rebinds the item of the record's queue id (of the march id for a mirrored march), or binds a
  // fresh item from the pool; then raises QueueChangeCallBack.
  static void UpdateAddQueue(const response::UserQueue& record, int64_t marchId = 0);
  // Every item back to the pool at once.
  static void Clear();
  // Every queue loses its bars, then every item goes back to the pool.
  static void ClearAllQueueList();

  // The running items of a kind, in store order (the newest queue id first).
  static QueueList GetQueueList(PROCESS_TYPE kind);
  // All running items, in store order.
  static QueueList GetAllQueueList();
  // All items running at the server moment `now`, in store order.
  static QueueList GetAllQueueList(const text::DateTime& now);
  // The same list written over `list`, whose entries that stay in place are kept rather than
  // copied again (a change mostly leaves the running queues as they were), with each listed
  // item's seconds left at `now` in `left`.
  static void RunningAt(const text::DateTime& now, QueueList& list, std::vector<float>& left);
  // The first running item of a kind, or null.
  static std::shared_ptr<QueueItem> GetUniQueueList(PROCESS_TYPE kind);
  // Whether a running item of a kind is one that `holds` holds for (any running one without it),
  // asked of the items in store order up to the first that answers: what GetQueueList's list
  // would tell, without making the list. Without `holds`, once the store has been asked a few
  // times since its list, a record or the local offset last changed, the answer comes from what
  // it tells of each kind, made in one walk and kept until the next change; it reads the clock
  // once, and only when a timed item of the kind decides it.
  static bool AnyRunning(PROCESS_TYPE kind, bool (*holds)(const QueueItem&) = nullptr);
  // Whether the store holds an ended item of that kind.
  static bool CanUseQueueList(int kind);
  // The item of that queue id, running or ended, or null (a look-up by key).
  static std::shared_ptr<QueueItem> SearchQueueByID(int qid);
  // The mirrored record of a march (kept apart from the queues by its march id), or null.
  static std::shared_ptr<QueueItem> SearchQueueByMarchId(int64_t marchId);
  // A mirrored march whose record carries that queue id (the speed-up window's record), or null.
  static std::shared_ptr<QueueItem> SearchMarchQueueByQid(int qid);
  // The item the last record was applied to (the one QueueChangeCallBack was last raised for),
  // or null after Clear: what a listener of the change reads to learn what changed.
  static std::shared_ptr<QueueItem> LastUpdatedQueue();

  // Each frame: adds the frame time; once a second has gathered, every item is ticked once
  // and the interval starts again from 0 (after a long stall, one tick, not one per second).
  static void OnFrame();

  // Requests. Replies with an error status never reach the handlers.
  static void SendQueueCancle(const response::UserQueue* queue);  // 111; null sends nothing
  static void SendQueueSpeedUp(const request::BuildingReq& req,
                               Network::OnReceiveServerMsgHandler handler);  // 112
  static void SendQueueHelp(const response::UserQueue& queue);               // 113
  // 116, at most one awaiting its reply: the reply lowers the count, is applied as push 10001
  // and then goes to the handler. A request whose reply will not come (an error status, a
  // time-out, a new connection) no longer blocks the next one.
  static void SendQueFreeSpeedUp(int qid, Network::OnReceiveServerMsgHandler handler = nullptr);
  static void SendTreatSolider(const request::ArmyListReq& req,
                               Network::OnReceiveServerMsgHandler handler);  // 163
  static void SendQueueAllianceHelp(const response::UserQueue& queue);       // 307

  // Completion texts (empty: no message).
  static std::string AnalysicTrain(const QueueItem& item);
  static std::string AnalysicHeal(const QueueItem& item);
  static std::string AnalysicCave(const QueueItem& item);
  static std::string AnalysicScience(const QueueItem& item);

  static SSList::SList<std::shared_ptr<QueueItem>>& m_queueListPool();  // the store
  static float& m_interval();                              // frame time gathered since the last tick
  static engine::Delegate<void()>& QueueChangeCallBack();  // after every add or update
  static int& freeCount();                                 // free speed-ups awaiting their reply: 0 or 1

 private:
  static void AnalysisMessage(const response::UserQueue& record);
  // A busy element of the pool, holding its item (made at its first taking).
  static SSList::Element<std::shared_ptr<QueueItem>>* IntsertNewQueue();
};

// Two derived values of the queue table.
class QueueDataExtent {
 public:
  // Part `index` of the row's comma-separated `name`, localised; empty beyond the parts.
  static std::string AnalysisName(const QueueData& row, int index);
  // Seconds that can be finished free: "queue_free_speedup" when the row's if_free is 1.
  static int FreeTime(const QueueData* row);
};
