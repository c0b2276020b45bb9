#include "player/QueueItem.h"

#include "city/CUserWallManage.h"
#include "net/records/RecordTime.h"
#include "platform/engine/WallClock.h"
#include "player/UpgradeProcessManageView.h"

void QueueItem::InitQueue(const response::UserQueue& record, int64_t marchId) {
  m_userQueue = record;
  ++m_recordVersion;
  s_recordsBound.fetch_add(1, std::memory_order_relaxed);
  m_endDateMade = false;
  m_qID = record.qid();
  MarchId = marchId;
  // 64-bit: two int32 moments may lie further apart than an int32 holds.
  m_total = static_cast<float>(static_cast<int64_t>(record.endtime()) - record.starttime());
  m_userQueue.set_endtime(record.finishtime());
  if (record.pushstate() == 2 || record.pushstate() == 3) {
    m_total = 0.0f;
    m_userQueue.set_starttime(0);
    m_userQueue.set_lasttime(0);
    m_userQueue.set_endtime(0);
    m_userQueue.set_finishtime(0);
  }
  RemoveProcess();
}

float QueueItem::m_leftTime() const {
  if (m_userQueue.starttime() < 1) return static_cast<float>(m_userQueue.lasttime());
  return static_cast<float>((EndDate() - records::ServerNow()).TotalSeconds());
}

const text::DateTime& QueueItem::MakeEndDate() const {
  m_endDateOffset = engine::WallClock::LocalOffsetSeconds();
  m_endDate = records::DateOf(m_userQueue.endtime());
  m_endDateMade = true;
  return m_endDate;
}

void QueueItem::CreateProcess(PROCESS_TYPE_UI kind, const LoadComponentHandler& handler) {
  if (!Running()) return;
  UpgradeProcessManageView::GetNewUpgradeProcess(shared_from_this(), kind, handler);
}

void QueueItem::RemoveProcess() {
  // Without any bar there is nothing to remove whether it runs or not (the login binds every
  // queue before any bar is made): the clock is read only when its answer can decide something.
  if (UpgradeProcessManageView::HoldsAnyBars() && !Running()) ClearQueue();
}

void QueueItem::ClearQueue() {
  UpgradeProcessManageView::RemoveUpgradeProcess(m_qID);
}

void QueueItem::OnFrame(float /*interval: the time left comes from the record and the clock*/) {
  onTick();
  RemoveProcess();
  if (m_userQueue.type() == static_cast<int>(PROCESS_TYPE::PROCESS_TYPE_Wall_Repair) && Running())
    CUserWallManage::HealthTime();
}
