/*
 * Turns the two path macros, which the build must define, into the tree's folders.
 */
#include "tests/support/TestPaths.h"

namespace testsupport {

std::filesystem::path SourceDir() {
  return VARNHOLD_TEST_SOURCE_DIR;
}
std::filesystem::path BinaryDir() {
  return VARNHOLD_TEST_BINARY_DIR;
}
std::filesystem::path ContentDir() {
  return SourceDir() / "content";
}

}  // namespace testsupport
