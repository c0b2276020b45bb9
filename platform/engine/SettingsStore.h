// The key-value settings store: ints, floats and texts kept apart by type, held in memory and
// written to one file under the writable folder by Save. The file is replaced atomically, so a
// crash loses nothing that was saved. File format: docs/settings.md.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore {
 public:
  static constexpr std::string_view kFileName = "settings.json";

  // Setting a key replaces its value and its type.
  static void SetInt(std::string_view key, int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  // The value when the key holds one of that type, else the default.
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});

  // Whether the key holds a value of any type.
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes every value to the file (temp file, fsync, rename) when something changed since the
  // last load or save. False, with an error in the log, when the file cannot be written; the
  // values stay in memory and a later Save tries again.
  static bool Save();

  // Forgets the values in memory and reads the file under the current writable folder again.
  // The store loads itself on first use; call this after changing the writable folder.
  static void Reload();

  // The file's path under the current writable folder; empty while no folder is set.
  static std::string FilePath();
};

}  // namespace engine
