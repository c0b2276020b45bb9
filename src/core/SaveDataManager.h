// The first-login flag and local files the client writes for itself.
#pragma once

#include <span>
#include <string>

class SaveDataManager {
 public:
  SaveDataManager() = delete;

  static constexpr const char* kEnterFirstKey = "_enter_first";
  static constexpr const char* kCityBattleFile = "city_battle.bytes";

  // Whether this is the player's first login (which would route the login to the opening film):
  // always false, so every login takes the ordinary path to the home city.
  static bool IsFirstLogin() { return false; }
  // Records that the opening film has been left: "_enter_first" = 1 (or 0) in the settings store.
  // Nothing reads it back.
  static void UpdateFirstLogin(bool entered);

  // Replaces the file with the bytes: false, logged, when it cannot be written.
  static bool WriteDataToLocal(std::span<const char> data, const std::string& filePath);
  // Keeps a city-area battle replay as "city_battle.bytes" in the writable folder (for tests of
  // the replay); false, logged, without a writable folder.
  static bool SaveTestCityBattle(std::span<const char> data);
};
