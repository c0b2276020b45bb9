#include "platform/engine/BundleFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <system_error>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/Crc32.h"
#include "platform/engine/LittleEndian.h"

namespace engine {

namespace {

constexpr char kMagic[8] = {'V', 'H', 'B', 'U', 'N', 'D', 'L', 'E'};
// kind, reserved, name length, one name byte, offset, size
constexpr std::size_t kMinEntrySize = 1 + 1 + 2 + 1 + 8 + 8;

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

bool BundleFile::ParseHeader(std::string_view head, std::uint64_t fileSize, Header& header,
                             std::string* error) {
  if (fileSize < kHeaderSize || head.size() < kHeaderSize)
    return Fail(error, fmt::format("truncated header ({} bytes)", fileSize));
  if (std::memcmp(head.data(), kMagic, sizeof kMagic) != 0)
    return Fail(error, "not a bundle file (bad magic)");
  ByteReader fields(head.substr(sizeof kMagic, kHeaderSize - sizeof kMagic));
  std::uint32_t version = 0;
  fields.U32(version);
  fields.U32(header.count);
  fields.U32(header.indexSize);
  fields.U32(header.crc);
  if (version != kVersion) return Fail(error, fmt::format("unsupported bundle version {}", version));
  if (header.indexSize > fileSize - kHeaderSize)
    return Fail(error, fmt::format("index of {} bytes runs past the end of the file", header.indexSize));
  if (header.count > header.indexSize / kMinEntrySize)
    return Fail(error,
                fmt::format("{} entries cannot fit an index of {} bytes", header.count, header.indexSize));
  return true;
}

bool BundleFile::ParseIndex(std::string_view indexBytes, const Header& header, std::uint64_t payloadSize,
                            std::string* error) {
  ByteReader index(indexBytes);
  m_entries.reserve(header.count);
  const bool hashed = header.count > kScannedEntries;
  if (hashed) m_byName.reserve(header.count);
  std::uint64_t payloadEnd = 0;  // the end of the last asset's bytes
  for (std::uint32_t i = 0; i < header.count; ++i) {
    std::uint8_t kind = 0, reserved = 0;
    std::uint16_t nameLength = 0;
    BundleEntry entry;
    if (!index.U8(kind) || !index.U8(reserved) || !index.U16(nameLength))
      return Fail(error, fmt::format("index entry {} is truncated", i));
    if (!IsKnownAssetKind(kind))
      return Fail(error, fmt::format("index entry {} has unknown kind {}", i, kind));
    if (nameLength == 0 || nameLength > kMaxNameLength)
      return Fail(error, fmt::format("index entry {} has a name of {} bytes", i, nameLength));
    if (!index.Text(nameLength, entry.name) || !index.U64(entry.offset) || !index.U64(entry.size))
      return Fail(error, fmt::format("index entry {} is truncated", i));
    if (entry.name.find('\0') != std::string::npos)
      return Fail(error, fmt::format("index entry {} has a NUL byte in its name", i));
    if (entry.offset > payloadSize || entry.size > payloadSize - entry.offset)
      return Fail(error, fmt::format("asset \"{}\" runs past the end of the file", entry.name));
    const bool twice = hashed ? !m_byName.emplace(AsciiLower(entry.name), m_entries.size()).second
                              : FindScanned(entry.name) != nullptr;
    if (twice) return Fail(error, fmt::format("asset \"{}\" appears twice", entry.name));
    payloadEnd = std::max(payloadEnd, entry.offset + entry.size);
    entry.kind = static_cast<AssetKind>(kind);
    m_entries.push_back(std::move(entry));
  }
  if (index.Remaining() != 0)
    return Fail(error, fmt::format("{} stray bytes after the index", index.Remaining()));
  if (payloadEnd != payloadSize)
    return Fail(error, fmt::format("{} bytes after the last asset", payloadSize - payloadEnd));
  return true;
}

std::optional<BundleFile> BundleFile::Parse(std::string bytes, std::string* error) {
  BundleFile file;
  file.m_bytes = std::move(bytes);
  const std::string_view all(file.m_bytes);
  Header header;
  if (!ParseHeader(all, all.size(), header, error)) return std::nullopt;
  const std::string_view rest = all.substr(kHeaderSize);
  if (Crc32(rest) != header.crc) {
    Fail(error, "checksum mismatch (damaged file)");
    return std::nullopt;
  }
  if (!file.ParseIndex(rest.substr(0, header.indexSize), header, rest.size() - header.indexSize, error))
    return std::nullopt;
  file.m_payloadStart = kHeaderSize + header.indexSize;
  return file;
}

std::optional<BundleFile> BundleFile::Read(const std::filesystem::path& path, std::string* error) {
  const std::string text = path.string();
  return Read(FileHandle(::open(text.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)), text, error);
}

std::optional<BundleFile> BundleFile::Read(FileHandle file, std::string_view path, std::string* error) {
  auto fail = [&](std::string_view why) {
    Fail(error, fmt::format("{}: {}", path, why));
    return std::nullopt;
  };
  // The file's type and size from the open file itself: anything but a regular file is refused
  // here (its openers pass O_NONBLOCK, so a FIFO at the path does not block the open).
  struct stat status {};
  if (!file || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    Fail(error, fmt::format("cannot read {}", path));
    return std::nullopt;
  }
  const auto size = static_cast<std::uint64_t>(status.st_size);
  // Reads `length` more bytes behind what `bytes` holds; false when the file ends before.
  auto readMore = [&](std::string& bytes, std::uint64_t length) {
    const auto at = bytes.size();
    bytes.resize(at + length);
    for (std::uint64_t done = 0; done < length;) {
      const ssize_t n = ::read(file.Get(), bytes.data() + at + done, length - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      done += static_cast<std::uint64_t>(n);
    }
    return true;
  };
  // Header and index first: a file whose size differs from what they describe is refused
  // before the rest is read, so a read costs no more than the header admits. The first read
  // takes up to kFirstRead bytes, which is the whole file for most bundles.
  std::string bytes;
  std::string why;
  Header header;
  if (!readMore(bytes, std::min<std::uint64_t>(size, kFirstRead))) return fail("cannot read the header");
  if (!ParseHeader(bytes, size, header, &why)) return fail(why);
  const std::uint64_t described = kHeaderSize + std::uint64_t{header.indexSize};
  if (described > kMaxFileSize)
    return fail(fmt::format("an index of {} bytes, more than a bundle may hold", header.indexSize));
  if (described > bytes.size() && !readMore(bytes, described - bytes.size()))
    return fail("cannot read the index");
  BundleFile parsed;
  if (!parsed.ParseIndex(std::string_view(bytes).substr(kHeaderSize, header.indexSize), header,
                         size - described, &why))
    return fail(why);
  if (size > kMaxFileSize) return fail(fmt::format("{} bytes, more than a bundle may hold", size));
  if (size > bytes.size() && !readMore(bytes, size - bytes.size())) return fail("cannot read the assets");
  file.Close();
  // The index is checked above; what is left of Parse is the checksum.
  if (Crc32(std::string_view(bytes).substr(kHeaderSize)) != header.crc)
    return fail("checksum mismatch (damaged file)");
  parsed.m_bytes = std::move(bytes);
  parsed.m_payloadStart = described;
  return parsed;
}

const BundleEntry* BundleFile::FindScanned(std::string_view name) const {
  for (const auto& entry : m_entries)
    if (EqualsIgnoreCase(entry.name, name)) return &entry;
  return nullptr;
}

const BundleEntry* BundleFile::Find(std::string_view name) const {
  if (m_entries.size() <= kScannedEntries) return FindScanned(name);
  const auto found = m_byName.find(AsciiLower(name));
  return found == m_byName.end() ? nullptr : &m_entries[found->second];
}

std::string_view BundleFile::Payload(const BundleEntry& entry) const {
  return std::string_view(m_bytes).substr(m_payloadStart + entry.offset, entry.size);
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Writing

void BundleWriter::Add(std::string name, AssetKind kind, std::string payload) {
  const auto [found, added] = m_positions.emplace(AsciiLower(name), m_items.size());
  if (!added) {
    m_items[found->second] = Item{std::move(name), kind, std::move(payload)};
    return;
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
