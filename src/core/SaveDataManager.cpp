#include "core/SaveDataManager.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/engine/Debug.h"
#include "platform/engine/Paths.h"
#include "platform/engine/SettingsStore.h"

void SaveDataManager::UpdateFirstLogin(bool entered) {
  engine::SettingsStore::SetInt(kEnterFirstKey, entered ? 1 : 0);
}

bool SaveDataManager::WriteDataToLocal(std::span<const char> data, const std::string& filePath) {
  // Written beside the file and renamed over it, so a failed write leaves the old file whole.
  const std::filesystem::path target(filePath);
  std::filesystem::path temp = target;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.flush();
    if (!out) {
      out.close();
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      engine::Debug::LogError("SaveDataManager: cannot write " + filePath);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temp, target, error);
  if (error) {
    std::filesystem::remove(temp, error);
    engine::Debug::LogError("SaveDataManager: cannot write " + filePath);
    return false;
  }
  return true;
}

bool SaveDataManager::SaveTestCityBattle(std::span<const char> data) {
  const std::string folder = engine::Paths::WritableFolder();
  if (folder.empty()) {
    engine::Debug::LogError("SaveDataManager: no writable folder for city_battle.bytes");
    return false;
  }
  return WriteDataToLocal(data, folder + "/" + kCityBattleFile);
}
