// The window id sets: enumerations whose member values are window ids. The registry reads each
// into a lookup table when it is created. The chat and energy sets are consulted only for
// windows of the one-at-a-time set.
#pragma once

#include <array>
#include <cstdint>

#include "ui/UIMANAGE_MUTEX.h"

// The one-at-a-time feature windows: showing one hides the one shown before.
enum class UI_Open_Mutex_One : int32_t {
  Mutex_BuildingUpgradeView = 0,
  Mutex_ViewSelectStage = 5,
  Mutex_RpgHeroBag = 15,
  CityBattleResult = 18,
  Mutex_SoliderCamp = 21,
  Mutex_Hospital = 24,
  ViewWatchTower = 32,
  Mutex_ViewWatchTowerDetail = 34,
  Mutex_ViewMail = 40,
  Mutex_BuildingLevelResourceInfo = 44,
  Mutex_BackPackPanel = 48,
  Mutex_Welcome_AliancejoinView = 90,
  Mutex_ViewCastleResBuild = 42,
  Mutex_UpdateBuilding = 43,
  Mutex_BuildingLevelCampInfo = 45,
  Mutex_BuildingCellarView = 47,
  Mutex_ViewSupremeHeadquarters = 59,
  Mutex_BuildingLevelHeadquarterInfo = 60,
  Mutex_ViewCityWall = 62,
  Mutex_ViewCollege = 69,
  Mutex_ViewScienceCategoryPanel = 71,
  Mutex_ViewCityWallTrapFactory = 77,
  Mutex_ViewLeague = 80,
  UIMANAGE_ViewCastleUpAward = 107,
  UIMANAGE_ViewLordUpAward = 108,
  Mutex_ShowViewForging = 111,
  Mutex_ShowViewWarHall = 112,
  Mutex_ViewEmbassy = 126,
  Mutex_ViewWorldBookmark = 131,
  UIMANAGE_ViewMissionPanel = 172,
  UIMANAGE_ViewLingzhu = 196,
  UIMANAGE_ViewSettings = 199,
};
inline constexpr std::array<UI_Open_Mutex_One, 32> kUI_Open_Mutex_OneMembers = {
    UI_Open_Mutex_One::Mutex_BuildingUpgradeView,
    UI_Open_Mutex_One::Mutex_ViewSelectStage,
    UI_Open_Mutex_One::Mutex_RpgHeroBag,
    UI_Open_Mutex_One::CityBattleResult,
    UI_Open_Mutex_One::Mutex_SoliderCamp,
    UI_Open_Mutex_One::Mutex_Hospital,
    UI_Open_Mutex_One::ViewWatchTower,
    UI_Open_Mutex_One::Mutex_ViewWatchTowerDetail,
    UI_Open_Mutex_One::Mutex_ViewMail,
    UI_Open_Mutex_One::Mutex_BuildingLevelResourceInfo,
    UI_Open_Mutex_One::Mutex_BackPackPanel,
    UI_Open_Mutex_One::Mutex_Welcome_AliancejoinView,
    UI_Open_Mutex_One::Mutex_ViewCastleResBuild,
    UI_Open_Mutex_One::Mutex_UpdateBuilding,
    UI_Open_Mutex_One::Mutex_BuildingLevelCampInfo,
    UI_Open_Mutex_One::Mutex_BuildingCellarView,
    UI_Open_Mutex_One::Mutex_ViewSupremeHeadquarters,
    UI_Open_Mutex_One::Mutex_BuildingLevelHeadquarterInfo,
    UI_Open_Mutex_One::Mutex_ViewCityWall,
    UI_Open_Mutex_One::Mutex_ViewCollege,
    UI_Open_Mutex_One::Mutex_ViewScienceCategoryPanel,
    UI_Open_Mutex_One::Mutex_ViewCityWallTrapFactory,
    UI_Open_Mutex_One::Mutex_ViewLeague,
    UI_Open_Mutex_One::UIMANAGE_ViewCastleUpAward,
    UI_Open_Mutex_One::UIMANAGE_ViewLordUpAward,
    UI_Open_Mutex_One::Mutex_ShowViewForging,
    UI_Open_Mutex_One::Mutex_ShowViewWarHall,
    UI_Open_Mutex_One::Mutex_ViewEmbassy,
    UI_Open_Mutex_One::Mutex_ViewWorldBookmark,
    UI_Open_Mutex_One::UIMANAGE_ViewMissionPanel,
    UI_Open_Mutex_One::UIMANAGE_ViewLingzhu,
    UI_Open_Mutex_One::UIMANAGE_ViewSettings,
};

// Windows during which the compact player-info bar hides its chat button.
enum class UI_Hide_Samll_Chat : int32_t {
  UIMANAGE_MUTEX_BuildingUpgradeView = 0,
  CityBattleResult = 18,
  CityBattleView = 25,
  Mutex_UpdateBuilding = 43,
  UIMANAGE_ViewCastleUpAward = 107,
  UIMANAGE_ViewLordUpAward = 108,
  UIMANAGE_ViewHeroLevelUp = 184,
};
inline constexpr std::array<UI_Hide_Samll_Chat, 7> kUI_Hide_Samll_ChatMembers = {
    UI_Hide_Samll_Chat::UIMANAGE_MUTEX_BuildingUpgradeView,
    UI_Hide_Samll_Chat::CityBattleResult,
    UI_Hide_Samll_Chat::CityBattleView,
    UI_Hide_Samll_Chat::Mutex_UpdateBuilding,
    UI_Hide_Samll_Chat::UIMANAGE_ViewCastleUpAward,
    UI_Hide_Samll_Chat::UIMANAGE_ViewLordUpAward,
    UI_Hide_Samll_Chat::UIMANAGE_ViewHeroLevelUp,
};

// Windows during which the compact player-info bar hides its energy display.
enum class UI_Hide_Samll_Energy : int32_t {
  CityBattleResult = 18,
  UIMANAGE_ViewCastleUpAward = 107,
  UIMANAGE_ViewLordUpAward = 108,
  UIMANAGE_ViewHeroLevelUp = 184,
};
inline constexpr std::array<UI_Hide_Samll_Energy, 4> kUI_Hide_Samll_EnergyMembers = {
    UI_Hide_Samll_Energy::CityBattleResult,
    UI_Hide_Samll_Energy::UIMANAGE_ViewCastleUpAward,
    UI_Hide_Samll_Energy::UIMANAGE_ViewLordUpAward,
    UI_Hide_Samll_Energy::UIMANAGE_ViewHeroLevelUp,
};
