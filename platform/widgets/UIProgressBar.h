// A bar showing a value from 0 to 1 by its foreground widget (the fill of a filled sprite, else
// the foreground's width or height as a share of its full size) and an optional thumb.
//
// Notification rule: the change list runs whenever the value changes, also when code sets it,
// once the bar has started (its first frame after it was first shown). A bar set before it was
// ever shown, set to the value it already has, or set with Set(value, false), notifies nothing.
#pragma once

#include <algorithm>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIEventHandler.h"
#include "platform/widgets/UIWidget.h"

namespace widgets {

class UIProgressBar : public engine::Behaviour {
 public:
  enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  UIProgressBar() = default;
  UIProgressBar(const UIProgressBar&) = default;

  engine::Ref<UIWidget> foregroundWidget;
  engine::Ref<UIWidget> backgroundWidget;
  engine::Ref<engine::GameObject> thumb;
  std::string foregroundPath;  // from templates: resolved when the bar wakes
  std::string backgroundPath;
  std::string thumbPath;
  FillDirection fillDirection = FillDirection::LeftToRight;
  // Above 1: the value snaps to (steps - 1) equal parts.
  int numberOfSteps = 0;

  engine::Delegate<void()> onChange;
  // The bar whose change list is running (absent outside).
  static engine::Ref<UIProgressBar> current();

  float value() const { return m_value; }
  // The value it shows answers at once, inline, when no steps round it (the queue bars set theirs
  // at every draw, mostly where it already is).
  void SetValue(float v) {
    if (numberOfSteps > 1 || std::clamp(v, 0.0f, 1.0f) != m_value) Set(v, true);
  }
  // Clamps to 0..1 and snaps to the steps; see the notification rule above.
  void Set(float v, bool notify);
  // Whether the bar has started (notifications are on).
  bool started() const { return m_started; }
  // Redraws the foreground and the thumb for the value.
  void ForceUpdate();

  void RemapReferences(const engine::InstanceMap& map) override;

 protected:
  void Awake() override;
  void Start() override;
  // A touch on the bar: it is on the screen, so the change notifies.
  void SetFromTouch(float v);

 private:
  float m_value = 1.0f;
  bool m_started = false;
  glm::ivec2 m_fullSize{0};  // the foreground's size at full value (plain widgets)
};

// A progress bar the player drags: a touch on it or a drag of its thumb moves the value.
class UISlider : public UIProgressBar, public UIEventHandler {
 public:
  UISlider() = default;
  UISlider(const UISlider&) = default;

  // The player moves the thumb to `v` (the touch driver calls this between press and release).
  void MoveByTouch(float v) { SetFromTouch(v); }
  bool isPressed() const { return m_pressed; }

  void OnPress(bool pressed) override { m_pressed = pressed; }

 private:
  bool m_pressed = false;
};

}  // namespace widgets
