// A drawn rectangle: depth (draw order inside its panel), colour and alpha, size and pivot.
// The base of labels, sprites and textures; a plain UIWidget is an invisible rectangle (a row
// container, a touch area). Nothing is drawn headless: the widget keeps what a renderer would
// draw so that tests and tools can read it.
#pragma once

#include <array>
#include <cstdint>

#include "platform/widgets/UIRect.h"
#include "platform/widgets/WidgetMath.h"

namespace widgets {

class UIWidget : public UIRect {
 public:
  UIWidget() = default;
  UIWidget(const UIWidget&) = default;

  // ---- look ----
  const Color& color() const { return m_color; }
  void SetColor(const Color& value);
  float alpha() const override { return m_color.a; }
  void SetAlpha(float value) override;
  int depth() const { return m_depth; }
  void SetDepth(int value);

  // ---- size ----
  int width() const { return m_width; }
  int height() const { return m_height; }
  void SetWidth(int value);  // at least minWidth()
  void SetHeight(int value);
  void SetDimensions(int width, int height);
  virtual int minWidth() const { return 2; }
  virtual int minHeight() const { return 2; }
  glm::vec2 localSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
  Pivot pivot() const { return m_pivot; }
  void SetPivot(Pivot value);
  glm::vec2 pivotOffset() const { return PivotOffset(m_pivot); }

  // Corners in the widget's own space and in the world: bottom-left, top-left, top-right,
  // bottom-right.
  std::array<glm::vec3, 4> localCorners() const;
  std::array<glm::vec3, 4> worldCorners() const;
  // The rectangle in the space of `relativeTo` (its local space), as a box.
  Bounds BoundsIn(const engine::Transform& relativeTo) const;

  // Drawn: active and enabled, not fully transparent, and inside its panel's clipped area.
  bool isVisible() const;

  // Asks for a redraw; counted so that readers can tell a widget was touched.
  void MarkAsChanged() { ++m_changeCount; }
  uint32_t changeCount() const { return m_changeCount; }

  // Takes the natural size of what it shows (sprites and textures); a plain widget keeps its.
  virtual void MakePixelPerfect() {}

 private:
  Color m_color = kWhite;  // tint; alpha in .a
  int m_depth = 0;         // draw order inside the panel, higher on top
  int m_width = 100;       // pixels of the virtual screen
  int m_height = 100;
  Pivot m_pivot = Pivot::Center;  // where the origin sits on the rectangle
  uint32_t m_changeCount = 0;     // redraw requests
};

}  // namespace widgets
