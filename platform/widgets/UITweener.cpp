/*
 * Turns frame time into a factor between 0 and 1, eases it and hands it to the subclass through
 * OnUpdate. Update waits out the delay and passes the elapsed time to Advance, which moves the
 * factor, wraps or reflects it by style and ends a Once tween. Play, Restart and OnEnable only set
 * direction and timing; the factor stays where it was until the next move or a reset.
 */
#include "platform/widgets/UITweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Time.h"
#include "platform/widgets/Current.h"

namespace widgets {

engine::Ref<UITweener> UITweener::current() {
  return Current<UITweener>::Get();
}

float UITweener::Ease(Method method, float f) {
  constexpr float kPi = std::numbers::pi_v<float>;
  const auto bounceOut = [](float x) {
    constexpr float k = 7.5625f;
    // The four parabolas join at height 1, as k is 2.75 squared: the first ends at k * (1 /
    // 2.75)^2 = 1, the second starts at 0.25 + 0.75 = 1.
    if (x < 1.0f / 2.75f) return k * x * x;
    if (x < 2.0f / 2.75f) {
      x -= 1.5f / 2.75f;
      return k * x * x + 0.75f;
    }
    if (x < 2.5f / 2.75f) {
      x -= 2.25f / 2.75f;
      return k * x * x + 0.9375f;
    }
    x -= 2.625f / 2.75f;
    return k * x * x + 0.984375f;
  };
  switch (method) {
    case Method::Linear: return f;
    case Method::EaseIn: return 1.0f - std::sin(0.5f * kPi * (1.0f - f));
    case Method::EaseOut: return std::sin(0.5f * kPi * f);
    case Method::EaseInOut: return f - std::sin(2.0f * kPi * f) / (2.0f * kPi);
    case Method::BounceIn: return 1.0f - bounceOut(1.0f - f);
    case Method::BounceOut: return bounceOut(f);
  }
  return f;
}

float UITweener::Now() const {
  return ignoreTimeScale ? engine::Time::unscaledTime() : engine::Time::time();
}

void UITweener::StartAt(float now) {
  m_started = true;
  m_startTime = now + delay;
  m_lastTime = now;
}

void UITweener::SetTweenFactor(float value) {
  m_factor = std::clamp(value, 0.0f, 1.0f);
}

void UITweener::OnEnable() {
  const float now = Now();
  if (!m_started) {
    StartAt(now);
  } else {
    m_lastTime = now;  // time does not run for a tween while it is disabled
  }
}

void UITweener::Play(bool forward) {
  m_forward = forward;
  if (!enabled()) SetEnabled(true);
  // Enabling may already have started the timing through OnEnable. A tween started earlier keeps
  // its start time, so turning it round does not bring the delay back.
  if (!m_started) StartAt(Now());
}

void UITweener::Toggle() {
  if (m_factor > 0.0f && m_factor < 1.0f) {
    Play(!m_forward);  // under way: turn round
  } else {
    Play(m_factor <= 0.0f);  // at an end: towards the other one
  }
}

void UITweener::Restart() {
  m_started = false;
  if (isActiveAndEnabled()) StartAt(Now());
}

void UITweener::ResetToBeginning() {
  Restart();
  m_factor = m_forward ? 0.0f : 1.0f;
  Sample(m_factor, false);
}

void UITweener::Sample(float factor, bool isFinished) {
  const float f = std::clamp(factor, 0.0f, 1.0f);
  OnUpdate(Ease(method, f), isFinished);
}

void UITweener::Update() {
  const float now = Now();
  if (!m_started) StartAt(now);
  if (now < m_startTime) return;
  // Only time after the delay counts: started at 10 with delay 0.5, a first update at 10.6
  // advances by 0.1, not 0.6.
  const float delta = now - std::max(m_lastTime, m_startTime);
  m_lastTime = now;
  Advance(delta);
}

void UITweener::Advance(float delta) {
  const float step = duration > 0.0f ? delta / duration : 1.0f;
  m_factor += m_forward ? step : -step;
  if (style == Style::Loop && duration > 0.0f) {
    // Forward 1.25 becomes 0.25, reverse -0.25 becomes 0.75; exactly 1 is left alone, so the end
    // value can be shown.
    if (m_factor > 1.0f || m_factor < 0.0f) m_factor -= std::floor(m_factor);
  } else if (style == Style::PingPong && duration > 0.0f) {
    if (m_factor > 1.0f) {
      // The overshoot is reflected: 1.25 becomes 0.75, now heading back to 0.
      m_factor = 1.0f - (m_factor - std::floor(m_factor));
      m_forward = !m_forward;
    } else if (m_factor < 0.0f) {
      m_factor = -m_factor;
      m_factor -= std::floor(m_factor);
      m_forward = !m_forward;
    }
  }
  const bool reachedEnd = m_forward ? m_factor >= 1.0f : m_factor <= 0.0f;
  if (style == Style::Once && (duration <= 0.0f || reachedEnd)) {
    m_factor = std::clamp(m_factor, 0.0f, 1.0f);
    Sample(m_factor, true);
    // Disabled before onFinished, so a handler that plays the tween again leaves it enabled.
    SetEnabled(false);
    Current<UITweener>::Scope scope(this);
    onFinished();
    return;
  }
  Sample(m_factor, false);
}

}  // namespace widgets
