// What the scene logic objects ask of windows and managers that belong to later features (the
// resource bar, the mission tips, the kingdom map's windows, ...). Each owning subsystem fills
// its service in its registration; one left empty does nothing, as a client without that window
// would. State of the client context.
#pragma once

#include <functional>
#include <map>

#include "core/ClientContext.h"
#include "platform/engine/GameObject.h"

namespace response {
class CrossInfo;
}

enum class SceneService {
  ShowResourceBar,  // the resource bar
  HideResourceBar,
  SetPowerStateCastle,  // the role base panel's might display for the home city
  SetPowerStateKindom,  // ... for the kingdom map
  OpenUpgradeProcess,   // shows the upgrade progress view and opens its process display
  CloseUpgradeProcess,  // closes the upgrade progress view's process display
  ShowMissionTips,
  HideMissionTips,
  ShowActivity,  // the activity entry
  CloseActivity,
  ShowDebugConsole,  // the debug log console
  ShowWaringMarch,   // the incoming-march warning
  ShowRewardManager,
  CloseRewardManager,
  ClearBuildInfoViews,  // the city's building labels
  ShowScreenCenterPos,  // the kingdom map's centre position window
  CloseKindomWindows,   // the kingdom map's windows, its streamed blocks, marches and labels
  UpdateMapShowMarch,   // refreshes the marches shown on the map
  ShowOptionMenu,       // the main option menu
  HideMainOptionMenu,
  FirstEnterKindomGuide,  // the first-kingdom-entry guide
  ShowSelectStage,        // the stage choice window
  CloseSelectStage,
  ClearCityBattle,          // the city-area battle camera's scene state
  SetNextRefTutorial,       // a tutorial step waiting for a building touch or a drag goes on
  CloseShowModel,           // the hero model display (ViewShowHeroModel::CloseShowModel)
  CloseMenuAndUI,           // the main option menu and its windows (ViewMainOptionMenu::CloseMenuAndUI)
  CityBattleInitStart,      // the city-area battle engine's counters (CBaseAiCorpsManage::initStart)
  CloseUpgradeProcessView,  // hides the upgrade progress view (UpgradeProcessManageView)
  CloseBuildTile,           // the city's building-action ring, when open (BuildTile::CloseBuildTile)
};

struct SceneServices {
  static SceneServices& Current() { return ClientState<SceneServices>(); }
  // Runs a service when it is filled.
  static void Run(SceneService service) {
    auto& services = Current().services;
    if (auto found = services.find(service); found != services.end() && found->second) found->second();
  }

  std::map<SceneService, std::function<void()>> services;
  // The city's building names are shown while the map pans (BuildInfoViewManage::ShowBuildName).
  std::function<void(bool)> ShowBuildName;
  // A building of the city was touched: the building's object (BuildingShow::OnClickedBuilding).
  std::function<void(engine::GameObject&)> OnClickedBuilding;
  // Whether a city area is unlocked (CityAreaManager::GetCityAreaState is Unlock); empty: none is.
  std::function<bool(int)> IsCityAreaUnlocked;
  // The boot flow's login window, its login started on the boot component when the resources are
  // up to date (ViewLogin::OpenForBoot).
  std::function<void(engine::Behaviour& boot, bool start)> OpenLogin;
  // The opening film's current stage (FilmController::CurrentStage); empty: no film controller.
  std::function<int()> FilmStage;
  // A kingdom's object of the server overview takes its list entry (WorldBuildingObj::Init).
  std::function<void(engine::GameObject& copy, const response::CrossInfo& entry)> InitServerBuilding;
};
