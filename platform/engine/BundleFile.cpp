#include "platform/engine/BundleFile.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <system_error>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/LittleEndian.h"

namespace engine {

namespace {

constexpr char kMagic[8] = {'V', 'H', 'B', 'U', 'N', 'D', 'L', 'E'};
// kind, reserved, name length, one name byte, offset, size
constexpr std::size_t kMinEntrySize = 1 + 1 + 2 + 1 + 8 + 8;

std::uint32_t Crc32(std::string_view bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  // zlib takes the length as uInt: feed large ranges in pieces.
  while (!bytes.empty()) {
    const std::size_t piece = std::min<std::size_t>(bytes.size(), 1u << 30);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(piece));
    bytes.remove_prefix(piece);
  }
  return static_cast<std::uint32_t>(crc);
}

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

}  // namespace

const char* AssetKindName(AssetKind kind) {
  switch (kind) {
    case AssetKind::Bytes: return "bytes";
    case AssetKind::Template: return "template";
    case AssetKind::Texture: return "texture";
    case AssetKind::AudioClip: return "audio clip";
    case AssetKind::AnimationClip: return "animation clip";
    case AssetKind::Config: return "configuration";
    case AssetKind::Scene: return "scene";
    case AssetKind::Manifest: return "manifest";
  }
  return "unknown";
}

bool IsKnownAssetKind(std::uint8_t value) {
  return value >= static_cast<std::uint8_t>(AssetKind::Bytes) &&
         value <= static_cast<std::uint8_t>(AssetKind::Manifest);
}

std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Reading

std::optional<BundleFile> BundleFile::Parse(std::string bytes, std::string* error) {
  BundleFile file;
  file.m_bytes = std::move(bytes);
  const std::string_view all(file.m_bytes);
  if (all.size() < kHeaderSize) {
    Fail(error, fmt::format("truncated header ({} bytes)", all.size()));
    return std::nullopt;
  }
  if (std::memcmp(all.data(), kMagic, sizeof kMagic) != 0) {
    Fail(error, "not a bundle file (bad magic)");
    return std::nullopt;
  }
  ByteReader header(all.substr(sizeof kMagic, kHeaderSize - sizeof kMagic));
  std::uint32_t version = 0, count = 0, indexSize = 0, crc = 0;
  header.U32(version);
  header.U32(count);
  header.U32(indexSize);
  header.U32(crc);
  if (version != kVersion) {
    Fail(error, fmt::format("unsupported bundle version {}", version));
    return std::nullopt;
  }
  const std::string_view rest = all.substr(kHeaderSize);
  if (indexSize > rest.size()) {
    Fail(error, fmt::format("index of {} bytes runs past the end of the file", indexSize));
    return std::nullopt;
  }
  if (count > indexSize / kMinEntrySize) {
    Fail(error, fmt::format("{} entries cannot fit an index of {} bytes", count, indexSize));
    return std::nullopt;
  }
  if (Crc32(rest) != crc) {
    Fail(error, "checksum mismatch (damaged file)");
    return std::nullopt;
  }
  const std::uint64_t payloadSize = rest.size() - indexSize;
  ByteReader index(rest.substr(0, indexSize));
  file.m_entries.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint8_t kind = 0, reserved = 0;
    std::uint16_t nameLength = 0;
    BundleEntry entry;
    if (!index.U8(kind) || !index.U8(reserved) || !index.U16(nameLength)) {
      Fail(error, fmt::format("index entry {} is truncated", i));
      return std::nullopt;
    }
    if (!IsKnownAssetKind(kind)) {
      Fail(error, fmt::format("index entry {} has unknown kind {}", i, kind));
      return std::nullopt;
    }
    if (nameLength == 0 || nameLength > kMaxNameLength) {
      Fail(error, fmt::format("index entry {} has a name of {} bytes", i, nameLength));
      return std::nullopt;
    }
    if (!index.Text(nameLength, entry.name) || !index.U64(entry.offset) || !index.U64(entry.size)) {
      Fail(error, fmt::format("index entry {} is truncated", i));
      return std::nullopt;
    }
    if (entry.name.find('\0') != std::string::npos) {
      Fail(error, fmt::format("index entry {} has a NUL byte in its name", i));
      return std::nullopt;
    }
    if (entry.offset > payloadSize || entry.size > payloadSize - entry.offset) {
      Fail(error, fmt::format("asset \"{}\" runs past the end of the file", entry.name));
      return std::nullopt;
    }
    if (file.Find(entry.name)) {
      Fail(error, fmt::format("asset \"{}\" appears twice", entry.name));
      return std::nullopt;
    }
    entry.kind = static_cast<AssetKind>(kind);
    file.m_entries.push_back(std::move(entry));
  }
  if (index.Remaining() != 0) {
    Fail(error, fmt::format("{} stray bytes after the index", index.Remaining()));
    return std::nullopt;
  }
  file.m_payloadStart = kHeaderSize + indexSize;
  return file;
}

std::optional<BundleFile> BundleFile::Read(const std::filesystem::path& path, std::string* error) {
  auto bytes = ReadWholeFile(path);
  if (!bytes) {
    Fail(error, fmt::format("cannot read {}", path.string()));
    return std::nullopt;
  }
  std::string why;
  auto file = Parse(std::move(*bytes), &why);
  if (!file) Fail(error, fmt::format("{}: {}", path.string(), why));
  return file;
}

const BundleEntry* BundleFile::Find(std::string_view name) const {
  for (const auto& entry : m_entries)
    if (EqualsIgnoreCase(entry.name, name)) return &entry;
  return nullptr;
}

std::string_view BundleFile::Payload(const BundleEntry& entry) const {
  return std::string_view(m_bytes).substr(m_payloadStart + entry.offset, entry.size);
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Writing

void BundleWriter::Add(std::string name, AssetKind kind, std::string payload) {
  for (auto& item : m_items) {
    if (EqualsIgnoreCase(item.name, name)) {
      item = Item{std::move(name), kind, std::move(payload)};
      return;
    }
  }
  m_items.push_back(Item{std::move(name), kind, std::move(payload)});
}

std::string BundleWriter::Bytes() const {
  std::string index, payloads;
  for (const auto& item : m_items) {
    PutLittleEndian(index, static_cast<std::uint8_t>(item.kind), 1);
    PutLittleEndian(index, 0, 1);
    PutLittleEndian(index, item.name.size(), 2);
    index += item.name;
    PutLittleEndian(index, payloads.size(), 8);
    PutLittleEndian(index, item.payload.size(), 8);
    payloads += item.payload;
  }
  std::string rest = index + payloads;
  std::string out(kMagic, sizeof kMagic);
  PutLittleEndian(out, BundleFile::kVersion, 4);
  PutLittleEndian(out, m_items.size(), 4);
  PutLittleEndian(out, index.size(), 4);
  PutLittleEndian(out, Crc32(rest), 4);
  out += rest;
  return out;
}

bool BundleWriter::Write(const std::filesystem::path& path, std::string* error) const {
  if (auto why = WriteFileAtomically(path.string(), Bytes(), FileAccess::Shared))
    return Fail(error, std::move(*why));
  return true;
}

}  // namespace engine
