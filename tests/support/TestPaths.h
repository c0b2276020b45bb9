// Folders of the tree that built the running test: the source tree and the build folder.
#pragma once

#include <filesystem>

namespace testsupport {

std::filesystem::path SourceDir();
std::filesystem::path BinaryDir();
// The sample content in source form: <source>/content.
std::filesystem::path ContentDir();

}  // namespace testsupport
