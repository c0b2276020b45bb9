// The window id sets: enumerations whose member values are window ids. The registry reads each
// into a lookup table when it is created. The chat and energy sets are consulted only for
// windows of the one-at-a-time set. Each set is one list, X(member, value), from which the
// enumeration and the window ids of its members are made.
#pragma once

#include <cstdint>

#include "ui/UIMANAGE_MUTEX.h"

// Declares the enumeration Set from its list and k<Set>Members, the window id of each member in
// list order.
#define VARNHOLD_WINDOW_ID_SET(Set, LIST)                           \
  enum class Set : int32_t { LIST(VARNHOLD_WINDOW_ID_SET_MEMBER) }; \
  inline constexpr UIMANAGE_MUTEX k##Set##Members[] = {LIST(VARNHOLD_WINDOW_ID_SET_ID)}
#define VARNHOLD_WINDOW_ID_SET_MEMBER(member, value) member = value,
#define VARNHOLD_WINDOW_ID_SET_ID(member, value) static_cast<UIMANAGE_MUTEX>(value),

// The one-at-a-time feature windows: showing one hides the one shown before.
#define VARNHOLD_UI_OPEN_MUTEX_ONE_LIST(X)  \
  X(Mutex_BuildingUpgradeView, 0)           \
  X(Mutex_ViewSelectStage, 5)               \
  X(Mutex_RpgHeroBag, 15)                   \
  X(CityBattleResult, 18)                   \
  X(Mutex_SoliderCamp, 21)                  \
  X(Mutex_Hospital, 24)                     \
  X(ViewWatchTower, 32)                     \
  X(Mutex_ViewWatchTowerDetail, 34)         \
  X(Mutex_ViewMail, 40)                     \
  X(Mutex_BuildingLevelResourceInfo, 44)    \
  X(Mutex_BackPackPanel, 48)                \
  X(Mutex_Welcome_AliancejoinView, 90)      \
  X(Mutex_ViewCastleResBuild, 42)           \
  X(Mutex_UpdateBuilding, 43)               \
  X(Mutex_BuildingLevelCampInfo, 45)        \
  X(Mutex_BuildingCellarView, 47)           \
  X(Mutex_ViewSupremeHeadquarters, 59)      \
  X(Mutex_BuildingLevelHeadquarterInfo, 60) \
  X(Mutex_ViewCityWall, 62)                 \
  X(Mutex_ViewCollege, 69)                  \
  X(Mutex_ViewScienceCategoryPanel, 71)     \
  X(Mutex_ViewCityWallTrapFactory, 77)      \
  X(Mutex_ViewLeague, 80)                   \
  X(UIMANAGE_ViewCastleUpAward, 107)        \
  X(UIMANAGE_ViewLordUpAward, 108)          \
  X(Mutex_ShowViewForging, 111)             \
  X(Mutex_ShowViewWarHall, 112)             \
  X(Mutex_ViewEmbassy, 126)                 \
  X(Mutex_ViewWorldBookmark, 131)           \
  X(UIMANAGE_ViewMissionPanel, 172)         \
  X(UIMANAGE_ViewLingzhu, 196)              \
  X(UIMANAGE_ViewSettings, 199)
VARNHOLD_WINDOW_ID_SET(UI_Open_Mutex_One, VARNHOLD_UI_OPEN_MUTEX_ONE_LIST);

// Windows during which the compact player-info bar hides its chat button.
#define VARNHOLD_UI_HIDE_SAMLL_CHAT_LIST(X) \
  X(UIMANAGE_MUTEX_BuildingUpgradeView, 0)  \
  X(CityBattleResult, 18)                   \
  X(CityBattleView, 25)                     \
  X(Mutex_UpdateBuilding, 43)               \
  X(UIMANAGE_ViewCastleUpAward, 107)        \
  X(UIMANAGE_ViewLordUpAward, 108)          \
  X(UIMANAGE_ViewHeroLevelUp, 184)
VARNHOLD_WINDOW_ID_SET(UI_Hide_Samll_Chat, VARNHOLD_UI_HIDE_SAMLL_CHAT_LIST);

// Windows during which the compact player-info bar hides its energy display.
#define VARNHOLD_UI_HIDE_SAMLL_ENERGY_LIST(X) \
  X(CityBattleResult, 18)                     \
  X(UIMANAGE_ViewCastleUpAward, 107)          \
  X(UIMANAGE_ViewLordUpAward, 108)            \
  X(UIMANAGE_ViewHeroLevelUp, 184)
VARNHOLD_WINDOW_ID_SET(UI_Hide_Samll_Energy, VARNHOLD_UI_HIDE_SAMLL_ENERGY_LIST);
