/*
 * Checks a running CRC-32 against the well-known check value of "123456789", against itself when
 * the data comes in pieces, and at the limits of its ranges.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/Common_Base/CRC32.h"
#include "platform/engine/EngineException.h"

namespace {

using Common_Base::CRC32;

std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

TEST(CRC32Test, TheStandardCheckValueAndRunningUpdates) {
  CRC32 crc;
  crc.update(std::string_view("123456789"));
  EXPECT_EQ(crc.getValue(), 0xCBF43926u);

  CRC32 joined;
  const auto data = Bytes("12345678901234567890");
  joined.update(data, 0, 7);
  // Pieces of 7 and 13 bytes must give the value of all 20 at once, so the state carries over
  // between updates.
  joined.update(data, 7, data.size() - 7);
  CRC32 whole;
  whole.update(data);
  EXPECT_EQ(joined.getValue(), whole.getValue());

  whole.reset();
  EXPECT_EQ(whole.getValue(), 0u);
  whole.update(std::span<const uint8_t>());
  EXPECT_EQ(whole.getValue(), 0u);
}

TEST(CRC32Test, TheTableIsTheReflectedPolynomialsAndRangesPastTheEndAreRefused) {
  EXPECT_EQ(CRC32::crcTable()[0], 0u);
  EXPECT_EQ(CRC32::crcTable()[1], 0x77073096u);
  // Index 128 has only its top bit set: seven shifts bring it to the bottom and the eighth applies
  // the polynomial, so the entry is the polynomial itself.
  EXPECT_EQ(CRC32::crcTable()[128], 0xEDB88320u);
  CRC32 crc;
  const auto data = Bytes("abc");
  EXPECT_THROW(crc.update(data, 2, 2), engine::IndexOutOfRangeException);
  // An offset of 4 in three bytes is refused even though the count is 0.
  EXPECT_THROW(crc.update(data, 4, 0), engine::IndexOutOfRangeException);
  EXPECT_EQ(crc.getValue(), 0u);
}

}  // namespace
