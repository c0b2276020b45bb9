// Writes zip archives for tests: entries by name (a name ending in "/" is a folder), stored as
// given, so a test can also write names the client must refuse.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Returns whether the archive was written.
bool WriteZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace testsupport
