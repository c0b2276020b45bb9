/*
 * Owns a uniquely named folder for the life of the object; relative paths given to Write, Read and
 * Exists are resolved against it.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "platform/engine/AtomicFile.h"

namespace testsupport {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "varnhold-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so the string holds the real path only after this call.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temp folder");
  m_path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The error_code overload reports failures without throwing, as a destructor must not throw.
  std::filesystem::remove_all(m_path, ignored);
}

void TempFolder::Write(std::string_view relative, std::string_view bytes) const {
  const auto file = m_path / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::string TempFolder::Read(std::string_view relative) const {
  // A file that cannot be read gives an empty string, just as an empty file does; Exists tells a
  // missing one apart.
  return engine::ReadWholeFile(m_path / relative).value_or("");
}

bool TempFolder::Exists(std::string_view relative) const {
  return std::filesystem::exists(m_path / relative);
}

}  // namespace testsupport
