// The bundle container: one file holding one or more named assets of typed kinds.
//
// Layout (little-endian; see docs/bundles.md):
//   header   "VHBUNDLE", u32 version (1), u32 entry count, u32 index size, u32 CRC-32 of the rest
//   index    per entry: u8 kind, u8 0, u16 name length, name bytes, u64 offset, u64 size
//   payloads the entries' bytes; offsets count from the first byte after the index
//
// Every field is checked on read: a truncated, damaged or hostile file fails with an error text
// and never reads outside its buffer. The assets end where the file does.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/FileHandle.h"

namespace engine {

// What an asset inside a bundle is. The numbers are stored in files: never renumber.
enum class AssetKind : std::uint8_t {
  Bytes = 1,          // text or raw bytes (tables, map files, scripts)
  Template = 2,       // object template: an XML object tree
  Texture = 3,        // image: u32 width, u32 height, then the image file's bytes
  AudioClip = 4,      // sound file bytes
  AnimationClip = 5,  // XML animation description
  Config = 6,         // configuration asset: XML list of key/value pairs
  Scene = 7,          // XML object trees of a scene
  Manifest = 8,       // the main manifest: every bundle and its direct dependencies
};

const char* AssetKindName(AssetKind kind);
bool IsKnownAssetKind(std::uint8_t value);

// One asset of a parsed container.
struct BundleEntry {
  std::string name;  // as stored (the packer stores lower-case file names)
  AssetKind kind = AssetKind::Bytes;
  std::uint64_t offset = 0;  // from the start of the payload area
  std::uint64_t size = 0;
};

// A parsed container over the file's bytes, which it owns.
class BundleFile {
 public:
  static constexpr std::uint32_t kVersion = 1;
  static constexpr std::size_t kHeaderSize = 24;
  static constexpr std::size_t kMaxNameLength = 1024;
  // Larger files are refused unread: what one read of a bundle may allocate.
  static constexpr std::uint64_t kMaxFileSize = std::uint64_t{1} << 30;
  // What a read of a file takes at first, before its header and index are checked.
  static constexpr std::uint64_t kFirstRead = 64 * 1024;

  // Checks and indexes the bytes; none (with the reason in *error) when anything is off.
  static std::optional<BundleFile> Parse(std::string bytes, std::string* error = nullptr);
  // Reads and parses a file; none when it cannot be read or does not parse. Header and index
  // are checked against the file's size before the rest is read.
  static std::optional<BundleFile> Read(const std::filesystem::path& path, std::string* error = nullptr);
  // The same for a file the caller opened (none when absent), named `path` in errors; the file
  // is closed when this returns.
  static std::optional<BundleFile> Read(FileHandle file, std::string_view path, std::string* error = nullptr);

  const std::vector<BundleEntry>& Entries() const { return m_entries; }
  // The entry of that name, compared without regard to ASCII case; null when absent.
  const BundleEntry* Find(std::string_view name) const;
  // The bytes of an entry of this file.
  std::string_view Payload(const BundleEntry& entry) const;
  std::size_t ByteSize() const { return m_bytes.size(); }

 private:
  struct Header {
    std::uint32_t count = 0;
    std::uint32_t indexSize = 0;
    std::uint32_t crc = 0;
  };
  // Checks magic, version and that index and entry count fit a file of that size.
  static bool ParseHeader(std::string_view head, std::uint64_t fileSize, Header& header, std::string* error);
  // Reads and checks the index into the entries; the assets must end where the payloads do.
  bool ParseIndex(std::string_view index, const Header& header, std::uint64_t payloadSize,
                  std::string* error);

  // Up to this many entries (most bundles hold one) are found by a scan, without the map.
  static constexpr std::size_t kScannedEntries = 8;
  const BundleEntry* FindScanned(std::string_view name) const;

  std::string m_bytes;                                    // the whole file
  std::size_t m_payloadStart = 0;                         // first byte after the index
  std::vector<BundleEntry> m_entries;                     // in file order
  std::unordered_map<std::string, std::size_t> m_byName;  // lower-cased name -> entry, past kScannedEntries
};

// Builds a container (the content packer and tests).
class BundleWriter {
 public:
  // Adds an asset; a second asset of the same name (ignoring case) replaces the first.
  void Add(std::string name, AssetKind kind, std::string payload);
  std::string Bytes() const;
  // Writes the container atomically (temporary file, then rename), creating folders.
  bool Write(const std::filesystem::path& path, std::string* error = nullptr) const;

 private:
  struct Item {
    std::string name;
    AssetKind kind;
    std::string payload;
  };
  std::vector<Item> m_items;
  std::unordered_map<std::string, std::size_t> m_positions;  // lower-cased name -> item
};

// ASCII lower-case copy of a text (bundle and asset names).
std::string AsciiLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace engine
