// What the UI framework asks of the app core that lives outside it: the analytics screen view,
// the current scene state, the sound player, the city's day-night look, the scene loader, the
// logout report, the URL opener and the customer-service desk. The owning subsystems fill these
// in at start-up; each one left empty answers the way a client without that service would.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/EmSceneState.h"
#include "ui/WeatherType.h"

struct UIHooks {
  // Analytics screen view of a window show, by screen name. Empty: nothing is reported.
  static inline std::function<void(std::string_view)> ReportScreenView;
  // The current scene state of the scene loader. Empty: NONE.
  static inline std::function<EmSceneState()> CurrentSceneState;
  // Plays a clip, by its asset name, on the sound manager. Empty: silent.
  static inline std::function<void(const std::string&)> PlaySound;
  // The home city's current look. Empty: Day.
  static inline std::function<WeatherType()> CurrentDayNight;
  // Starts a scene change (map name, state, whether the scene itself changes). Empty: nothing.
  static inline std::function<void(const std::string&, EmSceneState, bool)> LoadScene;
  // Posts the logout analytics action at once. Empty: nothing.
  static inline std::function<void()> ReportLogout;
  // Opens an address in the device's browser or store. Empty: nothing.
  static inline std::function<void(const std::string&)> OpenURL;
  // Opens the customer-service desk. Empty: nothing.
  static inline std::function<void()> ShowMurel;
  // Prepares the battle HUD views for the battle state. Empty: nothing.
  static inline std::function<void()> ShowBattleScene;

  static void Reset() {
    ReportScreenView = nullptr;
    CurrentSceneState = nullptr;
    PlaySound = nullptr;
    CurrentDayNight = nullptr;
    LoadScene = nullptr;
    ReportLogout = nullptr;
    OpenURL = nullptr;
    ShowMurel = nullptr;
    ShowBattleScene = nullptr;
  }
};
