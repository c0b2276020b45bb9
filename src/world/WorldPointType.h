// The kinds of kingdom-map point (world::PointInfo::pointType).
#pragma once

enum class WorldPointType : int {
  NONE = 0,
  PLAYER_CITY = 1,
  ENCAMPMENT = 2,
  RESOURCE = 3,
  MONSTER = 4,
  NPC_CITY = 5,
  DARKNESS = 6,
  MAX = 7,
};
