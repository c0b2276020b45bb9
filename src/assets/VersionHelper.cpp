/*
 * Answers key lookups from a table that the first getValue call fills from the packaged file and
 * that stays in the client state afterwards. Parse accepts the text as a whole or not at all, so a
 * single bad line leaves the table empty and every lookup then gives an empty string.
 */
#include "assets/VersionHelper.h"

#include <fmt/format.h>

#include "core/ClientContext.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Paths.h"

namespace {

struct VersionHelperState {
  bool read = false;
  std::map<std::string, std::string> versionDictory;  // key to value
};

std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

std::optional<std::map<std::string, std::string>> VersionHelper::Parse(const std::string& text) {
  std::map<std::string, std::string> table;
  std::size_t start = 0;
  while (start <= text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    std::erase(line, '\r');
    start = end + 1;
    if (Trim(line).empty()) continue;
    // The first "=" divides the line, so a value may contain more of them: "a = b=c" gives key "a"
    // and value "b=c".
    const auto eq = line.find('=');
    if (eq == std::string::npos) {
      engine::Debug::LogError(fmt::format("Version.txt line without \"=\": \"{}\"", line));
      return std::nullopt;
    }
    // emplace does not overwrite, and its false result is what reveals a repeated key.
    if (!table
             .emplace(Trim(std::string_view(line).substr(0, eq)), Trim(std::string_view(line).substr(eq + 1)))
             .second) {
      engine::Debug::LogError(fmt::format("Version.txt repeats a key: \"{}\"", line));
      return std::nullopt;
    }
  }
  return table;
}

std::string VersionHelper::getValue(const std::string& key) {
  auto& state = ClientState<VersionHelperState>();
  if (!state.read) {
    // Set before the read, so a missing or bad file is logged once and not tried again.
    state.read = true;
    const auto text = engine::ReadWholeFile(engine::Paths::streamingAssetsPath() + "/" + kFileName);
    if (!text) {
      engine::Debug::LogError("Version.txt read Error!");
    } else if (auto table = Parse(*text)) {
      state.versionDictory = std::move(*table);
    }
  }
  const auto found = state.versionDictory.find(key);
  return found == state.versionDictory.end() ? std::string() : found->second;
}
