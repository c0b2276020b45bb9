/*
 * Turns touch events, waking up or a direct call into one play of a group of tweens, and reports
 * when that play is over. The event handlers compare themselves with the trigger and end in Play,
 * which picks the tweens, hooks OnTweenFinished to each and starts them. OnTweenFinished waits
 * until no hooked tween is enabled, drops the hooks through Forget, then raises onFinished and may
 * deactivate the target. The list of hooked tweens is the shared state, and it belongs to a single
 * play at a time.
 */
#include "platform/widgets/UIPlayTween.h"

#include <algorithm>

#include "platform/widgets/Current.h"
#include "platform/widgets/ObjectPath.h"
#include "platform/widgets/UITweener.h"

namespace widgets {

// The hooks are left out because their tokens belong to the other object's subscriptions.
UIPlayTween::UIPlayTween(const UIPlayTween& other)
    : engine::Behaviour(other),
      UIEventHandler(other),
      tweenTarget(other.tweenTarget),
      tweenTargetPath(other.tweenTargetPath),
      tweenGroup(other.tweenGroup),
      trigger(other.trigger),
      playDirection(other.playDirection),
      resetOnPlay(other.resetOnPlay),
      resetIfDisabled(other.resetIfDisabled),
      ifDisabledOnPlay(other.ifDisabledOnPlay),
      disableWhenFinished(other.disableWhenFinished),
      includeChildren(other.includeChildren),
      onFinished(other.onFinished) {}  // a copy plays nothing yet

engine::Ref<UIPlayTween> UIPlayTween::current() {
  return Current<UIPlayTween>::Get();
}

void UIPlayTween::Awake() {
  if (!tweenTarget && !tweenTargetPath.empty()) {
    tweenTarget = engine::Ref<engine::GameObject>(ResolveObjectPath(transform(), tweenTargetPath));
  }
}

void UIPlayTween::OnEnable() {
  if (trigger == Trigger::OnActivate) Play(true);
}

void UIPlayTween::OnClick() {
  if (trigger == Trigger::OnClick) Play(true);
}

void UIPlayTween::OnDoubleClick() {
  if (trigger == Trigger::OnDoubleClick) Play(true);
}

void UIPlayTween::OnPress(bool pressed) {
  if (trigger == Trigger::OnPress) Play(pressed);
  // OnPress above follows both edges, forward on press and back on release, while these two
  // triggers react to one edge and play forward.
  if ((trigger == Trigger::OnPressTrue && pressed) || (trigger == Trigger::OnPressFalse && !pressed))
    Play(true);
}

void UIPlayTween::OnHover(bool over) {
  if (trigger == Trigger::OnHover) Play(over);
  if ((trigger == Trigger::OnHoverTrue && over) || (trigger == Trigger::OnHoverFalse && !over)) Play(true);
}

void UIPlayTween::Play(bool forward) {
  engine::GameObject* target = tweenTarget ? tweenTarget.Get() : &gameObject();
  if (target == nullptr) return;
  if (!target->activeInHierarchy()) {
    // Returns before Forget, so an earlier play keeps its hooks. IgnoreDisabledState passes both
    // tests and plays on the inactive target.
    if (ifDisabledOnPlay == EnableCondition::DoNothing) return;
    if (ifDisabledOnPlay == EnableCondition::EnableThenPlay) target->SetActive(true);
  }
  std::vector<engine::Ref<UITweener>> tweens =
      includeChildren ? target->GetComponentsInChildren<UITweener>(true) : target->GetComponents<UITweener>();
  Forget();
  // Reverse flips the request: Play(true) gives false and Play(false) gives true. Toggle
  // overwrites this below with the direction of the last tween toggled.
  m_playedForward = forward == (playDirection != Direction::Reverse);
  for (auto& tween : tweens) {
    if (!tween || tween->tweenGroup != tweenGroup) continue;
    const engine::DelegateToken token = tween->onFinished.Add(this, &UIPlayTween::OnTweenFinished);
    m_playing.emplace_back(tween, token);
    if (playDirection == Direction::Toggle) {
      tween->Toggle();
      m_playedForward = tween->isForward();
      continue;
    }
    if (resetOnPlay || (resetIfDisabled && !tween->enabled())) {
      tween->Play(m_playedForward);
      tween->ResetToBeginning();
    }
    tween->Play(m_playedForward);
  }
}

void UIPlayTween::OnTweenFinished() {
  // A tween that no longer exists counts as finished, so it cannot hold up the others.
  for (const auto& [tween, token] : m_playing) {
    if (tween && tween->enabled()) return;  // still running
  }
  // Hooks go before onFinished runs, so a handler that calls Play again keeps the hooks of its new
  // play. The target and the disable decision are also fixed beforehand.
  Forget();
  engine::GameObject* target = tweenTarget ? tweenTarget.Get() : &gameObject();
  const bool disable = (disableWhenFinished == DisableCondition::DisableAfterForward && m_playedForward) ||
                       (disableWhenFinished == DisableCondition::DisableAfterReverse && !m_playedForward);
  Current<UIPlayTween>::Scope scope(this);
  onFinished();
  if (disable && target != nullptr) target->SetActive(false);
}

void UIPlayTween::Forget() {
  for (auto& [tween, token] : m_playing) {
    if (UITweener* t = tween.Get()) t->onFinished.Remove(token);
  }
  m_playing.clear();
}

void UIPlayTween::RemapReferences(const engine::InstanceMap& map) {
  map.Remap(tweenTarget);
}

}  // namespace widgets
