// Big-endian (network order) reads and writes of fixed-width values: the packet header and the
// PNG chunks the content packer reads.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// The `width` bytes at `at`, most significant first.
inline std::uint32_t GetBigEndian(const std::uint8_t* at, int width) {
  std::uint32_t value = 0;
  for (int i = 0; i < width; ++i) value = (value << 8) | at[i];
  return value;
}

inline std::uint32_t GetBigEndian(std::string_view bytes, std::size_t at, int width) {
  return GetBigEndian(reinterpret_cast<const std::uint8_t*>(bytes.data()) + at, width);
}

// Writes the low `width` bytes of a value at `at`, most significant first.
inline void PutBigEndian(std::uint8_t* at, std::uint32_t value, int width) {
  for (int i = width - 1; i >= 0; --i) {
    at[i] = static_cast<std::uint8_t>(value & 0xFFu);
    value >>= 8;
  }
}

// Appends the low `width` bytes of a value, most significant first.
inline void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int width) {
  for (int i = width - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace engine
