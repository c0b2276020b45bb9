// An empty window used as a plain blocking layer (id 214), shown and hidden by the UI root.
#pragma once

#include <string>

#include "ui/PopupPanel.h"

class ViewBlankBackground : public PopupPanel {
 public:
  std::string ParentName;  // not read
};
