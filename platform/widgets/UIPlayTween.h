// Plays the tweens of a target object (one tween group, optionally those below it too) when a
// touch arrives (its trigger) or when Play is called, and raises onFinished once every tween it
// played has finished. It can enable an inactive target first, reset the tweens before playing,
// and deactivate the target when they finish.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIEventHandler.h"

namespace widgets {

class UITweener;

class UIPlayTween : public engine::Behaviour, public UIEventHandler {
 public:
  enum class Trigger {
    OnClick,
    OnHover,
    OnPress,
    OnHoverTrue,
    OnHoverFalse,
    OnPressTrue,
    OnPressFalse,
    OnDoubleClick,
    OnActivate
  };
  enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };
  enum class EnableCondition { DoNothing, EnableThenPlay, IgnoreDisabledState };
  enum class DisableCondition { DisableAfterReverse = -1, DoNotDisable = 0, DisableAfterForward = 1 };

  UIPlayTween() = default;
  UIPlayTween(const UIPlayTween& other);

  engine::Ref<engine::GameObject> tweenTarget;  // this object when unset
  std::string tweenTargetPath;                  // from templates: resolved when it wakes
  int tweenGroup = 0;
  Trigger trigger = Trigger::OnClick;
  Direction playDirection = Direction::Forward;
  bool resetOnPlay = false;      // every play starts from the beginning
  bool resetIfDisabled = false;  // a tween that is not running starts from the beginning
  EnableCondition ifDisabledOnPlay = EnableCondition::DoNothing;
  DisableCondition disableWhenFinished = DisableCondition::DoNotDisable;
  bool includeChildren = false;

  // Raised once all the tweens of a play have finished. Copied with the component.
  engine::Delegate<void()> onFinished;
  static engine::Ref<UIPlayTween> current();

  // Plays forward (the play direction) or the other way.
  void Play(bool forward);

  void OnClick() override;
  void OnDoubleClick() override;
  void OnPress(bool pressed) override;
  void OnHover(bool over) override;
  void RemapReferences(const engine::InstanceMap& map) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override { Forget(); }

 private:
  void OnTweenFinished();
  void Forget();  // drops the finish hooks of the current play

  std::vector<std::pair<engine::Ref<UITweener>, engine::DelegateToken>> m_playing;
  bool m_playedForward = true;
};

}  // namespace widgets
