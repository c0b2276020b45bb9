// The client's record of one running timed queue, as the progress bars and the speed-up window
// read it: the server's queue record, the total and the remaining seconds, and the tick raised
// about once a second. The timed-queue store provides the records; QueueEntry is a plain one.
#pragma once

#include <memory>

#include "net/proto/response.pb.h"
#include "platform/engine/Delegate.h"

class IQueueItem {
 public:
  virtual ~IQueueItem() = default;
  // The queue record; null for an entry without one.
  virtual const response::UserQueue* UserQueue() const = 0;
  // Seconds from start to end as the record arrived (0 for a finished record).
  virtual float m_totalTime() const = 0;
  // Seconds left (negative once passed).
  virtual float m_leftTime() const = 0;

  engine::Delegate<void()> onTick;  // raised at every tick of the entry
};

// A queue entry holding its record and times as given.
class QueueEntry : public IQueueItem {
 public:
  QueueEntry() = default;
  QueueEntry(response::UserQueue record, float totalTime, float leftTime)
      : m_record(std::move(record)), m_hasRecord(true), m_total(totalTime), m_left(leftTime) {}

  const response::UserQueue* UserQueue() const override { return m_hasRecord ? &m_record : nullptr; }
  response::UserQueue& MutableRecord() {
    m_hasRecord = true;
    return m_record;
  }
  float m_totalTime() const override { return m_total; }
  float m_leftTime() const override { return m_left; }
  void SetTimes(float totalTime, float leftTime) {
    m_total = totalTime;
    m_left = leftTime;
  }
  // One tick: `seconds` pass, then onTick is raised.
  void Tick(float seconds) {
    m_left -= seconds;
    onTick();
  }

 private:
  response::UserQueue m_record;
  bool m_hasRecord = false;
  float m_total = 0.0f;
  float m_left = 0.0f;
};
