// Hex helpers for the wire tests: "BA FC 00" <-> bytes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wiretest {

// Digits are paired in the order they come and other characters are skipped, so "BA FC" and "bafc"
// give the same bytes. An odd last digit is dropped.
inline std::vector<std::uint8_t> FromHex(std::string_view hex) {
  std::vector<std::uint8_t> bytes;
  int high = -1;
  for (char c : hex) {
    int nibble = -1;
    if (c >= '0' && c <= '9') nibble = c - '0';
    if (c >= 'A' && c <= 'F') nibble = c - 'A' + 10;
    if (c >= 'a' && c <= 'f') nibble = c - 'a' + 10;
    if (nibble < 0) continue;
    if (high < 0) {
      high = nibble;
    } else {
      bytes.push_back(static_cast<std::uint8_t>(high * 16 + nibble));
      high = -1;
    }
  }
  return bytes;
}

// Writes capitals with single spaces between bytes and none at either end; expected texts must be
// spelt the same way to compare equal.
inline std::string ToHex(std::span<const std::uint8_t> bytes) {
  std::string hex;
  char pair[4];
  for (std::uint8_t b : bytes) {
    std::snprintf(pair, sizeof pair, "%02X", b);
    if (!hex.empty()) hex += ' ';
    hex += pair;
  }
  return hex;
}

}  // namespace wiretest
