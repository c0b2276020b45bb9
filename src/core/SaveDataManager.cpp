#include "core/SaveDataManager.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Paths.h"
#include "platform/engine/SettingsStore.h"

void SaveDataManager::UpdateFirstLogin(bool entered) {
  engine::SettingsStore::SetInt(kEnterFirstKey, entered ? 1 : 0);
}

bool SaveDataManager::WriteDataToLocal(std::span<const char> data, const std::string& filePath) {
  // The folder must be there already (no folder is made for a path the caller got wrong); the
  // write itself is atomic, so a failed one leaves the old file whole.
  const std::filesystem::path folder = std::filesystem::path(filePath).parent_path();
  std::error_code error;
  const bool folderThere = folder.empty() || std::filesystem::is_directory(folder, error);
  if (!folderThere || engine::WriteFileAtomically(filePath, std::string_view(data.data(), data.size()),
                                                  engine::FileAccess::Shared)) {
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
