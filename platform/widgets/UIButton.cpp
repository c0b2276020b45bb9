/*
 * Maps touch and enable events to one of four states and paints that state on the target object.
 * Events go through SetState, which calls Apply only when the state changes, while Apply alone
 * touches the widget and sprite. Awake must have found the target and its normal look before a
 * state can be shown properly.
 */
#include "platform/widgets/UIButton.h"

#include "platform/widgets/Current.h"
#include "platform/widgets/ObjectPath.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIWidget.h"

namespace widgets {

engine::Ref<UIButton> UIButton::current() {
  return Current<UIButton>::Get();
}

void UIButton::Awake() {
  if (!tweenTarget && !tweenTargetPath.empty()) {
    tweenTarget = engine::Ref<engine::GameObject>(ResolveObjectPath(transform(), tweenTargetPath));
  }
  if (!tweenTarget) tweenTarget = engine::Ref<engine::GameObject>(&gameObject());
  if (engine::GameObject* target = tweenTarget.Get()) {
    // A default colour set or copied earlier wins, so a button copied while tinted does not take
    // the tint for its normal colour.
    if (auto widget = target->GetComponent<UIWidget>(); widget && !m_hasDefaultColor) {
      m_defaultColor = widget->color();
      m_hasDefaultColor = true;
    }
    if (auto sprite = target->GetComponent<UISprite>(); sprite && normalSprite.empty()) {
      normalSprite = sprite->spriteName();
    }
  }
}

void UIButton::OnEnable() {
  SetState(m_acceptsTouches ? State::Normal : State::Disabled);
}

void UIButton::OnDisable() {
  // A button switched off while hovered or pressed drops that look; the disabled look stays.
  if (m_state != State::Disabled) SetState(State::Normal);
}

void UIButton::SetIsEnabled(bool value) {
  // UICamera::AcceptsTouches reads this flag, so it also stops touches for the other handlers on
  // the object.
  m_acceptsTouches = value;
  SetState(value ? State::Normal : State::Disabled);
}

void UIButton::SetState(State value) {
  if (m_state == value) return;
  m_state = value;
  Apply();
}

void UIButton::SetDefaultColor(const Color& value) {
  m_defaultColor = value;
  m_hasDefaultColor = true;
  // Called directly because the state has not changed and SetState would return early. While
  // pressed, the new colour shows only after the return to Normal.
  Apply();
}

void UIButton::OnPress(bool isPressed) {
  if (!isEnabled()) return;
  SetState(isPressed ? State::Pressed : State::Normal);
}

void UIButton::OnHover(bool over) {
  if (!isEnabled()) return;
  SetState(over ? State::Hover : State::Normal);
}

void UIButton::OnClick() {
  if (!isEnabled()) return;
  // Makes current() return this button while the click handlers run.
  Current<UIButton>::Scope scope(this);
  onClick();
}

void UIButton::Apply() {
  engine::GameObject* target = tweenTarget.Get();
  if (target == nullptr) return;
  if (auto widget = target->GetComponent<UIWidget>(); widget && m_hasDefaultColor) {
    switch (m_state) {
      case State::Normal: widget->SetColor(m_defaultColor); break;
      case State::Hover: widget->SetColor(hover); break;
      case State::Pressed: widget->SetColor(pressed); break;
      case State::Disabled: widget->SetColor(disabledColor); break;
    }
  }
  // With no state sprite set, the sprite is left alone, so a name given to it elsewhere is not
  // overwritten by normalSprite.
  const bool swapsSprites = !hoverSprite.empty() || !pressedSprite.empty() || !disabledSprite.empty();
  if (auto sprite = target->GetComponent<UISprite>(); sprite && swapsSprites) {
    // A state without its own sprite falls back to the normal one: with only pressedSprite set,
    // Hover shows normalSprite.
    const std::string* name = &normalSprite;
    if (m_state == State::Hover && !hoverSprite.empty()) name = &hoverSprite;
    if (m_state == State::Pressed && !pressedSprite.empty()) name = &pressedSprite;
    if (m_state == State::Disabled && !disabledSprite.empty()) name = &disabledSprite;
    if (!name->empty()) sprite->SetSpriteName(*name);
  }
}

void UIButton::RemapReferences(const engine::InstanceMap& map) {
  map.Remap(tweenTarget);
}

}  // namespace widgets
