/*
 * Builds an archive through libzip, which writes the file only on closing, and edits the finished
 * file's raw bytes to change a declared size. SetDeclaredSize therefore needs an archive already
 * written.
 */
#include "tests/support/ZipWriter.h"

#include <zip.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace testsupport {

bool WriteZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) return false;
  for (const auto& [name, bytes] : entries) {
    if (!name.empty() && name.back() == '/') {
      if (zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8) < 0) {
        zip_discard(archive);
        return false;
      }
      continue;
    }
    // The source refers to the caller's bytes without copying or owning them (the last 0), and
    // libzip reads them in zip_close.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
      // The archive takes over the source only when the add succeeds; after a failure it is still
      // ours to free.
      if (source) zip_source_free(source);
      zip_discard(archive);
      return false;
    }
  }
  // The writing happens here, so a full disk or a bad path can still fail at this point.
  return zip_close(archive) == 0;
}

bool SetDeclaredSize(const std::string& path, const std::string& entryName, uint32_t size) {
  std::string bytes;
  {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // A header: its signature, the uncompressed size at a fixed offset, the name at another.
  const struct {
    const char* signature;
    std::size_t sizeAt;
    std::size_t nameAt;
  } headers[] = {{"PK\x03\x04", 22, 30}, {"PK\x01\x02", 24, 46}};
  int found = 0;
  for (const auto& header : headers) {
    for (auto at = bytes.find(header.signature); at != std::string::npos;
         at = bytes.find(header.signature, at + 1)) {
      if (bytes.compare(at + header.nameAt, entryName.size(), entryName) != 0) continue;
      // Lowest byte first, as zip stores numbers: 300 becomes 2C 01 00 00.
      for (int i = 0; i < 4; ++i) bytes[at + header.sizeAt + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
      ++found;
      break;
    }
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return found == 2 && static_cast<bool>(out);
}

}  // namespace testsupport
