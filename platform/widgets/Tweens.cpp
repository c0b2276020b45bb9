#include "platform/widgets/Tweens.h"

#include "platform/engine/Transform.h"
#include "platform/widgets/UITable.h"
#include "platform/widgets/UIWidget.h"

namespace widgets {

namespace {
// The object's tween of type T from its current value to `end` over `seconds` (at once for 0).
template <class T, class V>
engine::Ref<T> BeginTowards(engine::GameObject& target, float seconds, const V& end) {
  auto tween = UITweener::BeginOn<T>(target, seconds > 0.0f ? seconds : 0.0f);
  tween->from = seconds > 0.0f ? tween->value() : end;
  tween->to = end;
  if (seconds <= 0.0f) tween->SetValue(end);
  return tween;
}

// The first T among the tween's own object's components, else the first on the objects below
// it (inactive ones included); null without one. A destroyed first own T is not taken and the
// objects below are looked at instead. The first own T found is kept: components are only ever
// added after an object's others, so while the kept one is not destroyed (a handle reads it
// absent from then on) it stays the first, and a tween stepping every frame does not look it up
// again. A copied tween keeps its original's, which lies on another object and is looked up anew.
template <class T>
T* OwnOrBelow(const engine::Component& tween, engine::Ref<T>& kept) {
  engine::GameObject& object = tween.gameObject();
  if (T* own = kept.Get(); own && &own->gameObject() == &object) return own;
  if (auto own = object.GetComponent<T>()) {
    kept = own;
    return own.Get();
  }
  kept.Reset();
  return object.GetComponentInChildren<T>(true).Get();
}
}  // namespace

// ---- position ----

glm::vec3 TweenPosition::value() const {
  return worldSpace ? transform().position() : transform().localPosition();
}

void TweenPosition::SetValue(const glm::vec3& v) {
  if (worldSpace) {
    transform().SetPosition(v);
  } else {
    transform().SetLocalPosition(v);
  }
}

void TweenPosition::OnUpdate(float factor, bool) {
  SetValue(from * (1.0f - factor) + to * factor);
}

engine::Ref<TweenPosition> TweenPosition::Begin(engine::GameObject& target, float seconds,
                                                const glm::vec3& position) {
  return BeginTowards<TweenPosition>(target, seconds, position);
}

// ---- scale ----

glm::vec3 TweenScale::value() const {
  return transform().localScale();
}

void TweenScale::SetValue(const glm::vec3& v) {
  transform().SetLocalScale(v);
}

void TweenScale::OnUpdate(float factor, bool) {
  SetValue(from * (1.0f - factor) + to * factor);
  if (updateTable) {
    if (engine::Transform* parent = transform().parent()) {
      if (auto table = parent->gameObject().GetComponentInParent<UITable>()) table->repositionNow = true;
    }
  }
}

engine::Ref<TweenScale> TweenScale::Begin(engine::GameObject& target, float seconds, const glm::vec3& scale) {
  return BeginTowards<TweenScale>(target, seconds, scale);
}

// ---- alpha ----

UIRect* TweenAlpha::Target() const {
  return OwnOrBelow(*this, m_ownTarget);
}

float TweenAlpha::value() const {
  const UIRect* rect = Target();
  return rect ? rect->alpha() : 1.0f;
}

void TweenAlpha::SetValue(float v) {
  if (UIRect* rect = Target()) rect->SetAlpha(v);
}

void TweenAlpha::OnUpdate(float factor, bool) {
  SetValue(from * (1.0f - factor) + to * factor);
}

engine::Ref<TweenAlpha> TweenAlpha::Begin(engine::GameObject& target, float seconds, float alpha) {
  return BeginTowards<TweenAlpha>(target, seconds, alpha);
}

// ---- colour ----

UIWidget* TweenColor::Target() const {
  return OwnOrBelow(*this, m_ownTarget);
}

Color TweenColor::value() const {
  const UIWidget* widget = Target();
  return widget ? widget->color() : kWhite;
}

void TweenColor::SetValue(const Color& v) {
  if (UIWidget* widget = Target()) widget->SetColor(v);
}

void TweenColor::OnUpdate(float factor, bool) {
  SetValue(from * (1.0f - factor) + to * factor);
}

engine::Ref<TweenColor> TweenColor::Begin(engine::GameObject& target, float seconds, const Color& color) {
  return BeginTowards<TweenColor>(target, seconds, color);
}

}  // namespace widgets
