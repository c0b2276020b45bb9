// The kingdom map. This holds what the camera tool uses of it: the flag that a camera move has
// come to rest, after which the map asks for the centre point's data.
#pragma once

#include "core/ClientContext.h"

class WorldMap {
 public:
  WorldMap() = delete;
  static bool& m_startMoveMapFinished() { return ClientState<State>().startMoveMapFinished; }

 private:
  struct State {
    bool startMoveMapFinished = false;
  };
};
