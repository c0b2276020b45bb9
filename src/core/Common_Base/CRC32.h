// The CRC-32 checksum of zlib and IEEE 802.3 (reflected, polynomial 0xEDB88320), kept running:
// consecutive updates give the checksum of the joined bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Common_Base {

class CRC32 {
 public:
  // The 256 entries of the byte table.
  static std::span<const uint32_t, 256> crcTable();

  void reset() { crc = 0; }
  void update(std::span<const uint8_t> data);
  void update(std::string_view data);
  // The length bytes from offset; throws engine::IndexOutOfRangeException when they pass the end.
  void update(std::span<const uint8_t> data, std::size_t offset, std::size_t length);
  uint32_t getValue() const { return crc; }

  uint32_t crc = 0;
};

}  // namespace Common_Base
