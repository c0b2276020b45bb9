// The kinds of objects of the home city: the building types, an empty position and a battle
// object. A building id's type is (id / 100) % 1000.
#pragma once

enum CObjectType : int {
  CObjectType_Begin = -5,
  CObjectType_Arena = -3,
  CObjectType_Tile = -1,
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
  CObjectType_SoldiersCave = 900,
  CObjectType_Battle = 901,
  CObjectType_Max = 1000,
};
