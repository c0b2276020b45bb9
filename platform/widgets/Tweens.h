// The tweens: position, scale, alpha and colour of the object they sit on.
#pragma once

#include <glm/vec3.hpp>

#include "platform/widgets/UITweener.h"
#include "platform/widgets/WidgetMath.h"

namespace widgets {

class UIRect;
class UIWidget;

// Local position (or world position with worldSpace).
class TweenPosition : public UITweener {
 public:
  TweenPosition() = default;
  TweenPosition(const TweenPosition&) = default;

  glm::vec3 from{0.0f};
  glm::vec3 to{0.0f};
  bool worldSpace = false;

  glm::vec3 value() const;
  void SetValue(const glm::vec3& v);
  void SetStartToCurrentValue() { from = value(); }
  void SetEndToCurrentValue() { to = value(); }
  // Tweens the object from where it is to `position` over `seconds`.
  static engine::Ref<TweenPosition> Begin(engine::GameObject& target, float seconds,
                                          const glm::vec3& position);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

// Local scale; with updateTable the table above lays itself out again at its next step.
class TweenScale : public UITweener {
 public:
  TweenScale() = default;
  TweenScale(const TweenScale&) = default;

  glm::vec3 from{1.0f};
  glm::vec3 to{1.0f};
  bool updateTable = false;

  glm::vec3 value() const;
  void SetValue(const glm::vec3& v);
  void SetStartToCurrentValue() { from = value(); }
  void SetEndToCurrentValue() { to = value(); }
  static engine::Ref<TweenScale> Begin(engine::GameObject& target, float seconds, const glm::vec3& scale);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

// Alpha of the widget or panel on the object (else the first one below it).
class TweenAlpha : public UITweener {
 public:
  TweenAlpha() = default;
  TweenAlpha(const TweenAlpha&) = default;

  float from = 1.0f;
  float to = 1.0f;

  float value() const;
  void SetValue(float v);
  void SetStartToCurrentValue() { from = value(); }
  void SetEndToCurrentValue() { to = value(); }
  static engine::Ref<TweenAlpha> Begin(engine::GameObject& target, float seconds, float alpha);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  UIRect* Target() const;
  // The first rect on the tween's own object when it was last looked up (see OwnOrBelow).
  mutable engine::Ref<UIRect> m_ownTarget;
};

// Colour (alpha included) of the widget on the object (else the first one below it).
class TweenColor : public UITweener {
 public:
  TweenColor() = default;
  TweenColor(const TweenColor&) = default;

  Color from = kWhite;
  Color to = kWhite;

  Color value() const;
  void SetValue(const Color& v);
  void SetStartToCurrentValue() { from = value(); }
  void SetEndToCurrentValue() { to = value(); }
  static engine::Ref<TweenColor> Begin(engine::GameObject& target, float seconds, const Color& color);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  UIWidget* Target() const;
  // The first widget on the tween's own object when it was last looked up (see OwnOrBelow).
  mutable engine::Ref<UIWidget> m_ownTarget;
};

}  // namespace widgets
