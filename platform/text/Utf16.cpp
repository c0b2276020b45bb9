/*
 * Walks the text once, taking each sequence's length from its lead byte and counting two units for
 * a valid four-byte sequence and one otherwise.
 */
#include "platform/text/Utf16.h"

namespace text {

size_t Utf16Length(std::string_view utf8) {
  size_t units = 0;
  size_t i = 0;
  const size_t n = utf8.size();
  while (i < n) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    size_t len = 1;
    if (lead >= 0xF0 && lead <= 0xF4) {
      len = 4;
    } else if (lead >= 0xE0) {
      len = 3;
    } else if (lead >= 0xC2 && lead < 0xE0) {
      len = 2;
    }
    bool valid = len == 1 ? lead < 0x80 : i + len <= n;
    for (size_t k = 1; valid && k < len; ++k) {
      valid = (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80;
    }
    // Only one byte is skipped, so the bytes after a broken lead are examined again: E2 82 41
    // counts as three units.
    if (!valid) {
      ++units;
      ++i;
      continue;
    }
    units += len == 4 ? 2 : 1;
    i += len;
  }
  return units;
}

}  // namespace text
