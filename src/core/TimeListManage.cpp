#include "core/TimeListManage.h"

#include "platform/engine/Time.h"

void TimeListHelp::InitTimeFrame(float p_lastTime, TimeCallBack p_CallBack, int p_timerCount) {
  m_lastTime = p_lastTime;
  m_CallBack = std::move(p_CallBack);
  m_timerCount = p_timerCount;
  m_remove = false;
}

void TimeListHelp::OnTimeFrame(float second) {
  // A used-up timer stays in its owner's list until taken out; it must not fire again.
  if (m_remove) return;
  m_lastTime -= second;
  if (m_lastTime >= 0) return;
  m_CallBack.Invoke();
  if (m_timerCount >= 0) {
    const int before = m_timerCount--;
    if (before <= 1) {
      m_remove = true;
      m_timerCount = 0;
    }
  }
}

void TimeListManage::OnFrame() {
  m_countTime += engine::Time::deltaTime();
  if (m_countTime <= m_IntervalTime) return;
  const auto timers = m_timeList;  // a callback may change the list
  for (const auto& timer : timers) {
    if (timer) timer->OnTimeFrame(m_countTime);
  }
  m_countTime = 0.0f;
}
