// The RC4 stream cipher: key scheduling over a 256-byte state with the key repeated, then the
// key stream XORed onto the data, in place. Enciphering and deciphering are the same operation.
// The key must not be empty; a range outside the data is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Common_Base {

class RC4Helper {
 public:
  RC4Helper() = delete;

  // The count bytes from offset. Throws engine::EngineException for an empty key and
  // engine::IndexOutOfRangeException when offset + count passes the end.
  static void RC4(std::span<uint8_t> bytesData, size_t offset, size_t count, std::span<const uint8_t> key);
  // The key as the text's UTF-8 bytes.
  static void RC4(std::span<uint8_t> bytesData, size_t offset, size_t count, std::string_view key);
  // The whole data.
  static void RC4(std::span<uint8_t> bytesData, std::span<const uint8_t> key);
  static void RC4(std::span<uint8_t> bytesData, std::string_view key);
  // The whole of a byte string (bytes as the asset system hands them over).
  static void RC4(std::string& bytesData, std::string_view key);
};

}  // namespace Common_Base
