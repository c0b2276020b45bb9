// What the rally windows close of the kingdom map's windows: the city popup once the rally's send
// window opens. Filled by the world map; empty: nothing closes. State of the client context.
#pragma once

#include <functional>

#include "core/ClientContext.h"

struct RallyWindowHooks {
  static RallyWindowHooks& Current() { return ClientState<RallyWindowHooks>(); }

  std::function<void()> CloseViewKindomInfo;  // ViewKindomInfo::CloseViewKindomInfo
};
