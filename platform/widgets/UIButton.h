// A button: raises its click list when clicked while enabled, and shows its state (normal,
// hover, pressed, disabled) by the colour and sprite of its target widget. isEnabled false
// also takes the object out of touch delivery, so nothing on it receives touches.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIEventHandler.h"
#include "platform/widgets/WidgetMath.h"

namespace widgets {

class UIButton : public engine::Behaviour, public UIEventHandler {
 public:
  enum class State { Normal, Hover, Pressed, Disabled };

  UIButton() = default;
  UIButton(const UIButton&) = default;

  // Raised on a click while enabled; handlers run in the order added. Copied with the button.
  engine::Delegate<void()> onClick;
  // The button whose click list is running (absent outside one).
  static engine::Ref<UIButton> current();

  // Enabled: the component is enabled and the button takes touches.
  bool isEnabled() const { return enabled() && m_acceptsTouches; }
  void SetIsEnabled(bool value);
  bool acceptsTouches() const { return m_acceptsTouches; }
  State state() const { return m_state; }
  void SetState(State value);

  // The widget object whose look shows the state (this object when unset).
  engine::Ref<engine::GameObject> tweenTarget;
  std::string tweenTargetPath;  // from templates: resolved when the button wakes
  // Sprite names per state (empty: keep the sprite); the normal one is taken from the target's
  // sprite when unset.
  std::string normalSprite;
  std::string hoverSprite;
  std::string pressedSprite;
  std::string disabledSprite;
  Color hover{225.0f / 255.0f, 200.0f / 255.0f, 150.0f / 255.0f, 1.0f};
  Color pressed{183.0f / 255.0f, 163.0f / 255.0f, 123.0f / 255.0f, 1.0f};
  Color disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
  // The target's colour in the normal state (taken from the target when it wakes).
  Color defaultColor() const { return m_defaultColor; }
  void SetDefaultColor(const Color& value);

  void OnPress(bool isPressed) override;
  void OnHover(bool over) override;
  void OnClick() override;
  void RemapReferences(const engine::InstanceMap& map) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply();

  bool m_acceptsTouches = true;
  State m_state = State::Normal;
  Color m_defaultColor = kWhite;
  bool m_hasDefaultColor = false;
};

}  // namespace widgets
