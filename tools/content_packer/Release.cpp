/*
 * Builds a release by loading the whole bundle folder into memory, writing each file under its
 * lower-case name, and zipping the same bytes into one pack. Along the way it gathers a digest
 * line per file into two lists, split by the "table/" prefix. The order matters: the pack must be
 * finished before its own digest can join the first list, and both lists are written last, once
 * the files they name are in place.
 */
#include "Release.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/Md5.h"

namespace fs = std::filesystem;

namespace packer {

namespace {

constexpr const char* kPackName = "bundleassets.zip";

// The cast to unsigned char matters because std::tolower is undefined for negative values other
// than EOF.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool Fail(const std::string& message) {
  std::fprintf(stderr, "content_packer: release: %s\n", message.c_str());
  return false;
}

std::string Line(const std::string& name, const std::string& bytes) {
  return name + "\t" + engine::Md5::Of(bytes) + "\t" + std::to_string(bytes.size()) + "\n";
}

// A list: its version is the digest of its file lines, so it changes with any file.
std::string ListText(const std::string& lines) {
  return engine::Md5::Of(lines) + "\n# name\tmd5\tsize\n" + lines;
}

// The zip sources point straight at the strings in files without copying them, and libzip reads
// them only in zip_close, so the map must stay alive and unchanged until then.
bool WritePack(const fs::path& path, const std::map<std::string, std::string>& files) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) return false;
  for (const auto& [name, bytes] : files) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    // A successful add hands the source to the archive; after a failed one it still belongs to
    // this function and must be freed.
    if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
      if (source) zip_source_free(source);
      zip_discard(archive);
      return false;
    }
  }
  return zip_close(archive) == 0;
}

}  // namespace

bool WriteRelease(const fs::path& bundleFolder, const fs::path& releaseFolder) {
  std::map<std::string, std::string> files;  // name in the bundle folder to bytes
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(bundleFolder, ec)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().lexically_relative(bundleFolder).generic_string();
    // The test applies to the relative path, so "version_0.txt" at the top is left out while
    // "ui/version.data" stays in.
    if (name.rfind("version", 0) == 0 || name.find(".tmp") != std::string::npos) continue;
    auto bytes = engine::ReadWholeFile(entry.path());
    if (!bytes) return Fail("cannot read " + entry.path().string());
    files.emplace(name, std::move(*bytes));
  }
  if (ec) return Fail("cannot list " + bundleFolder.string() + ": " + ec.message());

  std::string part0, part1;
  for (const auto& [name, bytes] : files) {
    // Lower-casing comes before the prefix test, so "Table/Items.data" is listed as
    // "table/items.data" in the second list. The pack keeps the original spelling.
    const std::string listed = Lower(name);
    (listed.rfind("table/", 0) == 0 ? part1 : part0) += Line(listed, bytes);
    if (auto error =
            engine::WriteFileAtomically((releaseFolder / listed).string(), bytes, engine::FileAccess::Shared))
      return Fail(*error);
  }
  // libzip does not create missing folders, so this one must exist before the pack is opened.
  fs::create_directories(releaseFolder, ec);
  const fs::path pack = releaseFolder / kPackName;
  if (!WritePack(pack, files)) return Fail("cannot write " + pack.string());
  const auto packBytes = engine::ReadWholeFile(pack);
  if (!packBytes) return Fail("cannot read " + pack.string());
  part0 += Line(kPackName, *packBytes);
  for (const auto& [list, lines] : {std::pair{"version_0.txt", part0}, std::pair{"version_1.txt", part1}}) {
    if (auto error = engine::WriteFileAtomically((releaseFolder / list).string(), ListText(lines),
                                                 engine::FileAccess::Shared))
      return Fail(*error);
  }
  return true;
}

}  // namespace packer
