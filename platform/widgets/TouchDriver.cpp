/*
 * Turns one call into the sequence of UICamera deliveries that a touch makes. The operations other
 * than Press first check that the target accepts touches; then the touch is placed through
 * UICamera's static fields and press, moves and release are delivered in order. Handlers run
 * inside these calls and may destroy the target, so a Ref is tested again before later deliveries.
 * Describe reads the resulting tree back as text.
 */
#include "platform/widgets/TouchDriver.h"

#include <fmt/format.h>

#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

namespace widgets {

namespace {

// Places the touch on the object's screen position, as a finger on it would be.
void PlaceTouch(const engine::GameObject& target) {
  // Without a camera lastEventPosition keeps its earlier value; the touch ID is set either way.
  if (const UICamera* camera = UICamera::first()) {
    const glm::vec3 screen = camera->WorldToScreenPoint(target.transform().position());
    UICamera::lastEventPosition = glm::vec2(screen);
  }
  UICamera::currentTouchID = 0;
}

}  // namespace

engine::GameObject* TouchDriver::Find(const engine::Transform& root, std::string_view path) {
  auto found = root.Find(path);
  return found ? &found->gameObject() : nullptr;
}

// Delivers one half of a tap, with no acceptance check or pairing here: the caller sends the
// matching release.
bool TouchDriver::Press(engine::GameObject& target, bool pressed) {
  PlaceTouch(target);
  return UICamera::DeliverPress(target, pressed);
}

bool TouchDriver::Click(engine::GameObject& target) {
  if (!UICamera::AcceptsTouches(target)) return false;
  // target is a plain reference and would dangle if a handler destroyed the object; ref reads as
  // empty then.
  engine::Ref<engine::GameObject> ref(&target);
  PlaceTouch(target);
  UICamera::DeliverPress(target, true);
  // A press handler may have hidden or disabled the object: the release still goes to it, the
  // click only while it still takes touches.
  if (ref) UICamera::DeliverPress(target, false);
  // Still true, since the press was delivered even though no click follows.
  if (!ref || !UICamera::AcceptsTouches(target)) return true;
  UICamera::DeliverClick(target);
  return true;
}

bool TouchDriver::Click(const engine::Transform& root, std::string_view path) {
  engine::GameObject* target = Find(root, path);
  return target != nullptr && Click(*target);
}

bool TouchDriver::Drag(engine::GameObject& target, const glm::vec2& delta, int steps) {
  if (!UICamera::AcceptsTouches(target)) return false;
  // Zero or negative steps become one, which keeps the division below valid; (0, 120) in 4 steps
  // gives moves of (0, 30).
  steps = std::max(steps, 1);
  engine::Ref<engine::GameObject> ref(&target);
  PlaceTouch(target);
  UICamera::DeliverPress(target, true);
  UICamera::DeliverDragStart(target);
  const glm::vec2 step = delta / static_cast<float>(steps);
  for (int i = 0; i < steps && ref; ++i) {
    // The position changes before the delivery, so a handler that reads it sees where the finger
    // is now.
    UICamera::lastEventPosition += step;
    UICamera::DeliverDrag(target, step);
  }
  if (ref) UICamera::DeliverDragEnd(target);
  // Tested again, because a drag-end handler may destroy the object too.
  if (ref) UICamera::DeliverPress(target, false);
  // Cleared also when the target was destroyed and got no drag end.
  UICamera::isDragging = false;
  return true;
}

bool TouchDriver::Drag(const engine::Transform& root, std::string_view path, const glm::vec2& delta,
                       int steps) {
  engine::GameObject* target = Find(root, path);
  return target != nullptr && Drag(*target, delta, steps);
}

bool TouchDriver::Type(UIInput& input, std::string_view text, bool submit) {
  engine::GameObject& target = input.gameObject();
  if (!UICamera::AcceptsTouches(target) || !input.isActiveAndEnabled()) return false;
  engine::Ref<UIInput> ref(&input);
  if (!Click(target)) return false;
  UICamera::SetSelection(&target);
  // One key at a time, as a keyboard delivers them.
  for (size_t i = 0; i < text.size() && ref;) {
    // The lead byte gives the length of a UTF-8 character: 0xC3, which starts "é", is below 0xE0
    // and means 2 bytes, while an ASCII letter keeps 1.
    size_t n = 1;
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead >= 0xF0) {
      n = 4;
    } else if (lead >= 0xE0) {
      n = 3;
    } else if (lead >= 0xC0) {
      n = 2;
    }
    // A character cut off at the end of the text is passed on with the bytes it has, as substr and
    // the index must stay within the text.
    n = std::min(n, text.size() - i);
    ref->Insert(text.substr(i, n));
    i += n;
  }
  if (submit && ref) ref->Submit();
  return true;
}

bool TouchDriver::SlideTo(UISlider& slider, float value) {
  engine::GameObject& target = slider.gameObject();
  if (!UICamera::AcceptsTouches(target) || !slider.isActiveAndEnabled()) return false;
  engine::Ref<UISlider> ref(&slider);
  PlaceTouch(target);
  UICamera::DeliverPress(target, true);
  // The value goes straight to the slider; the touch itself stays at the object's position from
  // PlaceTouch.
  if (ref) ref->MoveByTouch(value);
  if (ref) UICamera::DeliverPress(target, false);
  return true;
}

namespace {

void DescribeObject(const engine::GameObject& go, int indent, std::string& out) {
  // An empty string padded to indent * 2 makes the indentation: depth 3 gives 6 spaces.
  out += fmt::format("{:{}}{}{}", "", indent * 2, go.name(), go.activeSelf() ? "" : " (inactive)");
  for (const auto& component : go.GetAllComponents()) {
    const engine::Component* c = component.Get();
    // The first matching kind wins for a component, and kinds not tested here add nothing to the
    // line.
    if (const auto* label = dynamic_cast<const UILabel*>(c)) {
      out += fmt::format(" label=\"{}\"", label->printedText());
    } else if (const auto* sprite = dynamic_cast<const UISprite*>(c)) {
      out += fmt::format(" sprite={}", sprite->spriteName());
      if (sprite->type() == UISprite::Type::Filled) out += fmt::format(" fill={:.3g}", sprite->fillAmount());
    } else if (const auto* texture = dynamic_cast<const UITexture*>(c)) {
      out += fmt::format(" texture={}", texture->textureName());
    } else if (const auto* button = dynamic_cast<const UIButton*>(c)) {
      if (!button->isEnabled()) out += " button(disabled)";
    } else if (const auto* input = dynamic_cast<const UIInput*>(c)) {
      out += fmt::format(" input=\"{}\"", input->value());
    } else if (const auto* bar = dynamic_cast<const UIProgressBar*>(c)) {
      out += fmt::format(" value={:.3g}", bar->value());
    }
  }
  out += '\n';
  const engine::Transform& t = go.transform();
  // Children follow their parent depth first, inactive ones included.
  for (int i = 0; i < t.childCount(); ++i) DescribeObject(t.GetChild(i)->gameObject(), indent + 1, out);
}

}  // namespace

// The root itself is the first line, at indent 0.
std::string TouchDriver::Describe(const engine::GameObject& root) {
  std::string out;
  DescribeObject(root, 0, out);
  return out;
}

}  // namespace widgets
