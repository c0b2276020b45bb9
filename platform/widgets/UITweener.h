// The base of tweens: moves a value from `from` to `to` over `duration` seconds after `delay`,
// shaped by an easing method, once, looping or ping-ponging, driven by the frame loop. A tween
// runs while it is enabled; a finished Once tween disables itself and raises onFinished.
//
// Timing: a tween starts when it is first enabled or played (at the frame time then), begins to
// move `delay` seconds later and, played forward from 0, reaches 1 on the first frame at least
// `duration` seconds after that. With ignoreTimeScale (the default) it runs on unscaled time.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"

namespace widgets {

class UITweener : public engine::Behaviour {
 public:
  enum class Method { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
  enum class Style { Once, Loop, PingPong };

  UITweener(const UITweener&) = default;

  Method method = Method::Linear;
  Style style = Style::Once;
  float delay = 0.0f;     // seconds before the first move
  float duration = 1.0f;  // seconds from one end to the other (0: at once)
  bool ignoreTimeScale = true;
  int tweenGroup = 0;  // play-tween components play the tweens of one group

  // Raised when a Once tween reaches its end (forward: 1, reverse: 0). Copied with the tween.
  engine::Delegate<void()> onFinished;
  // The tween raising onFinished (absent outside).
  static engine::Ref<UITweener> current();

  // Progress from 0 (from) to 1 (to), before easing.
  float tweenFactor() const { return m_factor; }
  void SetTweenFactor(float value);
  bool isForward() const { return m_forward; }

  // Plays towards 1 (forward) or 0 from the current factor; enables the tween.
  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Turns a running tween round; at an end, plays towards the other end.
  void Toggle();
  // Back to the start of the current direction (0 forward, 1 reverse), shown at once; the
  // timing starts again (now when running), so the delay applies again.
  void ResetToBeginning();
  // Shows the value at `factor` (eased).
  void Sample(float factor, bool isFinished);

  // The easing of a method at f in 0..1.
  static float Ease(Method method, float f);

 protected:
  UITweener() = default;
  // Writes the value at the eased factor.
  virtual void OnUpdate(float factor, bool isFinished) = 0;

  void OnEnable() override;
  void Update() override;

 public:
  // Begins a tween of type T on an object: the object's first T of group 0 (added when it has
  // none), reset to factor 0, forward, Once, with this duration, an empty finish list, enabled.
  template <class T>
  static engine::Ref<T> BeginOn(engine::GameObject& target, float seconds);

 private:
  float Now() const;
  void StartAt(float now);
  // Starts the timing again: now when running, else when next enabled or played.
  void Restart();
  void Advance(float delta);

  float m_factor = 0.0f;
  bool m_forward = true;
  bool m_started = false;    // the start time is set
  float m_startTime = 0.0f;  // when it begins to move (start + delay)
  float m_lastTime = 0.0f;   // time of the last update
};

template <class T>
engine::Ref<T> UITweener::BeginOn(engine::GameObject& target, float seconds) {
  // The object's first T of group 0, looked for without a list of handles.
  T* found = nullptr;
  target.ForEachComponent<T>([&found](T& candidate) {
    if (!found && candidate.tweenGroup == 0) found = &candidate;
  });
  engine::Ref<T> tween = found ? engine::Ref<T>(found) : target.AddComponent<T>();
  UITweener& base = *tween;
  base.m_factor = 0.0f;
  base.m_forward = true;
  base.duration = seconds;
  base.style = Style::Once;
  base.onFinished.Clear();
  base.SetEnabled(true);
  base.Restart();
  if (seconds <= 0.0f) {
    base.Sample(1.0f, true);
    base.SetEnabled(false);
  }
  return tween;
}

}  // namespace widgets
