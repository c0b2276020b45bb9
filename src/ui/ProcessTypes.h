// The kinds of timed queue, the kinds of progress bar template, and the single action button a
// queue bar offers.
#pragma once

enum class PROCESS_TYPE : int {
  PROCESS_TYPE_None = 0,
  PROCESS_TYPE_UpgradeBuilding = 1,
  PROCESS_TYPE_Army_Training = 2,
  PROCESS_TYPE_Trap_Building = 3,
  PROCESS_TYPE_Hospital = 4,
  PROCESS_TYPE_World_Go = 5,
  PROCESS_TYPE_World_Back = 6,
  PROCESS_TYPE_Rally_Wait = 7,
  PROCESS_TYPE_Science = 8,
  PROCESS_TYPE_Equip = 9,
  PROCESS_TYPE_Shelter = 10,
  PROCESS_TYPE_Vip_Queue = 11,
  PROCESS_TYPE_Alchemy = 12,
  PROCESS_TYPE_Military_Rank = 13,
  PROCESS_TYPE_Hero_Quality = 14,
  PROCESS_TYPE_Trap_Repair = 15,
  PROCESS_TYPE_Wall_Repair = 16,
};

enum class PROCESS_TYPE_UI : int {
  PROCESS_Type_CityProcess = 0,
  PROCESS_Type_UpPanelBuilding = 1,
  PROCESS_Type_TrainSolider = 2,
  PROCESS_Type_SpeedUp = 3,
  PROCESS_Type_Hospital = 4,
  PROCESS_Type_UpSciencePanelType0 = 6,
  PROCESS_Type_UpSciencePanelType1 = 7,
  PROCESS_Type_Common = 8,
  PROCESS_Type_UpHeroRank = 9,
  PROCESS_Type_UpHeroQuality = 10,
};

enum class EmQueSpeedState : int {
  None = 0,
  Diamond = 1,  // "SpeedUp_Btn": the speed-up window
  Free = 2,     // "Btn_Free": the free speed-up
  Help = 3,     // "Btn_Help": the alliance help request
  GoTo = 4,     // "Btn_GoTo": the shelter window
};
