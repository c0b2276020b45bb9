// The common base of widgets and panels: something drawn with an alpha that multiplies down the
// object tree (a widget's drawn alpha is its own times that of every widget and panel above it).
#pragma once

#include "platform/engine/Component.h"

namespace widgets {

class UIPanel;

class UIRect : public engine::Behaviour {
 public:
  virtual float alpha() const = 0;
  virtual void SetAlpha(float value) = 0;
  // Own alpha times that of every rect on the objects above.
  float finalAlpha() const;
  // The first rect on an object above this one (not on this object), or null.
  UIRect* parentRect() const;
  // The panel that draws this rect: the nearest panel on this object or above (a panel's own
  // panel is itself).
  UIPanel* panel() const;

 protected:
  UIRect() = default;
  UIRect(const UIRect&) = default;
};

}  // namespace widgets
