// The kinds of objects of the home city and the states of a building record. A building's kind
// and level are one integer, the key of its building row, written 1TTTLL: the helpers of
// data/BuildingId.h read it.
#pragma once

#include "data/BuildingId.h"

enum CObjectType : int {
  CObjectType_Begin = -5,
  CObjectType_Arena = -3,
  CObjectType_Tile = -1,  // an empty position
  CObjectType_Citadel = 0,
  CObjectType_CityWall = 1,
  CObjectType_Cellar = 2,
  CObjectType_ObservationTower = 3,
  CObjectType_Barracks = 4,
  CObjectType_Hospital = 5,
  CObjectType_LumberYard = 6,
  CObjectType_Quarry = 7,
  CObjectType_Vein = 8,
  CObjectType_Farm = 9,
  CObjectType_Manor = 10,
  CObjectType_College = 11,
  CObjectType_ForgingPlant = 12,
  CObjectType_Market = 13,
  CObjectType_Embassy = 14,
  CObjectType_WarHall = 15,
  CObjectType_Prison = 16,
  CObjectType_Altar = 17,
  CObjectType_SoldiersCave = 900,  // the shelter
  CObjectType_Battle = 901,        // a touchable battle object of the city
  CObjectType_Max = 1000,          // no kind at all, in window parameters
};

// The `state` of a building record (scoped: NONE is a name other enumerations use too).
enum class BuildingState : int {
  BuildingState_Normal = 0,
  BuildingState_Building = 1,
  BuildingState_Upgrade = 2,
  BuildingState_Delete = 3,
  NONE = 4,  // only the state a building object was drawn with before its first drawing
};
