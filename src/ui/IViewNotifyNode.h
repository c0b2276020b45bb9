// A widget that draws one red-dot node: the tree tells it the node's value.
#pragma once

#include "ui/EmNotifyIds.h"

class IViewNotifyNode {
 public:
  virtual ~IViewNotifyNode() = default;
  virtual EmNotifyIds Id() const = 0;
  virtual void SetId(EmNotifyIds id) = 0;
  // The node's value changed (or the widget was just bound): redraw it.
  virtual void UpdateTipCnt(int cnt) = 0;
};
