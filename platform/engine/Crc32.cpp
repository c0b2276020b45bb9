/*
 * Forwards to libdeflate, which takes the running checksum first, before the bytes.
 */
#include "platform/engine/Crc32.h"

#include <libdeflate.h>

namespace engine {

std::uint32_t Crc32(std::string_view bytes, std::uint32_t before) {
  return libdeflate_crc32(before, bytes.data(), bytes.size());
}

}  // namespace engine
