// One timed queue of the store: the server's record, its total time as received, its time left
// against the server clock, and the tick raised about once a second.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "net/proto/response.pb.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WallClock.h"
#include "platform/text/DateTime.h"
#include "ui/IQueueItem.h"
#include "ui/ProcessTypes.h"

class ProgressBase;

// Held by shared pointer (the bars keep a weak one).
class QueueItem : public IQueueItem, public std::enable_shared_from_this<QueueItem> {
 public:
  using OnQueTick = engine::Delegate<void()>;
  using LoadComponentHandler = std::function<void(const engine::Ref<ProgressBase>&)>;

  // Binds a record: keeps it, takes its total time (endTime - startTime as received), makes
  // endTime the finish moment, stops an ended record (pushState 2 or 3), then drops the bars
  // of a queue that no longer runs.
  void InitQueue(const response::UserQueue& record, int64_t marchId = 0);
  // While the queue runs: a new bar of that kind bound to it, handed to the handler.
  void CreateProcess(PROCESS_TYPE_UI kind, const LoadComponentHandler& handler);
  // When the queue does not run: its bars are finished and destroyed.
  void RemoveProcess();
  // The bars of this queue are finished and destroyed, running or not.
  void ClearQueue();
  // One tick: raises onTick, drops the bars of an ended queue, and steps the wall's recovery
  // while a wall repair runs.
  void OnFrame(float interval);

  const response::UserQueue* UserQueue() const override { return &m_userQueue; }
  float m_totalTime() const override { return m_total; }
  // lastTime while startTime is below 1; otherwise endTime minus the server's now, in seconds
  // with fraction (negative once passed).
  float m_leftTime() const override;
  // The seconds left at the server moment `now` (lastTime while startTime is below 1): what
  // m_leftTime gives when the server's now reads `now`, for several reads of one moment.
  float LeftAt(const text::DateTime& now) const {
    if (m_userQueue.starttime() < 1) return static_cast<float>(m_userQueue.lasttime());
    return static_cast<float>((EndDate() - now).TotalSeconds());
  }
  bool Running() const { return m_leftTime() > 0.0f; }
  // Whether the time left is read against the clock (startTime 1 or later) rather than being
  // lastTime: a timed queue runs while the server's now is before EndDate.
  bool Timed() const { return m_userQueue.starttime() >= 1; }
  // The record's end as a local date, kept with the local offset it was made under: the time
  // left is read several times at each queue change and tick, and the end only moves with the
  // record or the time zone.
  const text::DateTime& EndDate() const {
    if (m_endDateMade && m_endDateOffset == engine::WallClock::LocalOffsetSeconds()) [[likely]]
      return m_endDate;
    return MakeEndDate();
  }
  // Grows with every record bound: a bar bound at one version shows the record it would be bound
  // to again.
  uint64_t RecordVersion() const { return m_recordVersion; }
  // Grows with every record bound to any item: what is kept from the records of many items stays
  // true while the count is.
  static uint64_t RecordsBound() { return s_recordsBound.load(std::memory_order_relaxed); }

  int m_qID = 0;
  int64_t MarchId = 0;  // the march of a march queue (kinds 5 to 7), set by the march features

 private:
  // EndDate made again under the offset in force.
  const text::DateTime& MakeEndDate() const;

  static inline constinit std::atomic<uint64_t> s_recordsBound{0};

  response::UserQueue m_userQueue;
  float m_total = 0.0f;
  uint64_t m_recordVersion = 0;
  mutable text::DateTime m_endDate;
  mutable int32_t m_endDateOffset = 0;
  mutable bool m_endDateMade = false;
};
