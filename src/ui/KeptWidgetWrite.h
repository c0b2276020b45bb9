// What a draw last wrote into one of its widgets: the widget (its instance id), the widget's
// change count just after the write, and the value written. Every setter that changes what a
// label or sprite shows counts a change, so while the same widget holds the same count nothing
// has written it since, and writing the same value again would leave it as it stands: a draw
// made again for a moment that shows the same value leaves the write out.
#pragma once

#include <cstdint>

#include "platform/widgets/UIWidget.h"

template <class Value>
class KeptWidgetWrite {
 public:
  // Whether `widget` is the one written and nothing wrote it since.
  bool Unchanged(const widgets::UIWidget& widget) const {
    return m_kept && m_count == widget.changeCount() && m_id == widget.GetInstanceID();
  }
  // Whether `widget` still shows `value` as this kept write left it.
  bool Holds(const widgets::UIWidget& widget, const Value& value) const {
    return Unchanged(widget) && m_value == value;
  }
  // The value last written (meaningful while Unchanged).
  const Value& value() const { return m_value; }
  // Kept after writing `value` into `widget` (the write done, whether it changed anything).
  void Keep(const widgets::UIWidget& widget, const Value& value) {
    m_id = widget.GetInstanceID();
    m_count = widget.changeCount();
    m_value = value;
    m_kept = true;
  }

 private:
  int m_id = 0;
  std::uint32_t m_count = 0;
  Value m_value{};
  bool m_kept = false;
};
