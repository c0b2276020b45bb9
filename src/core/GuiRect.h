// A rectangle of the developer aids' immediate-mode GUI, in screen pixels from the top left.
#pragma once

struct GuiRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  bool operator==(const GuiRect&) const = default;
};
