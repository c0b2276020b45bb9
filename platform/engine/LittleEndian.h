// Checked little-endian reads and writes over byte texts (bundle containers and manifests).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The `width` bytes at `at`, least significant first; the caller has checked that they are there.
inline std::uint64_t GetLittleEndian(std::string_view bytes, std::size_t at, std::size_t width) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < width; ++i)
    value |= std::uint64_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
  return value;
}

// Reads fixed-width values and texts from a byte range; a read past the end fails and moves nothing.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : m_bytes(bytes) {}
  bool U8(std::uint8_t& out) { return Fixed(out, 1); }
  bool U16(std::uint16_t& out) { return Fixed(out, 2); }
  bool U32(std::uint32_t& out) { return Fixed(out, 4); }
  bool U64(std::uint64_t& out) { return Fixed(out, 8); }
  bool Text(std::size_t length, std::string& out) {
    if (length > Remaining()) return false;
    out.assign(m_bytes.substr(m_pos, length));
    m_pos += length;
    return true;
  }
  std::size_t Remaining() const { return m_bytes.size() - m_pos; }

 private:
  template <typename T>
  bool Fixed(T& out, std::size_t width) {
    if (width > Remaining()) return false;
    out = static_cast<T>(GetLittleEndian(m_bytes, m_pos, width));
    m_pos += width;
    return true;
  }
  std::string_view m_bytes;
  std::size_t m_pos = 0;
};

// Appends the low `width` bytes of a value, least significant first.
inline void PutLittleEndian(std::string& out, std::uint64_t value, int width) {
  for (int i = 0; i < width; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace engine
