// The packaged version file "version.txt": the app's own version and the resource version it was
// built for, read once on first use.
#pragma once

#include <map>
#include <optional>
#include <string>

class VersionHelper {
 public:
  static constexpr const char* kFileName = "version.txt";  // in the packaged folder

  // The value of the key; empty when the key is missing or the file could not be read.
  static std::string getValue(const std::string& key);
  static std::string AppVersion() { return getValue("AppVersion"); }
  static std::string ResVersion() { return getValue("ResVersion"); }

  // Parses the file's text: lines "key=value" split at line feeds, carriage returns removed,
  // key and value trimmed; empty lines (a trailing line break) are skipped. A line without "="
  // or a repeated key is an error: none, logged.
  static std::optional<std::map<std::string, std::string>> Parse(const std::string& text);
};
