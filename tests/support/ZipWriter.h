// Writes zip archives for tests: entries by name (a name ending in "/" is a folder), stored as
// given, so a test can also write names the client must refuse.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Returns whether the archive was written.
bool WriteZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries);

// Changes the size an archive gives for an entry (in its local and its central header), so that
// the entry's data holds more, or fewer, bytes than the archive says. Whether both were found.
bool SetDeclaredSize(const std::string& path, const std::string& entryName, uint32_t size);

}  // namespace testsupport
