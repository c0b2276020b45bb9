// The kinds of the city-area battle: corps constants, wall positions, camera phases, the actions
// of corps and soldier figures and the figures' sub-states.
#pragma once

#include "battle/BattleEnums.h"
#include "data/SoldierTables.h"

enum CORP_CONST : int {
  CORP_CONST_CORPS = 4,    // shown corps per type
  CORP_CONST_HERONUM = 5,  // heroes per camp and type
  CORP_CONST_COUNT = 12,   // soldier figures per corps
};

enum CityWall_PosType : int {
  PosType_SoliderIndex = 3,   // the last wall position of the bowmen
  PosType_CityWallIndex = 4,  // the position of the wall itself
};

// The phase of the battle camera.
enum class MoveState : int { None = 0, Lower = 1, Move = 2, Rise = 3 };

enum SOLDIER_ACTION : int {
  SOLDIER_ACTION_Idle = 0,
  SOLDIER_ACTION_Run = 1,
  SOLDIER_ACTION_Attack = 3,
  SOLDIER_ACTION_Die = 4,
  SOLDIER_ACTION_BattleWin = 5,
  SOLDIER_ACTION_BattleFail = 6,
  SOLDIER_ACTION_WinChase = 7,
  SOLDIER_ACTION_Max = 8,
  SOLDIER_ACTION_CROPS_Die = 100,  // a whole corps is dead
};

enum Soldier_AttackType : int {
  Soldier_AttackType_Idle = 0,
  Soldier_AttackType_Track = 1,
  Soldier_AttackType_Attack = 3,
  Soldier_AttackType_Wait = 7,
};

enum Soldier_FailType : int { Soldier_FailType_Run = 1 };

enum Soldier_BattleWin : int { Soldier_BattleWin_Idle = 0, Soldier_BattleWin_Win = 5 };

enum Soldier_DieType : int { Soldier_DieType_Fly = 0, Soldier_DieType_Wait = 1, Soldier_DieType_Ground = 2 };

enum Soldier_MoveType : int {
  Soldier_MoveType_Idle = 0,
  Soldier_MoveType_Syn = 1,
  Soldier_MoveType_Delay = 2
};

// A target id above this stands for its corps type while the defender's wall stands.
constexpr int kBehindWallTarget = 1000000;
constexpr int kCampCount = CORP_ATTACETYPE_MAX;
constexpr int kCorpsTypeCount = CORP_TYPE_MAX;
