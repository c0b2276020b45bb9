// What a component does when a touch reaches its object. The event system (UICamera) calls
// these on every active and enabled component of the touched object that implements them.
#pragma once

#include <glm/vec2.hpp>

namespace widgets {

class UIEventHandler {
 public:
  virtual ~UIEventHandler() = default;

  virtual void OnPress(bool pressed) { (void)pressed; }
  virtual void OnClick() {}
  virtual void OnDoubleClick() {}
  virtual void OnHover(bool over) { (void)over; }
  virtual void OnSelect(bool selected) { (void)selected; }
  virtual void OnDragStart() {}
  // Movement of the touch since the last drag event, in screen pixels.
  virtual void OnDrag(const glm::vec2& delta) { (void)delta; }
  virtual void OnDragEnd() {}

 protected:
  UIEventHandler() = default;
  UIEventHandler(const UIEventHandler&) = default;
  UIEventHandler& operator=(const UIEventHandler&) = default;
};

}  // namespace widgets
