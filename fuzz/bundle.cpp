// Arbitrary bytes as a bundle file. Every asset of a parsed file is found by its name and lies
// inside the file; written again, the assets parse back with the same names, kinds and bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/engine/BundleFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto file = engine::BundleFile::Parse(std::string(reinterpret_cast<const char*>(data), size));
  if (!file) return 0;
  engine::BundleWriter writer;
  for (const auto& entry : file->Entries()) {
    if (file->Find(engine::AsciiLower(entry.name)) != &entry) std::abort();
    writer.Add(entry.name, entry.kind, std::string(file->Payload(entry)));
  }
  auto again = engine::BundleFile::Parse(writer.Bytes());
  if (!again || again->Entries().size() != file->Entries().size()) std::abort();
  for (std::size_t i = 0; i < file->Entries().size(); ++i) {
    const auto& a = file->Entries()[i];
    const auto& b = again->Entries()[i];
    if (a.name != b.name || a.kind != b.kind || file->Payload(a) != again->Payload(b)) std::abort();
  }
  return 0;
}
