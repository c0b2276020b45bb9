// The CRC-32 of zlib, gzip and zip (the bundle files' and zip entries' checksum), taken with
// libdeflate's carry-less multiplication, several times faster than zlib's tables.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The checksum of the bytes; given the checksum of the bytes before them, that of the whole.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t before = 0);

}  // namespace engine
