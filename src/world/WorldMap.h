// The kingdom map. This holds what the camera tool uses of it: the flag that a camera move has
// come to rest, after which the map asks for the centre point's data. The camera tool keeps the
// flag; the map reads and clears it.
#pragma once

#include "core/CameraMoveTool.h"

class WorldMap {
 public:
  WorldMap() = delete;
  static bool& m_startMoveMapFinished() { return CameraMoveTool::MoveCameToRest(); }
};
