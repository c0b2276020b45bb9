// Frame timers: `TimeListHelp` calls its callback once its delay has run out, a given number of
// times; `TimeListManage` ticks a list of them at a coarse interval.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"

using TimeCallBack = engine::Delegate<void()>;

class TimeListHelp {
 public:
  float m_lastTime = -1.0f;  // seconds left before the timer fires
  TimeCallBack m_CallBack;   // called at each firing
  bool m_remove = false;     // its count is used up
  int m_timerCount = 0;      // firings left; negative: without limit

  // Arms the timer: delay, callback, count; clears m_remove.
  void InitTimeFrame(float p_lastTime, TimeCallBack p_CallBack, int p_timerCount);
  // Advances the timer by `second`. Once the delay has run out it fires at every advance while
  // its count lasts (the delay is not re-armed). A timer marked removed does nothing.
  void OnTimeFrame(float second);
  // Makes the timer fire at the next advance.
  void FinishTimeFrame() { m_lastTime = -1.0f; }
};

class TimeListManage : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<TimeListHelp>> m_timeList;  // owners add and take out timers here
  float m_countTime = 0.0f;                               // time since the last tick
  float m_IntervalTime = 0.5f;                            // seconds between ticks

  void InitIntervalTime(float p_time) { m_IntervalTime = p_time; }
  // Called once per frame by the owner: adds the frame time and, once that exceeds the interval,
  // advances every timer in list order by the accumulated time.
  void OnFrame();
};
