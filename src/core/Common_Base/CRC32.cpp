#include "core/Common_Base/CRC32.h"

#include <zlib.h>

#include <algorithm>

#include "platform/engine/EngineException.h"

namespace Common_Base {

std::span<const uint32_t, 256> CRC32::crcTable() {
  static_assert(sizeof(z_crc_t) == sizeof(uint32_t));
  return std::span<const uint32_t, 256>(reinterpret_cast<const uint32_t*>(get_crc_table()), 256);
}

void CRC32::update(std::span<const uint8_t> data) {
  // zlib's running form: the value so far in, the value of the joined bytes out.
  uLong value = crc;
  while (!data.empty()) {
    const auto piece = static_cast<uInt>(std::min<std::size_t>(data.size(), 1u << 30));
    value = crc32(value, data.data(), piece);
    data = data.subspan(piece);
  }
  crc = static_cast<uint32_t>(value);
}

void CRC32::update(std::string_view data) {
  update(std::span(reinterpret_cast<const uint8_t*>(data.data()), data.size()));
}

void CRC32::update(std::span<const uint8_t> data, std::size_t offset, std::size_t length) {
  if (offset > data.size() || length > data.size() - offset) throw engine::IndexOutOfRangeException();
  update(data.subspan(offset, length));
}

}  // namespace Common_Base
