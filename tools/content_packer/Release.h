// The resource release of a packed bundle folder, as the resource server publishes it: every
// bundle under its lower-case name, the version lists "version_0.txt" (everything but the
// tables, with the whole-resource pack) and "version_1.txt" (the tables), each line "name TAB
// MD5 TAB size", and the pack "bundleassets.zip" holding every bundle.
#pragma once

#include <filesystem>
#include <string>

namespace packer {

// Writes the release below releaseFolder; false with a message on stderr on failure.
bool WriteRelease(const std::filesystem::path& bundleFolder, const std::filesystem::path& releaseFolder);

}  // namespace packer
